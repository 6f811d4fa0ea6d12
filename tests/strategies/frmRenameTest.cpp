/*
 * Checks that the rename dialog overwrites a fixed-width name field inside a strategy or shuffle
 * file and leaves the other bytes alone. The kind and the number choose the file; the dialog loads
 * the record when it is built, and Rename pads or cuts the typed text to the field and writes it
 * back. Trouble reaches the user through the message function in Services, which here collects the
 * texts.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "strategies/frmRename.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta::test {
namespace {

class frmRenameTest : public ::testing::Test {
  protected:
    RenameServices Services() {
        return {m_folder.Path(), [this](const QString& text, QWidget*) { m_messages << text; }, {}};
    }
    static std::vector<std::uint8_t> Record(std::size_t size, const std::string& name, std::size_t offset) {
        std::vector<std::uint8_t> bytes(size);
        // The filler varies with position, so a shifted or stray write shows: byte 36 is 253, and
        // byte 37 wraps from 260 to 4. The name is laid over it, and offset plus name length must
        // stay within size.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
        for (std::size_t i = 0; i < name.size(); ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(name[i]);
        return bytes;
    }

    testing::TempFolder m_folder;
    QStringList m_messages;
};

TEST_F(frmRenameTest, EachKindRewritesOnlyItsNameField) {
    struct Case {
        RenameKind Kind;
        const char* Number;
        const char* FileOnDisk;
        std::size_t Size;
        std::size_t Offset;
        std::size_t Width;
        std::string Stored;
        QString Typed;
        std::string Expected;
    };
    // The rules differ by kind: the betting name is cut to its first 26 characters, the playing
    // name keeps its leading blanks and is padded at the end (21 + 9 = 30), and the shuffle name
    // is trimmed on both sides (16 + 34 = 50). A null text gives an all-blank field. The sign of
    // -150 selects USC150.dat.
    const Case cases[] = {
        {RenameKind::BetStrategy, "101", "DAZAZU101.OV", 5007, 12, 26, std::string(26, ' '),
         QStringLiteral("A betting ramp name that runs long"), "A betting ramp name that r"},
        {RenameKind::PlayStrategy, "1001", "usp1001.dat", 14042, 0, 30, "Old" + std::string(27, ' '),
         QStringLiteral("  Kept leading blanks"), "  Kept leading blanks" + std::string(9, ' ')},
        {RenameKind::PlayStrategy, "-150", "USC150.dat", 1002, 562, 40, std::string(40, 'x'), QString(),
         std::string(40, ' ')},
        {RenameKind::Shuffle, "3", "ush3.DAT", 6080, 3880, 50, std::string(50, ' '),
         QStringLiteral("   Riffle and strip   "), "Riffle and strip" + std::string(34, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FileOnDisk);
        const auto before = Record(c.Size, c.Stored, c.Offset);
        m_folder.WriteFile(c.FileOnDisk, before);
        frmRename dialog(c.Kind, QString::fromLatin1(c.Number), Services());
        ASSERT_TRUE(dialog.Loaded());
        EXPECT_EQ(dialog.NameText().toStdString(), c.Stored);  // trailing blanks shown
        dialog.SetNameText(c.Typed);
        Click(dialog, "cmdinit");
        EXPECT_TRUE(dialog.Renamed());
        auto expected = before;
        std::copy(c.Expected.begin(), c.Expected.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(c.Offset));
        EXPECT_EQ(m_folder.ReadFile(c.FileOnDisk), expected);
        ASSERT_EQ(c.Expected.size(), c.Width);
    }
    EXPECT_TRUE(m_messages.isEmpty());
    // A negative playing number never touches USP<n>.dat.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "USP150.dat"));
}

TEST_F(frmRenameTest, AcceptingTheShownNameRewritesTheSameBytes) {
    // 17 characters plus 13 blanks fill the 30-byte field, so writing the shown name back must
    // reproduce the record exactly.
    const auto before = Record(14042, "Complete High-Low" + std::string(13, ' '), 0);
    m_folder.WriteFile("USP1002.dat", before);
    frmRename dialog(RenameKind::PlayStrategy, QStringLiteral("1002"), Services());
    SaveScreenshot(dialog, QStringLiteral("strategies/rename"));
    dialog.Rename();
    EXPECT_EQ(m_folder.ReadFile("USP1002.dat"), before);
}

TEST_F(frmRenameTest, UnreadableTargetsGiveANoticeAndWriteNothing) {
    m_folder.WriteFile("USP1003.dat", std::vector<std::uint8_t>(100, 1));
    struct Case {
        RenameKind Kind;
        const char* Number;
    };
    // One target is too short at 100 bytes, one does not exist and one is no number. The messages
    // are cleared in between so that one notice is required per target.
    for (const Case c : {Case{RenameKind::PlayStrategy, "1003"}, Case{RenameKind::PlayStrategy, "1004"},
                         Case{RenameKind::Shuffle, "x1"}}) {
        m_messages.clear();
        EXPECT_FALSE(RunRenameDialog(c.Kind, QString::fromLatin1(c.Number), Services()));
        EXPECT_EQ(m_messages.size(), 1) << c.Number;
    }
    EXPECT_EQ(m_folder.ReadFile("USP1003.dat"), std::vector<std::uint8_t>(100, 1));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "USP1004.dat"));
}

TEST_F(frmRenameTest, AFailedWriteIsReported) {
    m_folder.WriteFile("dazazu7.ov", Record(5007, "Ramp", 12));
    // Loading has to succeed first, so that the failure tested is the one in Rename and not one in
    // the constructor.
    frmRename dialog(RenameKind::BetStrategy, QStringLiteral("7"), Services());
    ASSERT_TRUE(dialog.Loaded());
    // The file turned into a folder meanwhile: the write cannot happen.
    std::filesystem::remove(m_folder / "dazazu7.ov");
    std::filesystem::create_directory(m_folder / "dazazu7.ov");
    dialog.SetNameText(QStringLiteral("New"));
    dialog.Rename();
    EXPECT_FALSE(dialog.Renamed());
    EXPECT_EQ(m_messages.size(), 1);
}

}  // namespace
}  // namespace ovanta::test
