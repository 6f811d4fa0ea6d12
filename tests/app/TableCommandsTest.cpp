#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "casinos/CasinoTools.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "round/BetAmounts.h"
#include "round/Shoe.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmwho.h"
#include "strategies/StrategyTools.h"
#include "strategies/frmsystems.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "table_input/TableCommands.h"
#include "table_input/TableDialogTools.h"
#include "table_input/frmchips.h"
#include "table_input/frmpause.h"

namespace ovanta {
namespace {

// The program as main() composes it, after a new user's start-up.
class TableCommandsTest : public test::ProgramTest {
  protected:
    TableCommandsTest()
        : run(m_data, m_lock, QStringLiteral("Command Test")),
          game(run.game),
          services(&run.services),
          table(run.table),
          round(run.round),
          dialogHooks(&run.whole.program.DialogHooks()),
          commands(run.commands) {
        started = run.StartTable();
        services->Database.AddAppendListener([this] { ++logRows; });
    }
    void Trigger(const QString& tool) { emit table.Tools().ToolTriggered(QStringLiteral("Controls"), tool); }
    int UserHand() const { return game.Table.UserSpots.First; }

    test::ComposedRun run;
    Game& game;
    Services* services;
    frmtable& table;
    TableRound* round;
    TableDialogHooks* dialogHooks;
    TableCommands* commands;
    bool started = false;
    int logRows = 0;
};

TEST_F(TableCommandsTest, DealControlDealsOnlyOnALeftClick) {
    ASSERT_TRUE(started);
    TableModel& t = game.Table;
    ASSERT_GT(UserHand(), 0);
    t.Bets(2, UserHand()) = t.TableMinimum;
    // Low cards for every hand of the round, the computer players' too: no blackjack ends it, so
    // it waits for the user after its one deal.
    t.ShoeState.CardsDealt = 0;
    round->OpenPlay();
    test::StackNext(t, {7, 6, 5, 4, 3, 2, 8, 9, 7, 6});
    const int dealt = round->Engine().DealsRun();
    QTest::mouseClick(table.DealControl(), Qt::RightButton);
    EXPECT_EQ(round->Engine().DealsRun(), dealt);
    QTest::mouseClick(table.DealControl(), Qt::LeftButton);
    EXPECT_EQ(round->Engine().DealsRun(), dealt + 1);
    EXPECT_TRUE(t.UserToPlay);
}

TEST_F(TableCommandsTest, TableDialogRebuildsOnlyOnChangesAndLogsACasinoChange) {
    ASSERT_TRUE(started);
    PlayerRecord& p = game.Player();
    SetOption(p, Opt::LogAllHands, true);
    commands->State().TableRebuilt = false;
    commands->ApplyTableDialog(3, [] {});
    EXPECT_FALSE(commands->State().TableRebuilt);
    EXPECT_EQ(logRows, 0);

    const std::int16_t decks = p.Decks == 2 ? 6 : 2;
    commands->ApplyTableDialog(3, [this, &p, decks] {
        p.Decks = decks;
        game.Start.Run.DecksInPlay = decks;  // as the dialog's OK applies it
        p.DealPercent = 55;
        p.BurnCards = 3;
        p.DealerErrorKinds[0] = 40;  // "Peek at dealer down card" 60%
    });
    EXPECT_TRUE(commands->State().TableRebuilt);
    EXPECT_EQ(game.Table.ShoeState.CardsDealt, Shoe::kForceShuffle);  // the next deal makes a new shoe
    // The round deals from the new settings at once.
    const ShoeSettings& shoe = round->Context().Shoe;
    EXPECT_EQ(shoe.Decks, decks);
    EXPECT_EQ(shoe.DealPercent, 55);
    EXPECT_EQ(shoe.BurnCards, 3);
    EXPECT_EQ(round->Engine().Settings().PeekChances[0], 40);

    const std::int16_t casino = p.CasinoNumber;
    commands->ApplyTableDialog(4, [&p, casino] { p.CasinoNumber = static_cast<std::int16_t>(casino + 1); });
    EXPECT_EQ(logRows, 1);
    commands->ApplyTableDialog(4, [] {});
    EXPECT_EQ(logRows, 1);
}

// The chip looks of the Settings dialog reach the rack as soon as the dialog closes.
TEST_F(TableCommandsTest, ChipLooksFollowTheSettings) {
    ASSERT_TRUE(started);
    PlayerRecord& p = game.Player();
    ASSERT_FALSE(services->Chips.Options.NeatChips);
    const QImage before = services->Surfaces.frmtableX.copy();
    commands->ApplyTableDialog(3, [&p] {
        SetOption(p, Opt::NeatChips, true);
        SetOption(p, Opt::SilverDollars, true);
    });
    EXPECT_TRUE(services->Chips.Options.NeatChips);
    EXPECT_TRUE(services->Chips.Options.SilverDollars);
    EXPECT_NE(services->Surfaces.frmtableX, before) << "the stacks are drawn in the new look";
}

TEST_F(TableCommandsTest, AStrategyAttachRebuildsTheTableWhenItsRulesChangeTheDecks) {
    ASSERT_TRUE(started);
    // main() registers the strategy tools before the commands wrap them.
    RegisterStrategyTools(services->Tools);
    commands->Register(services->Tools);
    PlayerRecord& p = game.Player();
    p.Decks = 6;
    const auto attach = [this](bool multipleDecks) {
        QTimer::singleShot(0, [multipleDecks] {
            auto* dialog = qobject_cast<frmsystems*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* box = dialog->findChild<QAbstractButton*>(QStringLiteral("optx(200)"));
            if (box->isChecked() != multipleDecks) box->click();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("SSCommand1")), Qt::LeftButton);
        });
        Trigger(QStringLiteral("playing strategy"));
    };
    commands->State().TableRebuilt = false;
    attach(true);
    EXPECT_FALSE(commands->State().TableRebuilt);
    attach(false);  // single deck now
    EXPECT_EQ(p.Decks, 1);
    EXPECT_TRUE(commands->State().TableRebuilt);
    EXPECT_EQ(game.Table.ShoeState.CardsDealt, Shoe::kForceShuffle);
}

TEST_F(TableCommandsTest, TheTournamentFormatOpensTheTournamentSettingsFirst) {
    ASSERT_TRUE(started);
    int settingsShown = 0;
    std::int16_t request = 0;
    services->Tools.Register(QStringLiteral("settings"), [&](const TableToolContext&) {
        ++settingsShown;
        request = game.Start.Casino.TournamentSetupRequest;
        game.Player().TournamentMode = 0;  // a timed tournament, and OK
    });
    services->Tools.Register(QStringLiteral("table format"), [&](const TableToolContext& c) {
        game.Player().TableFormat = 7;
        if (c.Chosen) *c.Chosen = true;
    });
    commands->Register(services->Tools);
    game.Table.Bankroll = Money::FromWhole(1);
    Trigger(QStringLiteral("table format"));
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(request, -1);
    EXPECT_EQ(game.Start.Casino.TournamentSetupRequest, 0);
    // The tournament table is set up: the bankroll is the buy-in.
    EXPECT_EQ(game.Table.Bankroll, Money::FromWhole(game.Player().TournamentSettings.BuyIn));

    EXPECT_NE(game.Player().TableFormat, 7) << "stored as the format that sets the tournament up anew";
    Trigger(QStringLiteral("table format"));  // already a tournament: no settings again
    EXPECT_EQ(settingsShown, 1);
}

// During a hand a table dialog opens and applies; a command that would take the hand's cards or
// shoe away says what it cannot do.
TEST_F(TableCommandsTest, DuringAHandDialogsOpenAndAShuffleIsRefused) {
    ASSERT_TRUE(started);
    game.Table.HandInProgress = true;
    bool shown = false;
    commands->ApplyTableDialog(3, [&shown] { shown = true; });
    Trigger(QStringLiteral("shuffle"));
    EXPECT_TRUE(shown);
    const auto& boxes = services->Messages.ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("You cannot shuffle while a hand is in progress."));
    game.Table.HandInProgress = false;
}

TEST_F(TableCommandsTest, LastHandWaitsInThePauseBar) {
    ASSERT_TRUE(started);
    TableModel& t = game.Table;
    const int slot = 60 * (UserHand() / 6);
    t.HandCardCopy[static_cast<std::size_t>(slot)] = 10;
    t.HandCardCopy[static_cast<std::size_t>(slot + 1)] = 25;
    t.HandCardCopy[0] = 40;
    // A card still lying on the dealer's place: the last hand is drawn over it, and it stays.
    t.HandCardValues[0] = 1;
    t.HandCardCodes[0] = 40;
    const auto values = t.HandCardValues;
    // A betting phase took the bets: the last hand cuts it short.
    t.StepAllowed = false;
    round->Context().Host.BetsOpened();
    const QImage felt = test::CleanFelt(services->Surfaces);
    bool waited = false;
    commands->Hooks().RunPauseBar = [&](frmpause& bar) {
        // The round's cards lie on the table while the bar waits.
        for (const int drawn : {slot, slot + 1, 0})
            EXPECT_GT(test::ShareOffFelt(services->Surfaces.frmtableX, felt, test::CardRect(game, drawn)),
                      0.5)
                << "card slot " << drawn;
        bar.show();
        EXPECT_FALSE(bar.Panel3D1()->isVisible());
        EXPECT_TRUE(bar.BlinkTimer().isActive());
        bar.Tick();
        EXPECT_TRUE(bar.Command3D1()->styleSheet().contains(QStringLiteral("#808080")));
        test::SaveScreenshot(bar, QStringLiteral("table_input/frmpause"));
        bar.Tick();
        EXPECT_TRUE(bar.Command3D1()->styleSheet().contains(QStringLiteral("#0000ff")));
        EXPECT_TRUE(t.TableAway);  // the betting waits meanwhile
        bar.Command3D1()->click();
        EXPECT_FALSE(bar.isVisible());
        waited = true;
    };
    Trigger(QStringLiteral("last hand"));
    EXPECT_TRUE(waited);
    EXPECT_FALSE(t.TableAway);
    EXPECT_TRUE(t.StepAllowed);
    // Only drawn: no place holds a card it did not hold before, nor loses one.
    EXPECT_EQ(t.HandCardValues, values);

    // Nothing recorded: no pause bar.
    waited = false;
    t.HandCardCopy.fill(0);
    Trigger(QStringLiteral("last hand"));
    EXPECT_FALSE(waited);
}

TEST_F(TableCommandsTest, NewSessionResetsTheMoneyUnlessKept) {
    ASSERT_TRUE(started);
    PlayerRecord& p = game.Player();
    TableModel& t = game.Table;
    SetOption(p, Opt::LogAllHands, true);
    p.StartingMoney = Money::FromWhole(2000);
    std::string answer = "1";
    commands->Hooks().ChooseNewTrip = [&answer] { return answer; };
    commands->Register(services->Tools);
    ASSERT_TRUE(table.Tools().Tool(QStringLiteral("File"), QStringLiteral("New Session")) != nullptr);

    struct Case {
        std::string answer;
        bool keepSession;
        bool reset;
        int rows;
    };
    for (const Case& c : {Case{"", false, false, 0}, Case{"1", true, false, 1}, Case{"1", false, true, 1}}) {
        SCOPED_TRACE(c.answer + (c.keepSession ? " keep" : ""));
        answer = c.answer;
        p.KeepBankrollFlags.Session = c.keepSession ? -1 : 0;
        t.Bankroll = Money::FromWhole(700);
        t.MarkersOutstanding = Money::FromWhole(500);
        t.Bets(2, UserHand()) = Money::FromWhole(25);
        game.Start.ErrorTables.Clear();
        game.WorkingTallies.SessionTotals[0] = 5;
        const int rows = logRows;
        Trigger(QStringLiteral("new session"));
        EXPECT_EQ(logRows - rows, c.rows);
        EXPECT_EQ(t.Bankroll, Money::FromWhole(c.reset ? 2000 : 700));
        EXPECT_EQ(t.Bets(2, UserHand()), Money::FromWhole(c.reset ? 0 : 25));
        EXPECT_EQ(t.MarkersOutstanding, Money::FromWhole(c.reset ? 0 : 500));
        EXPECT_EQ(game.WorkingTallies.SessionTotals[0], c.answer.empty() ? 5 : 0);
    }

    // After deleted logs: the money goes back, no row is written.
    t.Bankroll = Money::FromWhole(10);
    const int rows = logRows;
    const std::int32_t session = p.SessionCounter;
    commands->NewLog2();
    EXPECT_EQ(t.Bankroll, Money::FromWhole(2000));
    EXPECT_EQ(logRows, rows);
    EXPECT_EQ(p.SessionCounter, session);
}

TEST_F(TableCommandsTest, ShowBankrollsDrawsTheSeatsStandings) {
    ASSERT_TRUE(started);
    PlayerRecord& p = game.Player();
    TableModel& t = game.Table;
    const char* names[] = {"Ann", "Bob", "", "Me", "Dee", "Eve"};
    const int chips[] = {600, 1250, 0, 880, 45, 300};
    for (std::size_t i = 0; i < 6; ++i) {
        p.SeatPlayers.Name[i].Assign(names[i]);
        t.SeatBankrolls[i] = Money::FromWhole(chips[i]);
    }
    t.Bankroll = Money::FromWhole(880);
    bool shown = false;
    commands->Hooks().RunChipStandings = [&](frmchips& window) {
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Show Bankrolls"));
        EXPECT_EQ(window.pnlplayer(1)->text(), QStringLiteral("Bob"));
        EXPECT_TRUE(window.pnlplayer(2)->text().isEmpty());  // no chips, no name
        EXPECT_EQ(window.cmdTable()->text(), QStringLiteral("&Show Table"));
        test::SaveScreenshot(window, QStringLiteral("table_input/frmchips"));
        window.cmdTable()->click();
        EXPECT_FALSE(window.isVisible());
        shown = true;
    };
    table.ChipStandingsButton()->click();
    EXPECT_TRUE(shown);
}

// While a tournament round runs, a seat's chip button held down shows that seat's chips, as a
// whole number, in the rack; let go, the rack shows the user's own bankroll, cents and all. The
// user's own seat and a round not yet started leave the rack alone.
TEST_F(TableCommandsTest, SeatChipButtonsShowAnotherSeatsChips) {
    ASSERT_TRUE(started);
    PlayerRecord& p = game.Player();
    TableModel& t = game.Table;
    p.TournamentMode = 1;
    p.TournamentSettings.BuyIn = 600;
    SetOption(p, Opt::SuppressChipCount, true);  // the strip of seat buttons covers the chip counts
    commands->SeatTournament();
    commands->SetupTournament();
    const ChipTable& chips = services->Chips;
    const auto rack = [&chips] {
        Money total;
        for (std::size_t k = 0; k < 7; ++k)
            total += chips.ChipValue[6 - k] * chips.BankChipCounts[k];
        return total;
    };
    const std::array<QPushButton*, 6> seats = table.SeatChipButtons();
    ASSERT_NE(seats[1], nullptr);
    EXPECT_GT(seats[1]->width(), 0);
    EXPECT_EQ(seats[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(table.ChipStandingsButton()->text(), QStringLiteral("Click for all"));
    t.SeatBankrolls[1] = Money::FromCents(123450);  // $1,234.50 shows as $1,234
    const Money waiting = rack();
    QTest::mousePress(seats[1], Qt::LeftButton);
    EXPECT_EQ(rack(), waiting) << "no round runs yet";
    QTest::mouseRelease(seats[1], Qt::LeftButton);

    table.GoButton()->click();
    ASSERT_EQ(table.GoButton()->text(), QStringLiteral("Pause"));
    t.SeatBankrolls[1] = Money::FromCents(123450);
    t.Bankroll += Money::FromCents(250);
    const Money own = t.Bankroll;
    QTest::mousePress(seats[1], Qt::LeftButton);
    EXPECT_EQ(rack(), Money::FromWhole(1234));
    test::SaveScreenshot(table, QStringLiteral("table_input/seat-chips"));
    QTest::mouseRelease(seats[1], Qt::LeftButton);
    EXPECT_EQ(t.Bankroll, own);
    EXPECT_EQ(rack(), own);
    const int userSeat = t.UserSpots.First / 6;
    ASSERT_GE(userSeat, 1);
    QTest::mousePress(seats[static_cast<std::size_t>(userSeat - 1)], Qt::LeftButton);
    EXPECT_EQ(rack(), own);
    QTest::mouseRelease(seats[static_cast<std::size_t>(userSeat - 1)], Qt::LeftButton);
}

TEST_F(TableCommandsTest, TournamentStartsPausesAndContinues) {
    ASSERT_TRUE(started);
    PlayerRecord& p = game.Player();
    p.TournamentMode = 1;
    p.TournamentSettings.BuyIn = 600;
    p.RoundLength = 10;
    SetOption(p, Opt::LogAllHands, true);
    commands->SeatTournament();
    commands->SetupTournament();
    QPushButton* go = table.GoButton();
    EXPECT_EQ(go->text(), QStringLiteral("Start"));
    EXPECT_EQ(p.TableFormat, 3);
    EXPECT_FALSE(game.Table.GameStarted);

    const std::int32_t session = p.SessionCounter;
    go->click();
    EXPECT_EQ(go->text(), QStringLiteral("Pause"));
    EXPECT_EQ(p.TournamentRound, 1);
    EXPECT_EQ(p.MinutesPlayed, 1);  // the hand counter of a fixed-hands round
    EXPECT_EQ(game.Table.Bankroll, Money::FromWhole(600));
    EXPECT_GT(p.SessionCounter, session);
    EXPECT_EQ(logRows, 3);  // the session's first row, the checkpoint and the tournament row
    // The computer seats bet from their own chips, sized by their seat programming.
    int computers = 0;
    for (int seat = 1; seat <= 6; ++seat) {
        if (p.SeatEnabled[static_cast<std::size_t>(seat - 1)] == 0 ||
            p.SeatPlayers.Who[static_cast<std::size_t>(seat - 1)] != 1)
            continue;
        ++computers;
        const Money bet = game.Table.Bets(2, FirstHandOfSeat(seat));
        EXPECT_GT(bet, Money()) << seat;
        EXPECT_EQ(game.Table.SeatBankrolls[static_cast<std::size_t>(seat - 1)] + bet, Money::FromWhole(600))
            << seat;
    }
    EXPECT_GT(computers, 0);

    go->click();
    EXPECT_EQ(go->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(commands->State().InputPaused);
    const int dealt = round->Engine().DealsRun();
    commands->DealOrContinue();
    EXPECT_EQ(round->Engine().DealsRun(), dealt);
    go->click();
    EXPECT_EQ(go->text(), QStringLiteral("Pause"));
    EXPECT_FALSE(commands->State().InputPaused);
}

TEST_F(TableCommandsTest, ToolsWithoutAWindowStayDisabled) {
    ASSERT_TRUE(started);
    for (QMenu* menu : table.findChildren<QMenu*>())
        emit menu->aboutToShow();
    EXPECT_TRUE(table.Tools().Tool(QStringLiteral("File"), QStringLiteral("Shuffle"))->isEnabled());
    // Right after the start there is no last hand to show: the tool cannot act yet.
    EXPECT_FALSE(table.Tools().Tool(QStringLiteral("File"), QStringLiteral("Last Hand"))->isEnabled());
    // The program asks its New Trip/Session dialog: the tool has a window.
    EXPECT_TRUE(table.Tools().Tool(QStringLiteral("File"), QStringLiteral("New Session"))->isEnabled());
}

}  // namespace
}  // namespace ovanta
