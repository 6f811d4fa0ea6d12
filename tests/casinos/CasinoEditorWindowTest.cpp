/*
 * Runs the casino editor dialog against a copy of the fixture file and compares the file byte by
 * byte after its Save, Add and Delete buttons. The fixture writes the file, chooses rule set 3,
 * loads that record into the shared state and keeps the starting bytes in m_before. The tests then
 * fill boxes, click, and check the file together with the player's casino number and the messages
 * shown. A refused or failed write has to leave both the file and the number as they were.
 */
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <fstream>
#include <iterator>

#include "base/RecordCodec.h"
#include "casinos/CasinoWindowFixture.h"
#include "casinos/frmupd.h"
#include "engine/CasinoRules.h"
#include "engine/Options.h"
#include "support/ReadOnlyPath.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Numbers start at 1, so record 3 begins at 2 * 356 = 712. The file must hold record n; nothing
// here checks it.
std::vector<std::uint8_t> RecordBytes(const std::vector<std::uint8_t>& file, int n) {
    const auto start = file.begin() + static_cast<std::ptrdiff_t>((n - 1) * CasinoRecord::kSize);
    return {start, start + static_cast<std::ptrdiff_t>(CasinoRecord::kSize)};
}

// The editor on a copy of the fixture file, over rule set 3 ("River Queen") whose reserved
// bytes and second name hold data the editor must keep.
class CasinoEditorWindow : public test::CasinoWindowFixture {
  protected:
    CasinoEditorWindow() {
        auto records = Records();
        std::vector<std::uint8_t> bytes = test::CasinoBytes(records);
        for (std::size_t i = 0; i < CasinoRecord::kSize; ++i) {
            // Marks bytes 30 to 59 and those from 308 on, which the editor does not show, so a
            // save that drops them is noticed.
            if ((i >= 30 && i < 60) || i >= 308)
                bytes[2 * CasinoRecord::kSize + i] = static_cast<std::uint8_t>(i & 0x7F);
        }
        test::WriteBytes(Path(), bytes);
        m_state.Player.CasinoNumber = 3;
        for (int n = 0; n < 100; ++n)
            SetOption(m_state.Player, n, n == 6 || n == 2);
        RecordFile file;
        // Has to follow the write above: the buffer the editor works on must already hold the
        // marked bytes of record 3.
        EXPECT_TRUE(OpenCasinoFile(file, m_folder.Path(), m_state.Casino));
        EXPECT_EQ(ReadCasino(m_state.Casino, file, 3), CasinoReadStatus::Read);
        m_before = FileBytes(Path());
    }

    std::filesystem::path Path() const { return m_folder.Path() / "back3b.rle"; }
    QLineEdit* Box(frmupd& dialog, const char* name) { return test::Child<QLineEdit>(dialog, name); }

    std::vector<std::uint8_t> m_before;
};

TEST_F(CasinoEditorWindow, UpdateWritesTheWholeRecordInPlace) {
    frmupd dialog(Chain(), m_folder.Path(), nullptr);
    // KeepRules is -1 while the dialog lives and must be back at 0 once it is closed, as the end
    // of this test checks.
    EXPECT_EQ(m_state.Casino.KeepRules, -1);
    EXPECT_TRUE(test::Child<QRadioButton>(dialog, "opta(5)")->isChecked());
    EXPECT_TRUE(test::Child<QRadioButton>(dialog, "optc(5)")->isChecked());
    // 12 decks are cut to 8, and an upper limit equal to the lower 25 becomes 5 * 25 = 125. Both
    // corrections must appear in the boxes as well as in the file.
    Box(dialog, "optdecks")->setText(QStringLiteral("12"));
    Box(dialog, "optmin")->setText(QStringLiteral("25"));
    Box(dialog, "optmax")->setText(QStringLiteral("25"));
    // Trailing blanks are no change of name, so no question may come up.
    Box(dialog, "optname")->setText(QStringLiteral("River Queen  "));
    test::SaveScreenshot(dialog, "casinos/editor");
    test::Click(dialog, "cmdSave");
    EXPECT_TRUE(m_messages.ShownBoxes().empty());
    EXPECT_EQ(Box(dialog, "optdecks")->text(), "8");
    EXPECT_EQ(Box(dialog, "optmax")->text(), "125");

    const auto after = FileBytes(Path());
    ASSERT_EQ(after.size(), m_before.size());
    for (int n : {1, 2, 4, 8})
        EXPECT_EQ(RecordBytes(after, n), RecordBytes(m_before, n)) << n;
    auto expected = RecordBytes(m_before, 3);
    const CasinoRecord written = DecodeRecord<CasinoRecord>(RecordBytes(after, 3));
    EXPECT_EQ(written.CasinoDecks, 8);
    EXPECT_EQ(written.LowLimit, 25);
    EXPECT_EQ(written.HighLimit, 125);
    EXPECT_EQ(written.MapX, 5000);
    EXPECT_EQ(written.PenetrationClass.At(0), 'm');
    // The rule flags are taken from the player's current options, where the fixture switched on 2
    // and 6.
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(written.RuleOn(n), n == 6 || n == 2) << n;
    // Everything the editor does not show is byte for byte what was there.
    const auto got = RecordBytes(after, 3);
    EXPECT_TRUE(std::equal(expected.begin() + 30, expected.begin() + 60, got.begin() + 30));
    EXPECT_TRUE(std::equal(expected.begin() + 308, expected.end(), got.begin() + 308));
    dialog.reject();
    EXPECT_EQ(m_state.Casino.KeepRules, 0);
}

TEST_F(CasinoEditorWindow, RenameAsksAndRefusedBoxesWriteNothing) {
    frmupd dialog(Chain(), m_folder.Path(), nullptr);
    Box(dialog, "optname")->setText(QStringLiteral("Queen of the River"));
    m_messages.SetNextAnswer(MessageBox::Answer::No);
    test::Click(dialog, "cmdSave");
    EXPECT_EQ(m_messages.ShownBoxes().back().title, "Verify Name Change");
    // Puts the old name back so that the rename question does not come before the check of the
    // limits.
    Box(dialog, "optname")->setText(QStringLiteral("River Queen"));
    Box(dialog, "optmin")->setText(QStringLiteral("ten"));
    test::Click(dialog, "cmdSave");
    EXPECT_EQ(m_messages.ShownBoxes().back().title, "Input Error");
    EXPECT_EQ(m_messages.ShownBoxes().back().text, "Non-numeric character found in LOWER LIMIT box");
    Box(dialog, "optmin")->setText(QStringLiteral("40000"));
    test::Click(dialog, "cmdAdd");
    EXPECT_EQ(m_messages.ShownBoxes().back().text, "Non-numeric character found in LOWER LIMIT box");
    EXPECT_EQ(FileBytes(Path()), m_before);
}

TEST_F(CasinoEditorWindow, AddAppendsAfterTheLastWholeRecord) {
    auto damaged = m_before;
    // A tail of 100 bytes follows the 8 whole records. The new record becomes number 9 and starts
    // at 8 * 356 = 2848, on top of that tail, so the file ends at exactly 9 records.
    damaged.insert(damaged.end(), 100, 0xEE);
    test::WriteBytes(Path(), damaged);
    frmupd dialog(Chain(), m_folder.Path(), nullptr);
    Box(dialog, "optname")->setText(QStringLiteral("  New Place"));
    test::Child<QRadioButton>(dialog, "opta(4)")->setChecked(true);
    test::Click(dialog, "cmdAdd");
    const auto after = FileBytes(Path());
    ASSERT_EQ(after.size(), 9 * CasinoRecord::kSize);
    EXPECT_TRUE(std::equal(m_before.begin(), m_before.end(), after.begin()));
    const CasinoRecord added = DecodeRecord<CasinoRecord>(RecordBytes(after, 9));
    EXPECT_EQ(added.CasinoTitle.Raw(), "New Place" + std::string(21, ' '));
    EXPECT_EQ(added.MapX, 4000);
    EXPECT_EQ(added.MapY, 0);
    // The added rule set also becomes the player's chosen one.
    EXPECT_EQ(m_state.Player.CasinoNumber, 9);
}

TEST_F(CasinoEditorWindow, DeleteBlanksTheNameAndOpensTheCasinosDialog) {
    frmupd dialog(Chain(), m_folder.Path(), nullptr);
    int casinosShown = 0;
    dialog.SetShowCasinos([&] { ++casinosShown; });
    test::Click(dialog, "cmdDel");  // answered No
    EXPECT_EQ(m_messages.ShownBoxes().back().text,
              "Are you sure you want to delete this rule set for River Queen?");
    EXPECT_EQ(FileBytes(Path()), m_before);
    EXPECT_EQ(casinosShown, 0);

    m_messages.SetNextAnswer(MessageBox::Answer::Yes);
    test::Click(dialog, "cmdDel");
    EXPECT_EQ(casinosShown, 1);
    const auto after = FileBytes(Path());
    ASSERT_EQ(after.size(), m_before.size());
    auto expected = RecordBytes(m_before, 3);
    // Deleting blanks the 30 bytes of the name and leaves the rest. The record keeps its place, so
    // the numbers of the records after it do not shift.
    std::fill(expected.begin(), expected.begin() + 30, ' ');
    EXPECT_EQ(RecordBytes(after, 3), expected);
    // 9999 stands for no chosen record, and it must reach the saved player as well as the one in
    // memory.
    EXPECT_EQ(m_state.Player.CasinoNumber, 9999);
    EXPECT_EQ(SavedPlayer().CasinoNumber, 9999);

    // Nothing names a record now: Update and Delete refuse and write nothing.
    for (const std::int16_t number : {std::int16_t{9999}, std::int16_t{-1}}) {
        // Both values fall outside the file's 8 records, one above and one below.
        m_state.Player.CasinoNumber = number;
        test::Click(dialog, "cmdSave");
        EXPECT_TRUE(LastNotice().startsWith("No rule set of the casino data base is chosen"));
        EXPECT_EQ(FileBytes(Path()), after);
    }
}

TEST_F(CasinoEditorWindow, AFailedWriteIsReported) {
    frmupd dialog(Chain(), m_folder.Path(), nullptr);
    std::filesystem::remove(Path());
    // A directory under the file's name makes opening it for writing fail. The player must then
    // keep rule set 3 and not move to a record that was never added.
    std::filesystem::create_directory(Path());
    test::Click(dialog, "cmdAdd");
    EXPECT_TRUE(
        m_messages.ShownBoxes().back().text.startsWith("The casino data base could not be written: "));
    EXPECT_EQ(m_state.Player.CasinoNumber, 3);
}

// A data base file that cannot be written: each writing button reports it and changes nothing,
// neither the file nor the player's rule set nor the buffer.
class CasinoEditorReadOnly : public CasinoEditorWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(CasinoEditorReadOnly, AReadOnlyFileGivesTheWriteMessage) {
    frmupd dialog(Chain(), m_folder.Path(), nullptr);
    Box(dialog, "optmin")->setText(QStringLiteral("50"));
    const test::ReadOnlyPath readOnly(Path());
    // Delete asks first, and without a Yes it would stop before trying to write. Save and Add go
    // straight to the write here because the name is unchanged.
    if (std::string(GetParam()) == "cmdDel") m_messages.SetNextAnswer(MessageBox::Answer::Yes);
    test::Click(dialog, GetParam());
    EXPECT_TRUE(LastNotice().startsWith("The casino data base could not be written: "))
        << LastNotice().toStdString();
    EXPECT_EQ(FileBytes(Path()), m_before);
    EXPECT_EQ(m_state.Player.CasinoNumber, 3);
    EXPECT_EQ(m_state.Casino.CasinoBuffer.CasinoTitle.Trimmed(), "River Queen");
    // The 50 typed into the box must not reach the buffer when the write fails, or memory and file
    // would disagree.
    EXPECT_NE(m_state.Casino.CasinoBuffer.LowLimit, 50);
}

INSTANTIATE_TEST_SUITE_P(WritingButtons, CasinoEditorReadOnly,
                         ::testing::Values("cmdSave", "cmdAdd", "cmdDel"));

}  // namespace
}  // namespace ovanta
