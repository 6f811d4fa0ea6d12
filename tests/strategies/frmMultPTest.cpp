/*
 * Exercises the dialog that joins up to six strategies into one multi-depth set. A test takes a
 * number, opens the dialog with it, attaches strategies to rows, sets start cards and saves. The
 * result is checked in the stored record, in the player and, after a reload, in the strategy the
 * engine picks at different card depths. Reopening a set and opening one with missing files are
 * covered as well.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "PlayingSetupFixture.h"
#include "engine/DecisionEngine.h"
#include "strategies/frmMultP.h"
#include "support/Screenshot.h"

namespace ovanta::test {
namespace {

class frmMultPTest : public PlayingSetupTest {
  protected:
    int NewNumber() {
        const auto number = m_setup->TakeMultiStrategyNumber(nullptr);
        EXPECT_TRUE(number.has_value());
        return number.value_or(0);
    }
    // AttachWith has to come first: it sets up the choice for the attach dialog that the row then
    // opens.
    static void AttachRow(frmMultP& dialog, int row, const char* key) {
        AttachWith(key);
        dialog.AttachRow(row);
    }
    static QSpinBox* Start(frmMultP& dialog, int row) {
        return Child<QSpinBox>(dialog, ("sp99(" + std::to_string(row) + ")").c_str());
    }
    static QString Name(frmMultP& dialog, int row) {
        return Child<QLabel>(dialog, ("SSName(" + std::to_string(row) + ")").c_str())->text();
    }
    PlayStrategyRecord ReadSet(int number) {
        PlayStrategyRecord record;
        std::string error;
        EXPECT_TRUE(ReadPlayStrategy(m_data.Path(), number, record, error)) << error;
        return record;
    }
    // Reads the stored header instead of the one in m_game, which shows that the number really was
    // written.
    NamesHeaderRecord Header() {
        NamesHeaderRecord header;
        EXPECT_TRUE(m_services->Players.ReadHeader(header).Ok);
        return header;
    }
};

TEST_F(frmMultPTest, NewNumbersAreWrittenAtOnceAndSkipExistingFiles) {
    // Occupies 25001, the first number that would be handed out, so the next one must be 25002.
    CopyStrategy(35, 25001, "In the way");
    EXPECT_EQ(NewNumber(), 25002);
    EXPECT_EQ(Header().LastMultiStrategyNumber, 25002);
    {
        frmMultP dialog(*m_host, {25002, false});
        Click(dialog, "cmdExit");  // cancelled at once: the number stays used
        EXPECT_EQ(dialog.ChosenStrategyNumber(), 0);
    }
    EXPECT_EQ(NewNumber(), 25003);
}

TEST_F(frmMultPTest, RowsZeroAndThreeSaveAndTheEngineSwitchesAtTheStartCard) {
    const int number = NewNumber();
    frmMultP dialog(*m_host, {number, false});
    dialog.show();
    EXPECT_FALSE(Start(dialog, 3)->isEnabled());
    // Rows 1 and 2 stay empty on purpose: the saved record must close that gap.
    AttachRow(dialog, 0, "5");
    AttachRow(dialog, 3, "6");
    EXPECT_EQ(Name(dialog, 3), QStringLiteral("Basic Omega II"));
    EXPECT_TRUE(Start(dialog, 3)->isEnabled());
    EXPECT_FALSE(Start(dialog, 1)->isEnabled());
    // The attach dialog saved its choices as the player's; the player's own strategy is back.
    EXPECT_EQ(m_game.Player().PlayStrategyNumber, 35);
    EXPECT_EQ(Saved().PlayStrategyNumber, 35);

    // A cancelled attach leaves the row as it was.
    ExitAttach("35");
    dialog.AttachRow(3);
    EXPECT_EQ(Name(dialog, 3), QStringLiteral("Basic Omega II"));

    Start(dialog, 3)->setValue(100);
    Child<QLineEdit>(dialog, "pnlbbname")->setText(QStringLiteral("Basic then Omega"));
    SaveScreenshot(dialog, QStringLiteral("strategies/multi-strategy"));
    Click(dialog, "cmdSave");
    EXPECT_EQ(dialog.ChosenStrategyNumber(), number);
    EXPECT_EQ(m_game.Player().PlayStrategyNumber, number);

    const PlayStrategyRecord set = ReadSet(number);
    // The two strategies move up to the first two places. Their start cards move with them, and
    // 9999 follows the last one to end the list.
    EXPECT_EQ(set.DepthStrategyNumbers, (std::array<std::int16_t, 8>{5, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set.DepthStartCards, (std::array<std::int16_t, 8>{1, 100, 9999, 0, 0, 0, 0, 0}));
    // The flag is stored as -1 when it is on.
    EXPECT_EQ(set.DepthSetActive, -1);
    EXPECT_EQ(set.StrategyName.Trimmed(), "Basic then Omega");

    // The real engine plays the set: row 0 until card 100, then row 3's strategy.
    ASSERT_TRUE(ReloadGameStrategy(m_game, m_data.Path(), {}).Ok);
    PlayQuestion q;
    q.Total = q.HardTotal = 16;
    q.Card1 = 10;
    q.Card2 = 6;
    q.UpCard = 10;
    CountState count;
    CountInputs table;
    table.DecksInPlay = 6;
    DecisionTrace trace;
    // 99 and 100 lie on either side of the change: row 3's strategy takes over once 100 cards are
    // dealt, not after. At 300 it is still in force, since the next start card is 9999.
    for (const auto& [cards, member] :
         {std::pair{0, 5}, std::pair{99, 5}, std::pair{100, 6}, std::pair{300, 6}}) {
        table.CardsDealt = static_cast<std::int16_t>(cards);
        DecidePlay(q, m_game.Strategy, count, table, m_game.Player(), trace);
        EXPECT_EQ(m_game.Strategy.Depth.DepthCurrent, member) << cards;
    }
}

TEST_F(frmMultPTest, SaveChecksKeepTheDialogOpen) {
    frmMultP dialog(*m_host, {NewNumber(), false});
    AttachRow(dialog, 0, "5");
    Child<QLineEdit>(dialog, "pnlbbname")->setText(QStringLiteral("One"));
    Click(dialog, "cmdSave");
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Messages().back(), QStringLiteral("Must have at least two strategies."));
    EXPECT_EQ(dialog.ChosenStrategyNumber(), 0);

    AttachRow(dialog, 1, "6");
    AttachRow(dialog, 2, "35");
    // Equal start cards are already out of order; each must be higher than the one before. With
    // the name cleared and row 0 removed as well, the messages that follow also show the order of
    // the checks: start cards, then name, then first row.
    Start(dialog, 2)->setValue(Start(dialog, 1)->value());
    Child<QLineEdit>(dialog, "pnlbbname")->clear();
    // Two strategies remain, so the check for at least two passes and the later ones are reached.
    dialog.RemoveRow(0);
    Click(dialog, "cmdSave");
    EXPECT_EQ(Messages().back(), QStringLiteral("Start cards are not in order."));
    Start(dialog, 2)->setValue(Start(dialog, 1)->value() + 1);
    Click(dialog, "cmdSave");
    EXPECT_EQ(Messages().back(), QStringLiteral("You must supply a strategy name."));
    Child<QLineEdit>(dialog, "pnlbbname")->setText(QStringLiteral("Two"));
    Click(dialog, "cmdSave");
    EXPECT_EQ(Messages().back(), QStringLiteral("No starting strategy."));
    EXPECT_EQ(dialog.ChosenStrategyNumber(), 0);
    EXPECT_TRUE(Name(dialog, 0).isEmpty());
    dialog.RemoveRow(2);
    EXPECT_FALSE(Start(dialog, 2)->isEnabled());
}

TEST_F(frmMultPTest, SixRowsAreSavedPlayedAndShownAgain) {
    const int number = NewNumber();
    {
        frmMultP dialog(*m_host, {number, false});
        const char* keys[] = {"5", "6", "35", "5", "6", "35"};
        // No start card is set by hand, so the saved values are the defaults, 52 cards apart: row
        // 5 starts at 1 + 5 * 52 = 261.
        for (int r = 0; r < kMultiRows; ++r)
            AttachRow(dialog, r, keys[r]);
        Child<QLineEdit>(dialog, "pnlbbname")->setText(QStringLiteral("Six"));
        Click(dialog, "cmdSave");
        ASSERT_EQ(dialog.ChosenStrategyNumber(), number);
    }
    // Six start cards and the closing 9999 take seven of the eight places.
    EXPECT_EQ(ReadSet(number).DepthStartCards,
              (std::array<std::int16_t, 8>{1, 53, 105, 157, 209, 261, 9999, 0}));
    ASSERT_TRUE(ReloadGameStrategy(m_game, m_data.Path(), {}).Ok);
    EXPECT_TRUE(m_game.Strategy.Depth.MemberLoaded[5]);
    EXPECT_EQ(m_game.Strategy.Depth.DepthNumber[5], 35);

    // Passing true opens the stored set, so rows, start cards and name must come back from the
    // file.
    frmMultP again(*m_host, {number, true});
    EXPECT_EQ(Name(again, 5), QStringLiteral("94 Basic High-Low"));
    EXPECT_EQ(Start(again, 5)->value(), 261);
    EXPECT_TRUE(Start(again, 5)->isEnabled());
    EXPECT_EQ(Child<QLineEdit>(again, "pnlbbname")->text(), QStringLiteral("Six"));
}

TEST_F(frmMultPTest, MissingFilesOpenEmptyWithAMessage) {
    PlayStrategyRecord set = ReadSet(35);
    MultiRows rows;
    rows.Rows[0].Number = 35;
    rows.Rows[1].Number = 777;  // no such file
    WriteMultiDepth(rows, "Half Gone", set);
    std::string error;
    ASSERT_TRUE(WriteMultiStrategyFile(m_data.Path(), 25010, set, error));
    {
        frmMultP dialog(*m_host, {25010, true});
        EXPECT_EQ(Name(dialog, 0), QStringLiteral("94 Basic High-Low"));
        EXPECT_TRUE(Name(dialog, 1).isEmpty());
        // The row loses its name but its start card stays enabled, unlike a row that never had a
        // strategy.
        EXPECT_TRUE(Start(dialog, 1)->isEnabled());
        ASSERT_EQ(Messages().size(), 1U);
        EXPECT_TRUE(Messages()[0].contains(QStringLiteral("777")));
    }
    // The opened set itself missing: empty rows and the read's message.
    frmMultP missing(*m_host, {25011, true});
    EXPECT_TRUE(Name(missing, 0).isEmpty());
    // Messages counts over the whole test: one from the dialog above and one from this failed
    // read.
    EXPECT_EQ(Messages().size(), 2U);
    // Opening a missing set must not create its file.
    EXPECT_FALSE(std::filesystem::exists(m_data / "USP25011.dat"));
}

}  // namespace
}  // namespace ovanta::test
