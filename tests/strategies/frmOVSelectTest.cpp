/*
 * Drives the strategy selection tool through its own widgets and checks the bar widths, the saved
 * inputs and the message list against each other. Building the tool already evaluates the inputs
 * found in the data folder, draws the bars and writes the inputs back; afterwards a scroll bar
 * move or a list click does the same. Bars are found by a system's index in kSelectionSystemNames,
 * and saved inputs are read again from disk, so a value counts as saved once it is in the file.
 */
#include <QComboBox>
#include <QFrame>
#include <QScrollBar>

#include "PlayingSetupFixture.h"
#include "strategies/frmOVSelect.h"
#include "support/Screenshot.h"

namespace ovanta::test {
namespace {

class frmOVSelectTest : public PlayingSetupTest {
  protected:
    std::vector<std::uint8_t> StuffBytes() {
        // Read unformatted through istreambuf_iterator, so no byte is skipped as white space; a
        // file that cannot be opened gives an empty vector.
        std::ifstream in(m_data / "STUFF.DAT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static int System(std::string_view name) {
        return static_cast<int>(std::find(kSelectionSystemNames.begin(), kSelectionSystemNames.end(), name) -
                                kSelectionSystemNames.begin());
    }
    static QFrame* Bar(frmOVSelect& tool, int i) {
        return Child<QFrame>(tool, ("PBar(" + std::to_string(i) + ")").c_str());
    }
};

TEST_F(frmOVSelectTest, DefaultsDrawTheBarsAndAreSaved) {
    frmOVSelect tool(*m_host);
    tool.show();
    SaveScreenshot(tool, QStringLiteral("strategies/selection-defaults"));
    // Widths are pixels at 15 twips each. The second bar pins the rounding: 3972 / 15 is 264.8 and
    // the width must be 265, where plain integer division would give 264.
    const int full = kSelectionFullBarTwips / 15;
    EXPECT_EQ(Bar(tool, System("K-O"))->width(), full);
    EXPECT_EQ(Bar(tool, System("Revere Adv. Plus-Minus"))->width(), 265);  // 3972 twips
    EXPECT_TRUE(Messages().empty());
    const SelectionInputs saved = ReadSelectionInputs(m_data.Path());
    EXPECT_TRUE(saved.FromFile);
    EXPECT_EQ(saved.TypeOfPlay, "Weekend Warrior");
    EXPECT_EQ(saved.Decks, "Mixed");
}

TEST_F(frmOVSelectTest, SavedInputsComeBackTrimmedAndEveryBarMoveEvaluates) {
    SelectionInputs in = ReadSelectionInputs(m_data.Path());
    in.Skills.fill(100);
    in.TypeOfPlay = "Professional";
    in.Decks = "Primarily Single";
    std::string error;
    ASSERT_TRUE(WriteSelectionInputs(m_data.Path(), in, error));

    frmOVSelect tool(*m_host);
    tool.show();
    SaveScreenshot(tool, QStringLiteral("strategies/selection-professional-single"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Child<QComboBox>(tool, "CB(0)")->currentText(), QStringLiteral("Professional"));
    const int full = kSelectionFullBarTwips / 15;
    for (const char* best : {"Canfield Master", "Omega II", "Uston APC"})
        EXPECT_EQ(Bar(tool, System(best))->width(), full) << best;

    // An arrow step evaluates and saves like a drag.
    auto* counting = Child<QScrollBar>(tool, "SC(2)");
    counting->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(ReadSelectionInputs(m_data.Path()).Skills[2], 99);
    EXPECT_LT(tool.Scores().SystemScore[static_cast<std::size_t>(System("Uston APC"))], 49.5F);
}

TEST_F(frmOVSelectTest, UnknownTextsShowTheirMessageAndChangeNothing) {
    frmOVSelect tool(*m_host);
    const auto before = StuffBytes();
    const int koWidth = Bar(tool, System("K-O"))->width();
    auto* type = Child<QComboBox>(tool, "CB(0)");
    auto* decks = Child<QComboBox>(tool, "CB(1)");

    // Typing a valid entry changes nothing until a list click or a bar move.
    type->setEditText(QStringLiteral("Professional"));
    EXPECT_EQ(StuffBytes(), before);

    // The trailing blank makes the entry invalid, as the text must match exactly. Setting the text
    // evaluates nothing; the bar move does, and that gives the one message.
    type->setEditText(QStringLiteral("Professional "));
    Child<QScrollBar>(tool, "SC(0)")->setValue(10);
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Messages().back(), QStringLiteral("Type of Play invalid"));
    EXPECT_EQ(StuffBytes(), before);
    EXPECT_EQ(Bar(tool, System("K-O"))->width(), koWidth);

    type->setEditText(QStringLiteral("Professional"));
    decks->setEditText(QStringLiteral("Lots"));
    Child<QScrollBar>(tool, "SC(1)")->setValue(10);
    EXPECT_EQ(Messages().back(), QStringLiteral("Decks invalid"));
    EXPECT_EQ(StuffBytes(), before);

    decks->setCurrentIndex(0);
    // Qt emits activated for a user's choice, not for setCurrentIndex, so the test emits it to
    // trigger the evaluation. The 10 that bar 0 took during the refused attempt is saved now.
    emit decks->activated(0);
    EXPECT_EQ(Messages().size(), 2U);
    const SelectionInputs saved = ReadSelectionInputs(m_data.Path());
    EXPECT_EQ(saved.Decks, "Primarily Single");
    EXPECT_EQ(saved.Skills[0], 10);
}

TEST_F(frmOVSelectTest, DamagedFileGivesTheDefaults) {
    WriteFile("stuff.dat", std::vector<std::uint8_t>(40, 0xFF));
    // Construction alone must leave the file at the record's full size, without a show or a click.
    frmOVSelect tool(*m_host);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Child<QComboBox>(tool, "CB(1)")->currentText(), QStringLiteral("Mixed"));
    EXPECT_EQ(Child<QScrollBar>(tool, "SC(3)")->value(), 50);
    EXPECT_EQ(std::filesystem::file_size(m_data / "stuff.dat"), SelectionToolRecord::kSize);
}

}  // namespace
}  // namespace ovanta::test
