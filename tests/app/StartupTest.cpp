#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "Journey.h"
#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "engine/CasinoRecord.h"
#include "engine/CasinoState.h"
#include "engine/LogEncoding.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/StrategyFiles.h"
#include "game/Game.h"
#include "graphics/CardPlacement.h"
#include "graphics/ChipDrawing.h"
#include "graphics/ShoeTray.h"
#include "platform/DataFolder.h"
#include "platform/HelpWindow.h"
#include "platform/LogDatabase.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "round/SettleResult.h"
#include "shell/NewPlayer.h"
#include "shell/PeekPanels.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableControls.h"
#include "shell/TableRound.h"
#include "shell/UserSetupModel.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

using test::Child;
using test::Click;

void TypeName(QWidget& who, const QString& name) {
    auto* names = Child<QLineEdit>(who, "optNames");
    names->selectAll();
    QTest::keyClicks(names, name);
}

// The program as main() composes it, with waits that end at once.
struct StartRun : test::WholeProgram {
    StartRun(const std::filesystem::path& data, const std::filesystem::path& lock, const Choose& choose = {})
        : WholeProgram(data, lock, {}, std::make_unique<ImmediateWaits>(), choose) {}
    bool StartNewUser(const QString& name) {
        return Start([name](frmwho& who) { test::WalkNewUser(who, name); }).Continue;
    }
};

class StartupTest : public test::ProgramTest {
  protected:
    int LogCount(const std::string& where) {
        const QString name = QStringLiteral("startup-test");
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString((m_data / "logo.mdb").string()));
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QString::fromStdString("SELECT COUNT(*) FROM Log WHERE " + where)) &&
                    query.next())
                    count = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return count;
    }
};

TEST_F(StartupTest, FirstStartCreatesAPlayerAndASecondStartResumesItsMoney) {
    std::string casino;
    {
        StartRun run(m_data, m_lock);
        const Startup::Outcome outcome =
            run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); });
        ASSERT_TRUE(outcome.Continue);
        EXPECT_TRUE(run.table.isVisible());
        const PlayerRecord& player = run.game.Player();
        casino = run.game.Start.Casino.CasinoName;
        EXPECT_FALSE(casino.empty());
        EXPECT_TRUE(run.table.windowTitle().startsWith(QStringLiteral("Casino Ovanta BJ, Casino: ") +
                                                       QString::fromStdString(casino)))
            << run.table.windowTitle().toStdString();
        EXPECT_EQ(run.table.TableLoading(), 0);
        EXPECT_FALSE(run.game.Startup.StartingUp);
        EXPECT_EQ(run.game.Table.ShoeState.CardsDealt, 10000);
        EXPECT_GT(run.game.Table.Bankroll, Money());
        EXPECT_EQ(run.game.Table.Bankroll, run.game.Start.Bankroll);
        EXPECT_TRUE(GetOption(player, 184));
        EXPECT_FALSE(GetOption(player, 162));
        EXPECT_FALSE(run.table.windowState() & Qt::WindowMaximized);
        ASSERT_TRUE(GetOption(player, 101));
        EXPECT_EQ(LogCount("loguser = 2 AND logbj = 'C'"), 1);
        // The start wrote the completed record.
        PlayerRecord stored;
        ASSERT_TRUE(run.services.Players.ReadPlayer(2, stored).Ok);
        EXPECT_EQ(stored.Volumes.Effects, 76);
        EXPECT_EQ(stored.KeyMap.At(0), 'G');

        // The table at each size the Ultra-Real table allows, with its bankroll on it.
        run.Activate();
        // The Ultra-Real table does not show the betting call, and its limit sign wraps.
        EXPECT_NE(frmtableProbe::Controls(run.table).statbox->text(), QStringLiteral(" Place your bets "));
        EXPECT_FALSE(frmtableProbe::Controls(run.table).statbox->isVisible());
        EXPECT_TRUE(
            frmtableProbe::Controls(run.table).cmdlimit->text().startsWith(QStringLiteral("Limit\n$")))
            << frmtableProbe::Controls(run.table).cmdlimit->text().toStdString();
        EXPECT_GT(run.game.Table.TableMinimum, Money());
        EXPECT_GE(run.game.Table.TableMaximum, run.game.Table.TableMinimum);
        if (const QString out = qEnvironmentVariable("OVANTA_TEST_OUTPUT"); !out.isEmpty())
            QDir().mkpath(out + QStringLiteral("/startup"));
        for (int sizeClass = 1; sizeClass <= 3; ++sizeClass) {
            run.game.Player().SizeClass = static_cast<std::int16_t>(sizeClass);
            std::int16_t format = run.game.Player().TableFormat;
            ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
            DrawBankroll(run.services.Surfaces, run.services.Chips, run.game.Table.Bankroll,
                         run.game.Table.TableMinimum, -1, 0);
            EXPECT_EQ(run.services.Surfaces.frmtableX.width(), run.game.Layout.TableSize.Width);
            QApplication::processEvents();
            test::SaveScreenshot(run.table, QStringLiteral("startup/table-size%1").arg(sizeClass));
        }

        LogRow hand;
        hand.loguser = 2;
        hand.logbj = 'N';
        hand.logsession = player.SessionCounter;
        hand.currentmoney = DoubledMoney(Money::FromWhole(1375));
        ASSERT_TRUE(run.services.Log.AppendRow(hand));
    }
    StartRun second(m_data, m_lock);
    {
        // Statistics the player hid: the fourth of grid 2 and the first of grid 0 (grid rows 3 and 0).
        PlayerRecord stored;
        ASSERT_TRUE(second.services.Players.ReadPlayer(2, stored).Ok);
        stored.HiddenStatRows[PlayerRecord::HiddenStatRowIndex(2, 4)] = -1;
        stored.HiddenStatRows[PlayerRecord::HiddenStatRowIndex(0, 1)] = -1;
        ASSERT_TRUE(SavePlayer(second.services.Players, stored, 2).Ok);
    }
    ASSERT_TRUE(second.Start([](frmwho& who) { Click(who, "cmdPlay"); }).Continue);
    const auto& grids = frmtableProbe::Peeks(second.table).GN;
    EXPECT_TRUE(grids[2]->isRowHidden(3));
    EXPECT_FALSE(grids[2]->isRowHidden(0));
    EXPECT_TRUE(grids[0]->isRowHidden(0));
    EXPECT_FALSE(grids[0]->isRowHidden(3));
    EXPECT_EQ(second.game.Table.Bankroll, Money::FromWhole(1375));
    EXPECT_EQ(second.game.Start.Casino.CasinoName, casino);
    EXPECT_EQ(LogCount("loguser = 2 AND logbj = 'C'"), 2);
}

// A start with "Always start new session on program entry" begins a session without asking: the
// money is the starting money unless the trip keeps it; a start in a tournament seats its players
// with their buy-in.
TEST_F(StartupTest, TheStartBeginsASessionOrSeatsTheTournamentAsThePlayerAsks) {
    {
        StartRun first(m_data, m_lock);
        ASSERT_TRUE(first.StartNewUser(QStringLiteral("Alice")));
        LogRow hand;
        hand.loguser = 2;
        hand.logbj = 'N';
        hand.logsession = first.game.Player().SessionCounter;
        hand.currentmoney = DoubledMoney(Money::FromWhole(1375));
        ASSERT_TRUE(first.services.Log.AppendRow(hand));
    }
    const struct {
        bool NewSession, KeepForTrip, Tournament;
        int Bankroll;  // whole dollars; -1 the buy-in
        int NewSessions;
    } cases[] = {{false, false, false, 1375, 0},
                 {true, false, false, 500, 1},
                 {true, true, false, 1375, 1},
                 {false, false, true, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.NewSession << c.KeepForTrip << c.Tournament);
        StartRun run(m_data, m_lock);
        PlayerRecord stored;
        ASSERT_TRUE(run.services.Players.ReadPlayer(2, stored).Ok);
        stored.NewSessionOnStart = c.NewSession ? -1 : 0;
        stored.KeepBankrollFlags.Trip = c.KeepForTrip ? -1 : 0;
        stored.StartingMoney = Money::FromWhole(500);
        stored.TournamentMode = c.Tournament ? 1 : 2;
        stored.TournamentRound = 0;
        stored.TournamentSettings.BuyIn = 300;
        ASSERT_TRUE(SavePlayer(run.services.Players, stored, 2).Ok);
        ASSERT_TRUE(run.Start([](frmwho& who) { Click(who, "cmdPlay"); }).Continue);
        const Money expected = Money::FromWhole(c.Bankroll < 0 ? 300 : c.Bankroll);
        EXPECT_EQ(run.game.Table.Bankroll, expected);
        EXPECT_EQ(run.game.Player().SessionCounter, stored.SessionCounter + c.NewSessions);
        if (c.Tournament) {
            EXPECT_EQ(run.game.Table.UserSpots.First, 24);
            EXPECT_EQ(run.game.Table.SeatBankrolls[3], expected);
        }
    }
}

// A screen under 1025 pixels switches option 162 on for a new player and maximises the table at
// the largest size the screen allows.
TEST_F(StartupTest, ASmallScreenMaximisesTheTable) {
    StartRun run(m_data, m_lock, [](ProgramChoices& choices) { choices.Start.Setup.ScreenWidth = 1024; });
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    EXPECT_TRUE(GetOption(run.game.Player(), 162));
    ASSERT_EQ(run.game.Player().SizeClass, run.game.Start.MaxSizeClass);
    EXPECT_TRUE(run.table.windowState() & Qt::WindowMaximized);
}

// Held chips stretch the table's waits, and option 139 draws the computer players' pace anew
// after every Delay.
TEST_F(StartupTest, TheTablesWaitsSeeHeldChipsAndRedrawThePlayersPace) {
    StartRun run(m_data, m_lock);
    auto& waits = static_cast<ImmediateWaits&>(*run.services.TableWaits);
    run.game.Table.DragState = DragStates::ChipsHeld;
    waits.PausableWait(1);
    run.game.Table.DragState = DragStates::Idle;
    waits.AnimationDelay(1);
    ASSERT_EQ(waits.Calls().size(), 2u);
    EXPECT_TRUE(waits.Calls()[0].ChipsHeld);
    EXPECT_FALSE(waits.Calls()[1].ChipsHeld);

    TableRunState& pace = run.game.Start.Run;
    pace.DealerDelay = 1.0F;
    pace.PlayerDelay = 0.0F;
    waits.Delay(0);
    EXPECT_EQ(pace.PlayerDelay, 0.0F);  // option 139 off
    SetOption(run.game.Player(), 139, true);
    run.game.Random.Seed(7);
    waits.Delay(0);
    const float first = pace.PlayerDelay;
    EXPECT_GE(first, 0.2F);
    EXPECT_LT(first, 3.4F);
    waits.Delay(0);
    EXPECT_NE(pace.PlayerDelay, first);
}

// The program's notices go through the notice box's repeat rule, not straight to the box: a
// drills-only start without a player says so through it, and a notice asked for twice at once
// shows once.
TEST_F(StartupTest, NoticesGoThroughTheNoticeBoxsRepeatRule) {
    StartRun run(m_data, m_lock, [](ProgramChoices& choices) { choices.Start.DrillsOnly = true; });
    EXPECT_FALSE(run.Start([](frmwho& who) { Click(who, "cmdCancel"); }).Continue);
    const auto& boxes = run.services.Messages.ShownBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, QStringLiteral("Message"));
    EXPECT_EQ(boxes.back().text, run.services.Notices.MessageText());
    const std::size_t shown = boxes.size();
    run.services.Notices.ShowMessage(QStringLiteral("Stats reset"));
    run.services.Notices.ShowMessage(QStringLiteral("Stats reset"));
    EXPECT_EQ(boxes.size(), shown + 1);
}

TEST_F(StartupTest, TheCurrentShuffleIsReadWhateverTheLetterCaseOfItsFile) {
    std::int16_t shuffle = 0;
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Carol")); }).Continue);
        // A new data folder holds the starter shuffles: the standard one is read.
        ASSERT_TRUE(run.game.CurrentShuffle.has_value());
        EXPECT_EQ(run.game.CurrentShuffle->Type(1), 'Z');
        shuffle = run.game.Player().ShuffleNumber;
    }
    {
        std::filesystem::remove(m_data / ("USH" + std::to_string(shuffle) + ".dat"));
        std::ofstream out(m_data / ("USH" + std::to_string(shuffle) + ".DAT"), std::ios::binary);
        out.write("\x07\x08\x09", 3);
    }
    StartRun second(m_data, m_lock);
    ASSERT_TRUE(second.Start([](frmwho& who) { Click(who, "cmdPlay"); }).Continue);
    ASSERT_TRUE(second.game.CurrentShuffle.has_value());
    const FixedText<80>& text = second.game.CurrentShuffle->LegacyText;
    EXPECT_EQ(text.At(0), '\x07');
    EXPECT_EQ(text.At(2), '\x09');
    EXPECT_EQ(text.At(3), '\0');
}

TEST_F(StartupTest, ASecondInstanceEndsQuietlyWhileTheFirstHoldsTheLock) {
    SingleInstance first(QString::fromStdString(m_lock.string()));
    ASSERT_EQ(first.Acquire(), SingleInstance::Result::Acquired);
    StartRun run(m_data, m_lock);
    const Startup::Outcome outcome = run.Start([](frmwho& who) { Click(who, "cmdCancel"); });
    EXPECT_FALSE(outcome.Continue);
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_FALSE(run.setupShown);
    EXPECT_TRUE(run.services.Messages.ShownBoxes().empty());
    EXPECT_FALSE(run.table.isVisible());
}

// A person clicks into the name box that still shows its prompt and types: the name replaces the
// prompt wherever the click put the cursor.
TEST_F(StartupTest, ATypedNameReplacesTheNameBoxsPrompt) {
    test::WholeProgram run(m_data, m_lock);
    const std::vector<QPoint> clicks = {{4, 0}, {0, 0}, {-4, 0}};
    std::vector<QString> typed;
    const Startup::Outcome outcome = run.Start([&](frmwho& who) {
        auto* names = Child<QLineEdit>(who, "optNames");
        for (const QPoint& at : clicks) {
            names->setText(QString::fromLatin1(kTypeNameHere));
            const QRect box = names->rect();
            const QPoint point = at.x() > 0   ? QPoint(at.x(), box.center().y())
                                 : at.x() < 0 ? QPoint(box.right() + at.x(), box.center().y())
                                              : box.center();
            test::SystemInput::Click(*names, point);
            test::SystemInput::Type(QStringLiteral("Rounder"));
            test::SystemInput::Settle(50);
            typed.push_back(names->text());
        }
        // Once a name is typed the box edits as any other: nothing is cleared.
        test::SystemInput::TapKey(Qt::Key_Backspace);
        test::SystemInput::Type(QStringLiteral("s"));
        test::SystemInput::Settle(50);
        typed.push_back(names->text());
        Click(who, "cmdCancel");
    });
    EXPECT_FALSE(outcome.Continue);
    EXPECT_EQ(typed, (std::vector<QString>{QStringLiteral("Rounder"), QStringLiteral("Rounder"),
                                           QStringLiteral("Rounder"), QStringLiteral("Roundes")}));
}

TEST_F(StartupTest, RemoveAndResetInUserSetupAndExitEndsTheProgram) {
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    }
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Bob")); }).Continue);
    }
    StartRun run(m_data, m_lock);
    run.services.Messages.SetNextAnswer(MessageBox::Answer::Yes);
    int listed = -1;
    int pageAfterReset = -1;
    const Startup::Outcome outcome = run.Start([&](frmwho& who) {
        TypeName(who, QStringLiteral("Bob"));
        Click(who, "cmdRemove");
        listed = Child<QListWidget>(who, "optNamesList")->count();
        TypeName(who, QStringLiteral("Alice"));
        Click(who, "cmdReset");
        pageAfterReset = who.CurrentPage();
        Click(who, "cmdCancel");
    });
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(pageAfterReset, 2);
    EXPECT_FALSE(outcome.Continue);
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_FALSE(run.table.isVisible());
    EXPECT_FALSE(run.services.Players.IsOpen());
    EXPECT_FALSE(run.services.Players.FindPlayer("Bob"));
}

TEST_F(StartupTest, ARebuildPutsTheBetsBackWithoutSavingThePlayer) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    TableModel& model = run.game.Table;
    const int user = model.UserSpots.First;
    ASSERT_GT(user, 0);
    // The betting phase seats the computer players; one sits here already.
    int computer = 0;
    for (int hand = 6; hand < 48 && computer == 0; hand += 6)
        if (SeatOfHand(hand) != SeatOfHand(user) && SeatOfHand(hand) != SeatOfHand(model.UserSpots.Second))
            computer = hand;
    ASSERT_GT(computer, 0);
    model.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Computer;
    const Money bankroll = model.Bankroll;
    const int seat = SeatOfHand(computer);
    const Money seatMoney = model.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
    model.Bets(2, user) = Money::FromWhole(25);
    model.Bets(3, user) = Money::FromWhole(25);
    model.Bets(2, computer) = Money::FromWhole(10);
    PlayerRecord before;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), before).Ok);
    run.game.Player().Players = 1;  // a change in memory that a rebuild must not write

    std::int16_t format = run.game.Player().TableFormat;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    EXPECT_EQ(model.Bankroll, bankroll + Money::FromWhole(50));
    EXPECT_EQ(model.SeatBankrolls[static_cast<std::size_t>(seat - 1)], seatMoney + Money::FromWhole(10));
    EXPECT_EQ(model.Bets(2, user), Money());
    PlayerRecord after;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), after).Ok);
    EXPECT_EQ(after.Players, before.Players);
}

TEST_F(StartupTest, FormatSixIsMultipleActionOnTheSevenSeatTable) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    SetOption(run.game.Player(), 184, false);
    std::int16_t format = 6;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    EXPECT_EQ(format, 3);
    EXPECT_TRUE(GetOption(run.game.Player(), 38));
    EXPECT_EQ(run.game.Layout.SeatCount, 7);
    format = 1;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    EXPECT_FALSE(GetOption(run.game.Player(), 38));
    EXPECT_EQ(run.game.Layout.DealerSide, 1);
    bool tournament = false;
    format = 7;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table, {[&] { tournament = true; }}), "");
    EXPECT_TRUE(tournament);
}

// The deal control shows the cut card when the dealing reaches it; until then, its glyph.
TEST_F(StartupTest, CrossingTheCutCardShowsItOnTheDealControl) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    PlayerRecord& player = run.game.Player();
    SetOption(player, 184, false);
    SetOption(player, 141, false);
    player.SizeClass = 1;
    const QRgb cutColor = qRgb(player.CutLineColor & 0xFF, (player.CutLineColor >> 8) & 0xFF,
                               (player.CutLineColor >> 16) & 0xFF);
    // The middle of the cut card's place at size class 1, by dealer side.
    const struct {
        std::int16_t Format;
        QPoint Mark;
    } cases[] = {{0, {8, 18}}, {1, {190, 17}}, {2, {8, 18}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        std::int16_t format = c.Format;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        ASSERT_EQ(run.game.Layout.SizeClass, 1);
        const QImage& bar = run.services.Surfaces.cmdcont;
        EXPECT_NE(bar.pixel(c.Mark), cutColor);
        ShoeCounts counts;
        counts.DecksInPlay = 6;
        counts.ShoePenetration = 75;
        counts.CardsDealt = 234;
        counts.CutCardArmed = true;
        FillShoe(run.services.Surfaces, run.services.Shoe, counts, run.services.DataPictures,
                 run.services.ProgramPictures);
        EXPECT_EQ(bar.pixel(c.Mark), cutColor);
    }
}

// The cut card shown on the felt lies past the seats at the dealer's right on a table with the dealer
// at the top; on the Head-On table, whose seats fill that corner, at its own place under the top
// left.
TEST_F(StartupTest, TheHeadOnCutCardLiesAtItsOwnPlace) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    PlayerRecord& player = run.game.Player();
    SetOption(player, 184, false);
    SetOption(player, 150, true);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    ASSERT_EQ(run.game.Layout.DealerSide, 0);
    const Size16 card = run.game.Layout.CardSize;
    TableSurfaces& surfaces = run.services.Surfaces;
    surfaces.SeatBoxes.EmptyAll();
    run.table.ViewAdapter().ShowCutCard();
    EXPECT_EQ(surfaces.SeatBoxes.Box(8), (DrawRect{144, card.Height + 10, card.Width, card.Height}));
}

// On its way the cut card shows on the visible table only, a number of quarter card widths short of
// its place: to the right of it with the dealer at the top, above it with the dealer at a side. Laid
// at its place, its last frame is gone.
TEST_F(StartupTest, TheCutCardSlidesToItsPlaceOnTheVisibleTable) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    SetOption(run.game.Player(), 184, false);
    for (const std::int16_t side : {0, 1}) {
        SCOPED_TRACE(side);
        std::int16_t format = side;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        ASSERT_EQ(run.game.Layout.DealerSide, side);
        TableSurfaces& surfaces = run.services.Surfaces;
        frmtableView& view = run.table.ViewAdapter();
        surfaces.SeatBoxes.EmptyAll();
        const QImage felt = surfaces.theback.copy();
        const int shift = 9 * run.game.Layout.CardSize.Width / 4;
        const std::vector<int> slide = CutCardSlide(side);
        ASSERT_EQ(view.CutCardFrames(), static_cast<int>(slide.size()));
        view.SlideCutCard(static_cast<int>(std::find(slide.begin(), slide.end(), 9) - slide.begin()));
        const QRect frame = view.CutCardFrame();
        ASSERT_FALSE(frame.isEmpty());
        EXPECT_EQ(surfaces.frmtableX.pixel(frame.center()), qRgb(255, 0, 0));
        EXPECT_EQ(surfaces.theback, felt) << "the back buffer took a frame";
        view.ShowCutCard();
        const DrawRect place = surfaces.SeatBoxes.Box(8);
        const QRect rest(place.X, place.Y, place.W, place.H);
        EXPECT_EQ(frame.topLeft(),
                  side == 0 ? rest.topLeft() + QPoint(shift, 0) : rest.topLeft() - QPoint(0, shift));
        EXPECT_TRUE(view.CutCardFrame().isEmpty());
        EXPECT_EQ(surfaces.frmtableX.pixel(rest.center()), qRgb(255, 0, 0));
        ASSERT_FALSE(frame.intersects(rest));
        EXPECT_EQ(surfaces.frmtableX.copy(frame), surfaces.theback.copy(frame)) << "the last frame stayed";
    }
}

// The cut card shown on the felt lies past the last place of the seat at the dealer's right: the
// hand split off there starts under it, and its place takes the cut card off, the felt back.
TEST_F(StartupTest, ASplitHandLaidOverTheCutCardTakesItOff) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    SetOption(run.game.Player(), 184, false);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    ASSERT_EQ(run.game.Layout.DealerSide, 0);
    TableSurfaces& surfaces = run.services.Surfaces;
    surfaces.SeatBoxes.EmptyAll();
    const QImage felt = surfaces.theback.copy();
    run.table.ViewAdapter().ShowCutCard();
    ASSERT_FALSE(surfaces.SeatBoxes.IsEmpty(8));
    const DrawRect box = surfaces.SeatBoxes.Box(8);
    const QRect area(box.X, box.Y, box.W, box.H);
    ASSERT_NE(surfaces.theback.copy(area), felt.copy(area));
    const int splitHand = (run.game.Layout.SeatCount - 2) * 6 + 1;
    run.table.ViewAdapter().EraseCutCardUnder(splitHand * 10);
    EXPECT_TRUE(surfaces.SeatBoxes.IsEmpty(8));
    EXPECT_EQ(surfaces.theback.copy(area), felt.copy(area));
}

// The split hand at the seat on the dealer's right lies where the cut card was laid out: taking
// the hand off takes the whole cut card off, not just the part under its places.
TEST_F(StartupTest, TakingOffASplitHandOverTheCutCardTakesItOff) {
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    SetOption(run.game.Player(), 184, false);
    std::int16_t format = 0;
    ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
    ASSERT_EQ(run.game.Layout.DealerSide, 0);
    run.program.Round().RefreshSettings();
    RoundContext& c = run.program.Round().Context();
    TableModel& t = run.game.Table;
    TableSurfaces& surfaces = run.services.Surfaces;
    surfaces.SeatBoxes.EmptyAll();
    const QImage felt = surfaces.theback.copy();
    const int seat = run.game.Layout.SeatCount - 2;
    const int splitHand = seat * 6 + 1;
    t.SeatSplitCount[static_cast<std::size_t>(seat)] = 1;
    for (const int slot : {seat * 60, seat * 60 + 1, splitHand * 10, splitHand * 10 + 1}) {
        const auto at = static_cast<std::size_t>(slot);
        t.HandCardValues[at] = 8;
        t.HandCardCodes[at] = 8;
        t.CardFaceUp[at] = 1;
        c.View.DrawCard(slot, 8, true, CardAnimation::None);
    }
    c.View.ShowCutCard();
    ASSERT_FALSE(surfaces.SeatBoxes.IsEmpty(8));
    const DrawRect box = surfaces.SeatBoxes.Box(8);
    const QRect area(box.X, box.Y, box.W, box.H);
    // The pixels of the cut card's box that are not the felt's.
    const auto notFelt = [&](const QImage& picture) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += picture.pixel(x, y) != felt.pixel(x, y) ? 1 : 0;
        return n;
    };
    ASSERT_GT(notFelt(surfaces.theback), 0);
    RemoveHandCards(c, splitHand);
    EXPECT_TRUE(surfaces.SeatBoxes.IsEmpty(8));
    EXPECT_EQ(notFelt(surfaces.theback), 0);
    EXPECT_EQ(notFelt(surfaces.frmtableX), 0);
    // The seat's first hand stays on the table.
    const Point16 first = run.game.Layout.CardPos(seat * 60);
    const QRect firstCard(first.X, first.Y, run.game.Layout.CardSize.Width, run.game.Layout.CardSize.Height);
    EXPECT_NE(surfaces.theback.copy(firstCard), felt.copy(firstCard));
}

// Every table format at every size it allows, built on a started player the way the player sees
// it: the pictures go to OVANTA_TEST_OUTPUT/tables for looking at.
TEST_F(StartupTest, EveryTableFormatShowsItsShoeTrayAndControlBarAtEverySize) {
    struct Look {
        const char* Name;
        std::int16_t Format;
        int Option;  // 0: none
    };
    static constexpr Look kLooks[] = {
        {"top-six", 0, 0},    {"left-six", 1, 0},     {"right-six", 2, 0},       {"top-seven", 3, 0},
        {"left-seven", 4, 0}, {"right-seven", 5, 0},  {"multiple-action", 6, 0}, {"tournament", 7, 0},
        {"head-on", 0, 150},  {"ultra-real", 0, 184},
    };
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    // Activated once as a new player's table is: the Quick Start Wizard it opens is closed.
    run.Activate();
    PlayerRecord& player = run.game.Player();
    const PlayerRecord started = player;
    const TableControls& controls = frmtableProbe::Controls(run.table);
    for (const Look& look : kLooks) {
        for (int sizeClass = 0; sizeClass <= 3; ++sizeClass) {
            SCOPED_TRACE(::testing::Message() << look.Name << " class " << sizeClass);
            player = started;
            SetOption(player, 184, false);
            if (look.Option != 0) SetOption(player, look.Option, true);
            player.SizeClass = static_cast<std::int16_t>(sizeClass);
            std::int16_t format = look.Format;
            const TableFormatHooks tournament{[&] {
                player.TournamentMode = 0;
                player.TournamentPlayers = 6;
                std::int16_t ordinary = 3;
                ASSERT_EQ(SwitchTableFormat(ordinary, run.game, run.services, run.table), "");
            }};
            ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table, tournament), "");
            // A size the table does not allow is built at one it does; that one is saved once.
            if (run.game.Layout.SizeClass != sizeClass) continue;
            const QImage& bar = run.services.Surfaces.cmdcont;
            EXPECT_EQ(bar.size(), controls.cmdcont->size());
            EXPECT_EQ(&controls.cmdcont->Picture(), &bar);
            EXPECT_GT(bar.pixelColor(bar.width() / 2, bar.height() / 2).value(), 0);
            EXPECT_FALSE(controls.cmdmarker->isVisible());
            EXPECT_TRUE(controls.cmdlimit->text().contains(QStringLiteral("Limit")));
            for (QWidget* control :
                 {static_cast<QWidget*>(controls.cmdcont), static_cast<QWidget*>(controls.pnlerr),
                  static_cast<QWidget*>(controls.statbox)})
                EXPECT_TRUE(run.table.frmtableX().rect().contains(control->geometry()))
                    << control->objectName().toStdString();
            // The Head-On table shows its drawn tray in its panel; no other table does.
            const bool headOn = look.Option == 150;
            EXPECT_EQ(controls.picBox->isVisible(), headOn);
            EXPECT_EQ(controls.destpic->isVisible(), headOn);
            if (headOn) {
                EXPECT_FALSE(run.services.Shoe.Real.set9n.isNull());
                EXPECT_EQ(controls.destpic->size(), QSize(293, run.services.Shoe.Real.Layout.PictureHeight));
                EXPECT_EQ(controls.destpic->Picture().size(), controls.destpic->size());
            }
            DrawBankroll(run.services.Surfaces, run.services.Chips, run.game.Table.Bankroll,
                         run.game.Table.TableMinimum, -1, 0);
            QApplication::processEvents();
            test::SaveScreenshot(run.table,
                                 QStringLiteral("tables/%1-%2").arg(QLatin1String(look.Name)).arg(sizeClass));
        }
    }
}

// What a damaged names.dat leaves: a dated copy beside it, a message naming it, and User Setup
// still up for another choice.
TEST_F(StartupTest, ADamagedPlayerFileIsKeptAsideAndUserSetupStaysUp) {
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Alice")); }).Continue);
    }
    const std::filesystem::path names = ResolveFileNoCase(m_data, PlayerFile::kFileName);
    std::vector<char> sound(std::filesystem::file_size(names));
    std::ifstream(names, std::ios::binary).read(sound.data(), static_cast<std::streamsize>(sound.size()));
    std::vector<char> random(2 * PlayerRecord::kSize + 333);
    std::mt19937 rng(11);
    for (char& b : random)
        b = static_cast<char>(rng());
    // Alice's record cut off after its first 4096 bytes by an older version's save, the rest of the
    // slot holding bytes of no record of ours.
    std::vector<char> torn = sound;
    for (std::size_t i = PlayerRecord::kSize + 4096; i < 2 * PlayerRecord::kSize; ++i)
        torn[i] = static_cast<char>(rng());
    std::vector<char> outOfRange = sound;
    outOfRange[PlayerRecord::kSize + 452] = 42;  // Alice's TableFormat, int16 little-endian
    outOfRange[PlayerRecord::kSize + 453] = 0;
    struct Case {
        const char* what;
        std::vector<char> bytes;
        bool damagedAtOpen;
        bool nameReadable;
    };
    const Case cases[] = {
        {"truncated", std::vector<char>(sound.begin(), sound.end() - 500), true, false},
        {"shorter than one record", std::vector<char>(sound.begin(), sound.begin() + 1000), true, false},
        {"random", random, true, false},
        {"torn", torn, true, false},
        {"table format out of range", outOfRange, false, true},
        // Alice's whole record gone: only the header, naming her as the player started last, tells.
        {"cut at a record's end", std::vector<char>(sound.begin(), sound.begin() + PlayerRecord::kSize), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with("names.dat.damaged-"))
                std::filesystem::remove(entry.path());
        std::ofstream(names, std::ios::binary | std::ios::trunc)
            .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        StartRun run(m_data, m_lock);
        EXPECT_EQ(run.services.Players.DamagedCopy().empty(), !c.damagedAtOpen);
        if (c.damagedAtOpen) {
            const std::string copyName = run.services.Players.DamagedCopy().filename().string();
            EXPECT_NE(run.services.Players.Warning().find(copyName), std::string::npos);
            // Told in a message box before User Setup shows, the copy the file as it was.
            const auto& shown = run.services.Messages.ShownBoxes();
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& box) {
                return box.text.contains(QString::fromStdString(copyName));
            }));
            std::ifstream kept(run.services.Players.DamagedCopy(), std::ios::binary);
            EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(kept), {}), c.bytes);
        }
        int pageAfterPlay = -1;
        std::filesystem::path copy;
        const Startup::Outcome outcome = run.Start([&](frmwho& who) {
            // Never taken for a new file: no first-use text; Play, Reset and Remove offered only
            // when a name could be read.
            EXPECT_EQ(Child<QLabel>(who, "text1_3")->text(),
                      QString::fromLatin1(UserSetupModel::kInstructions));
            const bool listed = Child<QListWidget>(who, "optNamesList")->count() > 0;
            EXPECT_EQ(listed, c.nameReadable);
            for (const char* command : {"cmdPlay", "cmdReset", "cmdRemove"})
                EXPECT_EQ(Child<QPushButton>(who, command)->isEnabled(), listed) << command;
            // The damage is told once, by the start, not again by User Setup.
            if (c.damagedAtOpen) {
                const QString copyName =
                    QString::fromStdString(run.services.Players.DamagedCopy().filename().string());
                const auto& shown = run.services.Messages.ShownBoxes();
                EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                        [&](const auto& box) { return box.text.contains(copyName); }),
                          1);
            }
            TypeName(who, QStringLiteral("Alice"));
            Click(who, "cmdPlay");
            pageAfterPlay = who.CurrentPage();
            copy = run.services.Players.DamagedCopy();
            who.reject();
        });
        EXPECT_FALSE(outcome.Continue);
        EXPECT_EQ(pageAfterPlay, 1);  // still choosing a player
        ASSERT_FALSE(copy.empty());
        EXPECT_TRUE(std::filesystem::exists(copy));
        EXPECT_TRUE(copy.filename().string().starts_with("names.dat.damaged-"));
        if (!c.damagedAtOpen) {
            const auto& shown = run.services.Messages.ShownBoxes();
            ASSERT_FALSE(shown.empty());
            const QString text = shown.back().text;
            EXPECT_TRUE(text.contains(QStringLiteral("TableFormat"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromStdString(copy.filename().string())))
                << text.toStdString();
        }
    }
}

// A names.dat grown past what its format can hold is kept aside unread, and its player still plays.
TEST_F(StartupTest, APlayerFileTooLargeStillListsItsPlayer) {
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QStringLiteral("Alice")));
    }
    const std::filesystem::path names = ResolveFileNoCase(m_data, PlayerFile::kFileName);
    const std::uintmax_t sound = std::filesystem::file_size(names);
    std::filesystem::resize_file(names, std::uintmax_t{2} << 30);  // sparse: nothing more is written
    StartRun run(m_data, m_lock);
    const std::filesystem::path copy = run.services.Players.DamagedCopy();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(std::filesystem::file_size(copy), std::uintmax_t{2} << 30);
    EXPECT_EQ(std::filesystem::file_size(names), sound);
    const auto& shown = run.services.Messages.ShownBoxes();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(copy.filename().string())))
        << shown[0].text.toStdString();
    QStringList listed;
    const Startup::Outcome outcome = run.Start([&](frmwho& who) {
        const auto* list = Child<QListWidget>(who, "optNamesList");
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        Click(who, "cmdPlay");
    });
    EXPECT_EQ(listed, QStringList{QStringLiteral("Alice")});
    ASSERT_TRUE(outcome.Continue);
    run.Activate();
    EXPECT_TRUE(run.game.Table.GameStarted);
    EXPECT_EQ(run.game.Player().PlayerName.Trimmed(), "Alice");
}

// Damaged files a player's start reads (custom bonuses, error tables, the playing strategy with a
// flipped version byte): each is kept as a dated copy, byte for byte, and told in a message box
// naming the copy; the player still reaches the table and the strategy is not upgraded over.
TEST_F(StartupTest, DamagedFilesOfAPlayersStartAreKeptAsideAndTold) {
    std::int16_t strategy = 0;
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QStringLiteral("Alice")));
        strategy = run.game.Player().PlayStrategyNumber;
    }
    const auto readAll = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const auto writeAll = [](const std::filesystem::path& file, const std::vector<char>& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    std::mt19937 rng(57);
    // Player 2's record of each companion file made random bytes; record 1 stays.
    const auto randomSecond = [&](const char* name, std::size_t length) {
        const std::filesystem::path file = ResolveFileNoCase(m_data, name);
        std::vector<char> bytes = readAll(file);
        bytes.resize(2 * length);
        for (std::size_t i = length; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(rng());
        writeAll(file, bytes);
        return bytes;
    };
    const std::vector<char> bonuses = randomSecond("bonuses.dat", BonusRecord::kSize);
    const std::vector<char> errors = randomSecond("errs.dat", ErrorTablesRecord::kSize);
    const std::filesystem::path usp = PlayStrategyPath(m_data, strategy);
    ASSERT_TRUE(std::filesystem::exists(usp)) << usp;
    std::vector<char> flipped = readAll(usp);
    ASSERT_EQ(flipped.size(), PlayStrategyRecord::kSize);
    ASSERT_EQ(flipped[13736], 3);  // a version-3 record
    flipped[13736] ^= 2;           // now claims version 1: its tags would be multiplied by 10
    writeAll(usp, flipped);

    StartRun run(m_data, m_lock);
    {
        PlayerRecord stored;
        ASSERT_TRUE(run.services.Players.ReadPlayer(2, stored).Ok);
        stored.ErrorTablesSetting = 1;  // the start reads the error tables
        ASSERT_TRUE(SavePlayer(run.services.Players, stored, 2).Ok);
    }
    EXPECT_TRUE(run.Start([](frmwho& who) { Click(who, "cmdPlay"); }).Continue);
    EXPECT_EQ(readAll(usp), flipped);
    const auto& shown = run.services.Messages.ShownBoxes();
    const std::string strategyName = usp.filename().string();
    const std::pair<std::string, const std::vector<char>*> damaged[] = {
        {"bonuses.dat", &bonuses}, {"errs.dat", &errors}, {strategyName, &flipped}};
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        std::filesystem::path copy;
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with(name + ".damaged-")) copy = entry.path();
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(readAll(copy), *bytes);
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& box) {
            return box.text.contains(QString::fromStdString(copy.filename().string()));
        }));
    }
}

// A casino data base that is a folder, too large for its format, or cut inside a record: User
// Setup still comes up and a message says so, naming the copy kept (or the file moved aside
// unread when too large).
TEST_F(StartupTest, ADamagedCasinoDataBaseIsToldAtUserSetup) {
    const std::filesystem::path casinos = m_data / kCasinoFileDefault;
    const struct {
        const char* what;
        const char* says;
    } cases[] = {{"folder", "folder"}, {"oversized", "too large"}, {"cut", "damaged record"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        std::filesystem::remove_all(casinos, ec);
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with(std::string(kCasinoFileDefault) + ".damaged-"))
                std::filesystem::remove(entry.path());
        std::vector<char> bytes(CasinoRecord::kSize * 3 / 2, 'x');
        if (std::string(c.what) == "folder") {
            std::filesystem::create_directory(casinos);
        } else {
            std::ofstream(casinos, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (std::string(c.what) == "oversized")  // sparse, past 32,767 records
                std::filesystem::resize_file(casinos, std::uint64_t{3} << 30);
        }
        StartRun run(m_data, m_lock);
        bool setupShown = false;
        run.Start([&](frmwho& who) {
            setupShown = who.isVisible();
            who.reject();
        });
        EXPECT_TRUE(setupShown);
        const auto& shown = run.services.Messages.ShownBoxes();
        ASSERT_FALSE(shown.empty());
        const QString text = shown.front().text;
        EXPECT_TRUE(text.contains(QString::fromLatin1(kCasinoFileDefault))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.says))) << text.toStdString();
        if (std::string(c.what) == "folder") {
            EXPECT_TRUE(std::filesystem::is_directory(casinos));
            continue;
        }
        std::filesystem::path copy;
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with(std::string(kCasinoFileDefault) + ".damaged-"))
                copy = entry.path();
        ASSERT_FALSE(copy.empty());
        EXPECT_TRUE(text.contains(QString::fromStdString(copy.filename().string()))) << text.toStdString();
        std::ifstream kept(copy, std::ios::binary);
        std::vector<char> head(bytes.size());
        kept.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, bytes);
        EXPECT_EQ(std::filesystem::file_size(copy),
                  std::string(c.what) == "oversized" ? std::uint64_t{3} << 30 : bytes.size());
    }
    std::error_code ec;
    std::filesystem::remove_all(casinos, ec);
}

// A log data base of random bytes: the player goes back to User Setup, plays without logging, or
// keeps the damaged file aside and starts a new log; the last two reach the table. An empty one is
// a lost log too, not a new one: the money would start over.
TEST_F(StartupTest, ADamagedLogDataBaseStillLetsThePlayerPlay) {
    // The player leaves with $1,234: her money must not hang on the Log being readable.
    const Money held = Money::FromWhole(1234);
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QStringLiteral("Alice")));
        run.Activate();
        run.game.Table.Bankroll = held;
        test::SystemInput::CloseRequest(run.table);
        ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.table.isVisible(); }, 30000));
    }
    const std::filesystem::path log = m_data / "logo.mdb";
    std::vector<char> damaged(4096);
    std::mt19937 rng(57);
    for (char& b : damaged)
        b = static_cast<char>(rng());
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const auto keptCopies = [&] {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(m_data)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("logo.mdb.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                kept.push_back(entry.path());
        }
        return kept;
    };
    const std::vector<char> empty;
    struct Case {
        const char* what;
        std::vector<MessageBox::Answer> answers;
        bool table;
        bool newLog;
        const std::vector<char>& bytes;
    };
    using A = MessageBox::Answer;
    const Case cases[] = {
        {"back to User Setup", {A::No, A::No}, false, false, damaged},
        {"without logging", {A::No, A::Yes}, true, false, damaged},
        {"a new log", {A::Yes}, true, true, damaged},
        {"an empty file, a new log", {A::Yes}, true, true, empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* side : {"logo.mdb-wal", "logo.mdb-shm"})
            std::filesystem::remove(m_data / side);
        for (const auto& copy : keptCopies())
            std::filesystem::remove(copy);
        std::ofstream(log, std::ios::binary | std::ios::trunc)
            .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        StartRun run(m_data, m_lock);
        for (const A answer : c.answers)
            run.services.Messages.SetNextAnswer(answer);
        const Startup::Outcome outcome = run.Start([&](frmwho& who) {
            TypeName(who, QStringLiteral("Alice"));
            Click(who, "cmdPlay");
            if (!c.table) who.reject();
        });
        EXPECT_EQ(outcome.Continue, c.table);
        EXPECT_EQ(run.services.Messages.PendingAnswers(), 0U);
        const auto& shown = run.services.Messages.ShownBoxes();
        ASSERT_FALSE(shown.empty());
        const auto asked = std::find_if(shown.begin(), shown.end(), [](const MessageBox::Shown& box) {
            return box.text.contains(QStringLiteral("The log data base could not be opened"));
        });
        ASSERT_NE(asked, shown.end());
        EXPECT_TRUE(asked->text.contains(QStringLiteral("start a new, empty log")))
            << asked->text.toStdString();
        if (c.table) {
            run.Activate();
            EXPECT_TRUE(run.game.Table.GameStarted);
            EXPECT_EQ(run.game.Table.Bankroll, held);
            EXPECT_EQ(test::TableShowsModel(run.game, run.services, test::CleanFelt(run.services.Surfaces)),
                      "");
            for (const MessageBox::Shown& box : run.services.Messages.ShownBoxes())
                EXPECT_FALSE(box.text.contains(QStringLiteral("could not be written")))
                    << box.text.toStdString();
        }
        const auto kept = keptCopies();
        if (!c.newLog) {
            EXPECT_EQ(read(log), c.bytes);
            EXPECT_TRUE(kept.empty());
            continue;
        }
        ASSERT_EQ(kept.size(), 1U);
        EXPECT_EQ(read(kept[0]), c.bytes);
        const QString keptName = QString::fromStdString(kept[0].filename().string());
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const MessageBox::Shown& box) { return box.text.contains(keptName); }));
        EXPECT_GT(LogCount("1=1"), 0);                  // the new session's rows
        EXPECT_GT(LogCount("currentmoney = 2468"), 0);  // the new log starts from her money
    }
}

// Players lost from names.dat while their other files are there (the file emptied, gone, or cut at
// a record's end or inside one): told in one message box that names each lost player once and the
// copy kept, never taken for a first use, and their numbers stay taken, so that a new player does
// not get their statistics, errors and Log.
TEST_F(StartupTest, APlayerFileThatLostPlayersIsToldKeptAndTheirNumbersStayTaken) {
    // Alice, Bob and Carol, players 2 to 4; Carol is the player started last.
    for (const char* name : {"Alice", "Bob", "Carol"}) {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QString::fromLatin1(name)));
    }
    const std::filesystem::path snapshot = m_folder / "snapshot";
    std::filesystem::copy(m_data, snapshot, std::filesystem::copy_options::recursive);
    const std::filesystem::path names = ResolveFileNoCase(m_data, PlayerFile::kFileName);
    std::vector<char> sound(std::filesystem::file_size(names));
    std::ifstream(names, std::ios::binary).read(sound.data(), static_cast<std::streamsize>(sound.size()));
    ASSERT_EQ(sound.size(), 4 * PlayerRecord::kSize);
    const struct {
        const char* what;
        std::optional<std::vector<char>> bytes;  // none: the file is gone
        QStringList listed;
        // The whole message, one thing said once; %1 is the copy's name.
        const char* told;
    } cases[] = {
        {"emptied",
         std::vector<char>{},
         {},
         "The player file names.dat is damaged: it is empty, and it held 3 players whose other files are "
         "still there. The file as it was is kept as %1 beside it. Players 2 to 4 can no longer be chosen, "
         "so no player is left to choose; their numbers stay taken, so that a new player does not get their "
         "statistics and Log."},
        {"cut after Alice",
         std::vector<char>(sound.begin(), sound.begin() + 2 * PlayerRecord::kSize),
         {QStringLiteral("Alice")},
         "The player file names.dat is damaged: it lacks the records of 2 players whose other files are "
         "still there. The file as it was is kept as %1 beside it. Players 3 and 4 can no longer be chosen "
         "(Carol, the player started last, is one of them); their numbers stay taken, so that a new player "
         "does not get their statistics and Log. The other players are kept."},
        // Bob's name is in the part of his record that is left; Carol's only in the header.
        {"cut inside Bob's record",
         std::vector<char>(sound.begin(), sound.begin() + 2 * PlayerRecord::kSize + 1000),
         {QStringLiteral("Alice")},
         "The player file names.dat is damaged: its last record is incomplete; it lacks the record of a "
         "player whose other files are still there. The file as it was is kept as %1 beside it. Bob "
         "(player 3) and Carol (player 4) can no longer be chosen; their numbers stay taken, so that a new "
         "player does not get their statistics and Log. The other players are kept."},
        {"gone",
         std::nullopt,
         {},
         "The player file names.dat is missing: it held 3 players whose other files are still there. A new "
         "one was made. Players 2 to 4 can no longer be chosen, so no player is left to choose; their "
         "numbers stay taken, so that a new player does not get their statistics and Log."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_data);
        std::filesystem::copy(snapshot, m_data, std::filesystem::copy_options::recursive);
        std::filesystem::remove(names);
        if (c.bytes)
            std::ofstream(names, std::ios::binary)
                .write(c.bytes->data(), static_cast<std::streamsize>(c.bytes->size()));
        StartRun run(m_data, m_lock);
        const auto& shown = run.services.Messages.ShownBoxes();
        ASSERT_EQ(shown.size(), 1U);
        const QString text = shown[0].text;
        const std::filesystem::path copy = run.services.Players.DamagedCopy();
        QString told = QString::fromLatin1(c.told);
        told.replace(QStringLiteral("%1"), QString::fromStdString(copy.filename().string()));
        EXPECT_EQ(text.toStdString(), told.toStdString());
        if (!c.bytes) {
            EXPECT_TRUE(copy.empty());  // nothing to keep
            EXPECT_TRUE(text.contains(QStringLiteral("is missing"))) << text.toStdString();
        } else {
            ASSERT_FALSE(copy.empty()) << run.services.Players.Warning();
            std::ifstream kept(copy, std::ios::binary);
            EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(kept), {}), *c.bytes);
            EXPECT_TRUE(text.contains(QString::fromStdString(copy.filename().string())))
                << text.toStdString();
        }
        QStringList listed;
        ASSERT_TRUE(run.Start([&](frmwho& who) {
                           EXPECT_EQ(Child<QLabel>(who, "text1_3")->text(),
                                     QString::fromLatin1(UserSetupModel::kInstructions));
                           const auto* list = Child<QListWidget>(who, "optNamesList");
                           for (int i = 0; i < list->count(); ++i)
                               listed << list->item(i)->text();
                           test::WalkNewUser(who, QStringLiteral("Dave"));
                       })
                        .Continue);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(run.game.PlayerNumber(), 5);
        EXPECT_EQ(run.services.Messages.ShownBoxes().size(), 1U);
    }
}

// A logo.mdb gone missing is made new by the data base; the player's record still knows the money
// she left with, and the session opens with it, told, not with the starting money.
TEST_F(StartupTest, AMissingLogOpensWithTheMoneyThePlayerLeftWith) {
    const Money held = Money::FromWhole(1005);
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QStringLiteral("Alice")));
        run.Activate();
        run.game.Table.Bankroll = held;
        test::SystemInput::CloseRequest(run.table);
        ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.table.isVisible(); }, 30000));
    }
    for (const char* file : {"logo.mdb", "logo.mdb-wal", "logo.mdb-shm"})
        std::filesystem::remove(m_data / file);
    StartRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start([](frmwho& who) {
                       TypeName(who, QStringLiteral("Alice"));
                       Click(who, "cmdPlay");
                   })
                    .Continue);
    run.Activate();
    EXPECT_EQ(run.game.Table.Bankroll, held);
    const auto& shown = run.services.Messages.ShownBoxes();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const MessageBox::Shown& box) {
        return box.text.contains(QStringLiteral("The Log holds no hand of Alice")) &&
               box.text.contains(QStringLiteral("$1,005"));
    }));
    EXPECT_EQ(LogCount("currentmoney = 2010"), 1);  // the new log opens from her money
}

// Empty files of a player's start: no save of ours leaves one, so each lost what it held. Each is
// told in a message box naming the copy kept, and the next start finds nothing more to tell.
TEST_F(StartupTest, EmptyFilesOfTheStartAreToldAndKept) {
    {
        StartRun run(m_data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QStringLiteral("Alice")));
    }
    ASSERT_TRUE(std::filesystem::exists(ResolveFileNoCase(m_data, "ou.dat")));
    const auto play = [](frmwho& who) {
        TypeName(who, QStringLiteral("Alice"));
        Click(who, "cmdPlay");
    };
    for (const char* name : {"ou.dat", "PMask.dat", "errs.dat", "bonuses.dat"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = ResolveFileNoCase(m_data, name);
        std::ofstream(file, std::ios::binary | std::ios::trunc).flush();
        const auto told = [name](const StartRun& run) {
            const auto& shown = run.services.Messages.ShownBoxes();
            return std::count_if(shown.begin(), shown.end(), [name](const MessageBox::Shown& box) {
                return box.text.contains(QString::fromLatin1(name) + QStringLiteral(".damaged-"));
            });
        };
        {
            StartRun run(m_data, m_lock);
            ASSERT_TRUE(run.Start(play).Continue);
            EXPECT_EQ(told(run), 1);
        }
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(m_data))
            if (entry.path().filename().string().starts_with(std::string(name) + ".damaged-"))
                copies.push_back(entry.path());
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(std::filesystem::file_size(copies[0]), 0U);
        StartRun again(m_data, m_lock);
        ASSERT_TRUE(again.Start(play).Continue);
        EXPECT_EQ(told(again), 0);
    }
}

// A data folder whose name is not UTF-8 holds the player's log and files like any other.
TEST_F(StartupTest, ADataFolderNamedInLatin1HoldsEverything) {
    const std::filesystem::path data = m_folder / std::string("d\xE9j\xE0");
    DataFolder folder;
    ASSERT_TRUE(folder.Open(data, ProgramFolder::StarterData(ProgramFolder::Locate()))) << folder.LastError();
    {
        StartRun run(data, m_lock);
        ASSERT_TRUE(run.StartNewUser(QStringLiteral("Alice")));
        run.Activate();
        EXPECT_TRUE(run.game.Table.GameStarted);
        for (const MessageBox::Shown& box : run.services.Messages.ShownBoxes())
            ADD_FAILURE() << box.text.toStdString();
    }
    LogDatabase log;
    ASSERT_TRUE(log.Open(data / "logo.mdb")) << log.LastError();
    bool any = false;
    ASSERT_TRUE(log.HasRows(any));
    EXPECT_TRUE(any);
    // Nothing went to a folder of another name.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"data", "lock", std::string("d\xE9j\xE0")}));
}

// The help window asked for from User Setup belongs to it, takes clicks and closes; the picture
// shows it over User Setup.
TEST_F(StartupTest, HelpFromUserSetupTakesClicksAndCloses) {
    StartRun run(m_data, m_lock);
    bool checked = false;
    run.Start([&](frmwho& who) {
        QTest::mouseClick(Child<QToolButton>(who, "cmdhelp(2)"), Qt::LeftButton);
        HelpWindow* help = run.services.Help.Window();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->parentWidget(), &who);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        help->resize(who.width() * 3 / 4, who.height() * 3 / 4);
        help->move(who.geometry().center() - QPoint(help->width() / 2, help->height() / 3));
        QApplication::processEvents();
        // User Setup with the help window laid over it where it stands.
        QImage picture = who.grab().toImage();
        {
            QPainter painter(&picture);
            painter.drawImage(help->geometry().topLeft() - who.geometry().topLeft(), help->grab().toImage());
        }
        if (const QString out = qEnvironmentVariable("OVANTA_TEST_OUTPUT"); !out.isEmpty())
            picture.save(out + QStringLiteral("/help-over-user-setup.png"));
        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("HelpContents")), Qt::LeftButton);
        EXPECT_EQ(help->Browser().source().fileName(), QStringLiteral("index.html"));
        QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("HelpClose")), Qt::LeftButton);
        EXPECT_FALSE(help->isVisible());
        checked = true;
        who.reject();
    });
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace ovanta
