/*
 * Drives the true count calculator window with real clicks and compares its labels, the running
 * program's state and the bytes of names.dat. A bench holds a temporary data folder, the game, the
 * services and the checker state; its constructor saves a player and sets the count, and
 * StandWrongly adds a pending error when a test wants one. The window works on the bench's objects
 * directly, so a clicked setting shows up at once in the player and the count. The file is
 * compared after the window has closed, since closing does the saving.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "calculators/TrueCountTool.h"
#include "calculators/frmtccalc.h"
#include "engine/CardCounting.h"
#include "engine/IndexCodes.h"
#include "engine/OptionNumbers.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

// The player's record in names.dat and the offsets of the five settings in it.
constexpr std::size_t kResolutionAt = 834;
// The settings are 16-bit fields stored one after the other, hence the steps of two bytes.
constexpr std::size_t kDivisionAt = 836;
constexpr std::size_t kLastDeckAt = 838;

// A saved player at a six-deck shoe with three decks left and a running count of -2, whose
// strategy stands on 16 against a ten from a true count of 0. After `StandWrongly` the play
// checker holds the user's stand at -1 as an error ("Hit").
struct TrueCountBench {
    // Keep this order: members are built as declared, and Svc needs both the folder's path and
    // Run. Destruction runs backwards, so the services go before the folder.
    testing::TempFolder Data;
    Game Run;
    Services Svc{Run, test::TestServiceChoices(Data.Path())};
    PlayCheckState Check;

    explicit TrueCountBench(PlayerRecord::TrueCountSettingsGroup settings = {3, 0, 1, 0, 0}) {
        Svc.Messages.InstallTestAnswers();
        EXPECT_TRUE(Svc.Players.Open(Data.Path() / "names.dat").Ok);
        PlayerRecord& p = Run.Player();
        p.PlayerName.Assign("Tester");
        p.TransitionsOff = -1;
        p.Decks = 6;
        p.TrueCountSettings = settings;
        // Appended after the settings are assigned, so a test that passes damaged settings has
        // them in the saved record too. The file must be open by then.
        EXPECT_TRUE(Svc.Players.AppendPlayer(p, Run.Start.PlayerNumber).Ok);
        for (IndexTable& t : Run.Strategy.IndexTables)
            t.fill(kNeverAct);
        for (int row = 0; row < 10; ++row)
            for (int column = 6; column <= 8; ++column)
                Run.Strategy.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
        Run.Strategy.IndexTables[kHardStandKind][IndexCell(1, 8)] = 0;
        Run.CountIn.DecksInPlay = 6;
        Run.CountIn.CardsDealt = 156;
        Run.CountIn.SlotCards = 5;
        Run.Count.RunningCount = -2;
        CountCard(0, Run.Count, Run.Strategy, Run.CountIn, p);
    }

    // The tallies and error tables are dropped on return; what the window needs stays in Check.
    // The function returns void because ASSERT_EQ requires it, and a failed assertion leaves only
    // this function, not the calling test.
    void StandWrongly() {
        PlayCheckHand hand;
        hand.PlayerTotal = hand.PlayerHardTotal = 16;
        hand.DealerUpCard = 10;
        hand.CardValues = hand.CardCodes = {10, 6};
        OptionFlags options;
        options.Set(Opt::WarningOnStrategyError);
        PlayCheckTallies tallies;
        ErrorTablesRecord errors;
        const PlayCheckEngine engine{Run.Strategy, Run.Count, Run.CountIn, Run.Player(), 0};
        CheckPlay({kActionStand, kCountDecision, true, true}, hand, engine, options, Check, tallies, errors,
                  Run.Random);
        ASSERT_EQ(Check.LastErrorText, "Hit");
    }

    std::string Names() const {
        std::ifstream in(Data.Path() / "names.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::int16_t Saved(std::size_t offset) const {
        const std::string names = Names();
        // Player numbers start at 1, so player 1 has its record at offset 0 and its division at
        // byte 836.
        const std::size_t at =
            static_cast<std::size_t>(Run.PlayerNumber() - 1) * PlayerRecord::kSize + offset;
        // A file too short for the field gives -9999, a value no test expects, instead of a read
        // past the end.
        if (names.size() < at + 2) return -9999;
        // Low byte first. The casts to unsigned keep a byte above 127 from spreading its sign over
        // the other half: FF FF joins to 65535 and then becomes -1.
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(names[at]) |
                                         static_cast<std::uint8_t>(names[at + 1]) << 8);
    }
};

// A click on the box's indicator: a box is wider than its caption.
void ClickBox(QRadioButton* box) {
    // Stops before the null pointer is used for the height; the calling test still goes on.
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

TEST(TrueCountWindow, AfterAPlayingErrorAChangeShowsTheActionNow) {
    TrueCountBench b;
    b.StandWrongly();
    const std::string before = b.Names();
    bool helperHidden = false;
    frmtccalc window(b.Run, b.Svc, b.Check, [&] { helperHidden = true; });
    window.show();
    EXPECT_TRUE(helperHidden);
    EXPECT_EQ(window.Act2(), "Your Action: Stand");
    EXPECT_EQ(window.Act1(), "Suggested Action: Hit");
    EXPECT_EQ(window.Act3(), "");
    EXPECT_EQ(window.Remaining(), "Cards Dealt: 156");
    EXPECT_EQ(window.CountLine(2).text(), "True count: -1");
    EXPECT_TRUE(window.Box(frmtccalc::Resolution, 3)->isChecked());

    // Truncating -2 / 3 makes the count 0, at which the strategy stands: for the whole program.
    ClickBox(window.Box(frmtccalc::Division, 1));
    EXPECT_EQ(window.Act3(), "Now you should: Stand");
    EXPECT_EQ(window.CountLine(2).text(), "True count: 0");
    EXPECT_EQ(b.Run.Player().TrueCountSettings.Division, 1);
    EXPECT_EQ(b.Run.Count.PlayCount, 0);
    // The tray leaves out the 5 slot cards: 156 - 5 = 151.
    ClickBox(window.Box(frmtccalc::RemainingCards, 2));
    EXPECT_EQ(window.Remaining(), "Cards in Discard Tray: 151");
    test::SaveScreenshot(window, "calculators/frmtccalc-error");

    // Reset: boxes, record and count as they opened, without closing.
    test::Click(window, "cmdReset");
    // Reset does more than move the boxes: the count is worked out again, so -2 / 3 is rounded to
    // -1 once more and the action line turns back to Hit instead of going blank.
    EXPECT_TRUE(window.Box(frmtccalc::Division, 0)->isChecked());
    EXPECT_TRUE(window.Box(frmtccalc::RemainingCards, 0)->isChecked());
    EXPECT_EQ(b.Run.Player().TrueCountSettings, window.OpeningSettings());
    EXPECT_EQ(b.Run.Count.TrueCount, -1);
    EXPECT_EQ(window.Remaining(), "Cards Dealt: 156");
    EXPECT_EQ(window.Act3(), "Now you should: Hit");
    EXPECT_TRUE(window.isVisible());
    // Enter on a box closes nothing.
    QTest::keyClick(window.Box(frmtccalc::Division, 0), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());

    // Exit after a reset writes the opening settings: names.dat as it was.
    test::Click(window, "cmdExit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(b.Names(), before);
}

TEST(TrueCountWindow, WithoutAnErrorOnlyTheSecondLineSpeaksAndExitSavesTheChange) {
    TrueCountBench b;
    const std::string before = b.Names();
    {
        frmtccalc window(b.Run, b.Svc, b.Check, {});
        window.show();
        EXPECT_EQ(window.Act2(), "");
        EXPECT_EQ(window.Act1(), "No error detected");
        ClickBox(window.Box(frmtccalc::Division, 2));
        ClickBox(window.Box(frmtccalc::Resolution, 0));
        EXPECT_EQ(window.Act3(), "");
        EXPECT_EQ(window.Act1(), "No error detected");
        EXPECT_EQ(window.CountLine(0).text(), "Remaining Decks: 3");
        window.reject();  // closing by Escape or the title bar saves too
    }
    const std::string after = b.Names();
    // Must hold before the loop below, which indexes both strings by the length of one.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(b.Saved(kDivisionAt), 2);
    EXPECT_EQ(b.Saved(kResolutionAt), 0);
    // Nothing else of the file changed.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        differing += after[i] != before[i];
    // Division goes from 0 to 2 and resolution from 3 to 0. Both are small numbers, so only the
    // low byte of each field changes, which makes two bytes.
    EXPECT_EQ(differing, 2u);
}

TEST(TrueCountWindow, SettingsOutsideTheirGroupsOpenOnTheFirstBoxAndAreStored) {
    const struct {
        PlayerRecord::TrueCountSettingsGroup in;
        std::int16_t resolution, division, lastDeck;
    } cases[] = {
        {{3, 1, 0, 0, 0}, 3, 1, 1},   // last deck 0 opens as Half Deck
        {{9, -1, 1, 0, 0}, 0, 0, 1},  // a damaged record
        {{-1, 9, -1, 9, -1}, 0, 0, 1},
    };
    for (const auto& c : cases) {
        TrueCountBench b(c.in);
        {
            // No box is clicked in this scope, so the values read from the file afterwards show
            // that the repair alone is saved at exit.
            frmtccalc window(b.Run, b.Svc, b.Check, {});
            window.show();
            EXPECT_TRUE(window.Box(frmtccalc::Resolution, c.resolution)->isChecked());
            EXPECT_TRUE(window.Box(frmtccalc::LastDeck, c.lastDeck)->isChecked());
            EXPECT_TRUE(window.Box(frmtccalc::Division, c.division)->isChecked());
            EXPECT_EQ(b.Run.Player().TrueCountSettings.Resolution, c.resolution);
            // Reset goes back to the repaired settings, not to the damaged ones.
            test::Click(window, "cmdReset");
            EXPECT_EQ(b.Run.Player().TrueCountSettings.LastDeck, c.lastDeck);
            test::Click(window, "cmdExit");
        }
        EXPECT_EQ(b.Saved(kResolutionAt), c.resolution);
        EXPECT_EQ(b.Saved(kDivisionAt), c.division);
        EXPECT_EQ(b.Saved(kLastDeckAt), c.lastDeck);
    }
}

TEST(TrueCountWindow, AFailedSaveAtExitIsReportedAndMemoryKeepsTheSettings) {
    TrueCountBench b;
    // With the player file closed, the save at exit has nowhere to go. The test expects a message
    // box, and the clicked division must stay in memory.
    b.Svc.Players.Close();
    {
        frmtccalc window(b.Run, b.Svc, b.Check, {});
        window.show();
        ClickBox(window.Box(frmtccalc::Division, 1));
        test::Click(window, "cmdExit");
    }
    EXPECT_FALSE(b.Svc.Messages.ShownBoxes().empty());
    EXPECT_EQ(b.Run.Player().TrueCountSettings.Division, 1);
}

TEST(TrueCountWindow, TheToolOpensTheCalculatorOnTheTablesChecker) {
    TrueCountBench b;
    b.StandWrongly();
    // The tool gets a pointer to the bench's checker state, which is how the recorded error
    // reaches the window it creates.
    RegisterTrueCountTool(b.Svc.Tools, &b.Check, {});
    QWidget table;
    QString act1;
    // Open does not return while the modal window is up, so the timer is queued first and fires
    // inside the window's own event loop. There it reads the label and closes the window, which
    // lets Open finish.
    QTimer::singleShot(0, [&act1] {
        if (auto* window = qobject_cast<frmtccalc*>(QApplication::activeModalWidget())) {
            act1 = window->Act1();
            window->accept();
        }
    });
    EXPECT_TRUE(b.Svc.Tools.Open(QStringLiteral("true count calculator"), {table, b.Run, b.Svc}));
    EXPECT_EQ(act1, "Suggested Action: Hit");
}

}  // namespace
}  // namespace ovanta
