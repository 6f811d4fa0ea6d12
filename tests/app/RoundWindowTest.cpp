#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/FileLookup.h"
#include "base/ImmediateWaits.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "helper/Helper.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "play/TablePlay.h"
#include "round/BetAmounts.h"
#include "round/SettleResult.h"
#include "round/ShoeRules.h"
#include "settings/frmtabf3.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"
#include "shell/frmtest.h"
#include "shell/frmwho.h"
#include "strategies/StrategyTools.h"
#include "strategies/TableWarning.h"
#include "strategies/frmwarn.h"
#include "support/RecordingSoundOutput.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

using test::Child;
using test::Click;
using test::StackNext;

// The program as main() composes it, with waits that end at once; the table is activated apart.
struct RoundRun : test::ComposedRun {
    RoundRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Dealer Test")) {}
    bool Start() { return whole.Start(); }
    void Activate() { whole.Activate(); }
};

using test::CardRect;

bool Changed(const QImage& before, const QImage& after, const QRect& r) {
    return before.copy(r) != after.copy(r);
}

using RoundWindowTest = test::ProgramTest;

// A solid square of n x n pixels of one colour: white is what a copy from the unpainted part of a
// sprite sheet leaves, grey a picture file that is missing.
bool HasSquareOf(const QImage& image, int n, QRgb colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + n <= rgb.height(); ++y)
        for (int x = 0; x + n <= rgb.width(); ++x) {
            bool same = true;
            for (int dy = 0; dy < n && same; ++dy)
                for (int dx = 0; dx < n && same; ++dx)
                    same = (rgb.pixel(x + dx, y + dy) & 0xFFFFFFu) == colour;
            if (same) return true;
        }
    return false;
}

// A solid white square of n x n pixels.
bool HasWhiteSquare(const QImage& image, int n) {
    return HasSquareOf(image, n, 0xFFFFFFu);
}

// The table after a real deal for a dealer at the top, at the left and the Ultra-Real table, and
// with the insurance offer open: the pictures go to OVANTA_TEST_OUTPUT/round for a person.
TEST_F(RoundWindowTest, TheWindowDealsARoundAndOffersInsurance) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.Activate();
    ASSERT_TRUE(run.game.Table.GameStarted);
    PlayerRecord& player = run.game.Player();
    const PlayerRecord started = player;
    struct Look {
        const char* Name;
        std::int16_t Format;
        bool UltraReal;
        std::vector<int> Cards;  // user, computer, dealer up, user, computer, hole
        bool Insurance;
    };
    const Look looks[] = {
        {"deal-top", 3, false, {10, 22, 9, 6, 33, 45}, false},
        {"deal-left", 4, false, {1, 13, 20, 12, 8, 30}, false},
        {"deal-ultra-real", 0, true, {5, 11, 24, 7, 2, 40}, false},
        {"insurance", 3, false, {9, 20, 14, 8, 7, 6}, true},
    };
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    for (const Look& look : looks) {
        SCOPED_TRACE(look.Name);
        player = started;
        SetOption(player, Opt::UltraReal, look.UltraReal);
        SetOption(player, Opt::Insurance, true);
        SetOption(player, Opt::DealerPeeksOnAce, true);
        SetOption(player, Opt::AnimateCards, false);
        player.Players = 0;  // the test seats its own computer player
        std::int16_t format = look.Format;
        ASSERT_EQ(SwitchTableFormat(format, run.game, run.services, run.table), "");
        TableModel& t = run.game.Table;
        const int user = t.UserSpots.First;
        ASSERT_GT(user, 0);
        const int computer = test::SeatComputerBesideUser(*run.round, t, user);
        // The computer seat sits before the user's at a seven-seat table with the user not first.
        std::vector<int> cards = look.Cards;
        if (computer < user) {
            std::swap(cards[0], cards[1]);
            std::swap(cards[3], cards[4]);
        }
        StackNext(t, cards);
        run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        QApplication::processEvents();
        const QImage before = run.services.Surfaces.frmtableX.copy();
        bool offerSeen = false;
        // Each of the two hands' cards is seen on the table while it is out: a blackjack settles
        // the round at once and the cards are taken away after.
        const int dealtSlots[] = {10 * user, 10 * user + 1, 10 * computer, 10 * computer + 1};
        std::map<int, bool> seen;
        bool shotDealt = false;
        waits->SetDuringWait([&](const ImmediateWaits::Call&) {
            bool allOut = true;
            for (const int slot : dealtSlots) {
                const bool out = t.HandCardValues[static_cast<std::size_t>(slot)] != 0;
                allOut = allOut && out;
                if (out && Changed(before, run.services.Surfaces.frmtableX, CardRect(run.game, slot)))
                    seen[slot] = true;
            }
            if (allOut && !shotDealt && !look.Insurance) {
                shotDealt = true;
                QApplication::processEvents();
                test::SaveScreenshot(run.table, QStringLiteral("round/%1").arg(look.Name));
            }
            if (!t.InsuranceOfferOpen || offerSeen) return;
            offerSeen = true;
            QApplication::processEvents();
            test::SaveScreenshot(run.table, QStringLiteral("round/insurance"));
        });
        run.round->DealRequested();
        waits->SetDuringWait(nullptr);
        EXPECT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
        EXPECT_EQ(offerSeen, look.Insurance);
        EXPECT_EQ(t.DealerUpCard, look.Insurance ? 1 : CardValueOf(static_cast<std::int16_t>(look.Cards[2])));
        for (const int slot : dealtSlots) {
            if (t.HandCardValues[static_cast<std::size_t>(slot)] != 0 &&
                Changed(before, run.services.Surfaces.frmtableX, CardRect(run.game, slot)))
                seen[slot] = true;
            EXPECT_TRUE(seen[slot]) << "slot " << slot;
        }
        // The next look starts from an empty table.
        for (std::size_t slot = 0; slot < t.HandCardValues.size(); ++slot)
            t.HandCardValues[slot] = t.HandCardCodes[slot] = 0;
        t.Bankroll += t.Bets(2, user) + t.Bets(5, user);
        t.Bets.ClearSeatHands();
        t.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Empty;
        t.HandInProgress = false;
    }
}

// The seven-seat dealer-at-the-top table of the classic look after the user picks 1280 x 1024 and
// keeps the format: it is built at 1280 x 880 with the 107 x 147 cards, and after a real deal its
// shoe gauge shows card edges and the trough, no blank parts of the sheet, its discard tray is drawn
// whole, and the corner under it keeps no piece of a removed hand. The dealt table goes to
// OVANTA_TEST_OUTPUT/table for a person.
TEST_F(RoundWindowTest, TheClassicTopTableAtTheLargestSizeKeepsItsShoeGaugeWhole) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.Activate();
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::UltraReal, false);
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::AnimateCards, false);
    player.Players = 0;
    player.TableFormat = 3;
    // The table format window comes up; the user keeps the format.
    bool formatShown = false;
    test::WhenShown<frmtabf3>([](frmtabf3& window) { window.reject(); }, &formatShown);
    run.commands->SetTableSize(3);
    EXPECT_TRUE(formatShown);
    EXPECT_EQ(player.SizeClass, 3);
    ASSERT_EQ(run.game.Layout.SizeClass, 3);
    EXPECT_EQ(run.game.Layout.DealerSide, 0);
    EXPECT_EQ(run.services.Surfaces.frmtableX.size(), QSize(1280, 880));
    EXPECT_EQ(run.game.Layout.CardSize, (Size16{107, 147}));

    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const int computer = test::SeatComputerBesideUser(*run.round, t, user);
    // The computer's 16 against the dealer's 9 draws a jack and busts: its cards leave at once.
    StackNext(t, computer < user ? std::vector<int>{22, 10, 9, 33, 6, 45, 24}
                                 : std::vector<int>{10, 22, 9, 6, 33, 45, 24});
    run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    run.round->DealRequested();
    ASSERT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
    QApplication::processEvents();
    test::SaveScreenshot(run.table, QStringLiteral("table/format3-dealt"));

    const QImage& bar = run.services.Surfaces.cmdcont;
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(bar.size(), frmtableProbe::Controls(run.table).cmdcont->size());
    EXPECT_EQ(bar.size(), QSize(320, 58));
    EXPECT_FALSE(HasWhiteSquare(bar, 6));
    // The tray box is drawn whole, also in the part wider than the 1024 table's box (112): no blank
    // or missing picture there.
    const TrayBox& box = run.services.Shoe.Box;
    ASSERT_EQ(box.Width, 140);
    const QImage tray =
        run.services.Surfaces.frmtableX.copy(box.Left + 112, box.Top, box.Width - 112, box.Fill);
    EXPECT_FALSE(HasWhiteSquare(tray, 6));
    EXPECT_FALSE(HasSquareOf(tray, 6, 0x808080u));
    // Seat 1's cards lie sideways along the top edge, past their upright places; the busted hand's
    // removal leaves no strip of them behind.
    ASSERT_EQ(computer, 6);
    EXPECT_EQ(t.HandCardValues[60], 0);
    const Point16 first = run.game.Layout.CardPos(60);
    const int w = run.game.Layout.CardSize.Width;
    const int h = run.game.Layout.CardSize.Height;
    const QRect sideways(first.X - (h - w) / 2, first.Y + h - w, h, w);
    EXPECT_FALSE(HasWhiteSquare(run.services.Surfaces.frmtableX.copy(sideways), 6));
}

// Whole rounds in the window: the user stands by clicking Stand, the dealer draws, and the
// settlement shows its labels and pays the chips before the sweep. The pictures of the settled
// table go to OVANTA_TEST_OUTPUT/round for a person.
TEST_F(RoundWindowTest, TheWindowPlaysFullRoundsToTheSettlement) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.Activate();
    ASSERT_TRUE(run.game.Table.GameStarted);
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::LogAllHands, true);
    SetOption(player, Opt::SuppressResultSigns, false);
    ASSERT_TRUE(test::PlainTopTable(run.game, run.services, run.table));
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const int computer = user == 6 ? 12 : 6;
    struct Look {
        const char* Name;
        std::vector<int> Cards;  // user, computer, dealer up, user, computer, hole, dealer's draws
        Money UserGain;
    };
    const Look looks[] = {
        // 19 against the dealer's 6, 10 and a drawn 2: the user wins, the computer's 17 loses.
        {"settled", {10, 11, 6, 9, 7, 12, 2}, Money::FromWhole(10)},
        // 18 against 6, 10 and a drawn ten: the dealer busts, both hands win.
        {"dealer-bust", {10, 24, 6, 8, 23, 12, 13}, Money::FromWhole(10)},
    };
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    for (const Look& look : looks) {
        SCOPED_TRACE(look.Name);
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        run.round->OpenPlay();
        t.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Computer;
        SetBet(t.Bets, 2, computer, Money::FromWhole(10));
        test::StakeUser(t, user, Money::FromWhole(10));
        const Money before = t.Bankroll + t.Bets(2, user);
        std::vector<int> cards = look.Cards;
        if (computer < user) {
            std::swap(cards[0], cards[1]);
            std::swap(cards[3], cards[4]);
        }
        StackNext(t, cards);
        run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        // The count the deal finds goes into the hand's Log row.
        run.round->Context().Counting.Count.RunningCount = 3;
        run.round->Context().Counting.Count.TrueCount = 2;
        run.round->DealRequested();
        ASSERT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
        ASSERT_TRUE(t.UserToPlay);
        ASSERT_EQ(t.CurrentHand, user);
        // The settled table, shot at the settlement's last pause before the sweep.
        int onTable = 0;
        QImage shot;
        waits->SetDuringWait([&](const ImmediateWaits::Call&) {
            if (t.Phase != RoundPhase::Settling) return;
            const int now = CardsOnTable(t);
            if (onTable == 0) onTable = now;
            if (now < onTable) return;
            // Kept, not written: the settlement's many pauses would each write a picture.
            QApplication::processEvents();
            shot = run.table.grab().toImage();
        });
        QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
        waits->SetDuringWait(nullptr);
        ASSERT_FALSE(shot.isNull());
        test::SaveImage(shot, QStringLiteral("round/%1").arg(look.Name));
        EXPECT_FALSE(t.HandInProgress);
        EXPECT_EQ(CardsOnTable(t), 0);
        Money userMoney = t.Bankroll;
        for (int kind = 0; kind < BetsTable::kKinds; ++kind)
            userMoney += t.Bets(kind, user);
        EXPECT_EQ(userMoney - before, look.UserGain);
        t.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Empty;
        t.Bets.ClearSeatHands();
    }
    EXPECT_EQ(run.play->Round().RoundsEnded(), 2);
    // The user's last row: the counts at the deal and the accuracy of the stands (both right).
    std::optional<LogRow> row;
    ASSERT_TRUE(run.services.Log.LastRowOfUser(static_cast<std::int16_t>(run.game.PlayerNumber()),
                                               LogStore::RowKind::NotCheckpoint, row));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->logcountwhole, 103);
    EXPECT_EQ(row->LogCountTrue, 102);
    EXPECT_EQ(row->LogErrArray[0], std::optional<char>(static_cast<char>(100)));
}

// With Animate Chips a won hand's chips fly from the dealer's edge of the table to the user's
// circle during the settlement: mid-flight they are on the visible table over the felt, and once
// the round is over the felt they crossed is as it was.
TEST_F(RoundWindowTest, AWonHandsChipsFlyFromTheDealerToTheCircle) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.Activate();
    PlayerRecord& player = run.game.Player();
    ASSERT_TRUE(GetOption(player, Opt::AnimateChips));  // as a new player has it
    // Without the helper on the screen the house's chips come from above the table's top edge.
    ASSERT_NE(run.whole.program.TheHelper(), nullptr);
    run.whole.program.TheHelper()->HideHelper();
    ASSERT_TRUE(test::PlainTopTable(run.game, run.services, run.table));
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    test::StakeUser(t, user, Money::FromWhole(10));
    // 19 against the dealer's 6, 10 and a drawn 2.
    StackNext(t, {10, 6, 9, 12, 2});
    const TableSurfaces& surfaces = run.services.Surfaces;
    const QImage felt = surfaces.frmtableX.copy();
    const QImage feltBack = surfaces.theback.copy();
    run.round->DealRequested();
    ASSERT_TRUE(t.UserToPlay);

    const frmtableView& view = run.table.ViewAdapter();
    const int chipW = run.services.Chips.ChipSize.Width;
    struct Step {
        QRect Area;
        bool ChipsShown = false;
    };
    std::vector<Step> steps;
    auto* waits = dynamic_cast<ImmediateWaits*>(run.services.TableWaits.get());
    ASSERT_NE(waits, nullptr);
    waits->SetDuringWait([&](const ImmediateWaits::Call&) {
        const HeldChipStack& held = view.FlyingStack();
        if (!held.ChipsMoving || held.SaveUnderPos.X <= 0) return;
        const QRect area(held.SaveUnderPos.X, held.SaveUnderPos.Y, chipW, held.SaveUnderHeight);
        if (steps.size() == 20) {
            QApplication::processEvents();
            test::SaveScreenshot(run.table, QStringLiteral("round/chip-flight"));
        }
        steps.push_back({area, surfaces.frmtableX.copy(area) != felt.copy(area)});
    });
    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
    waits->SetDuringWait(nullptr);
    ASSERT_FALSE(t.HandInProgress);

    ASSERT_GT(steps.size(), 20u);
    // From above the table's top edge down to the circle.
    EXPECT_LT(steps.front().Area.top(), 0);
    const Point16 circle = run.game.Layout.BetPos(user);
    const QRect last = steps.back().Area;
    EXPECT_LE(std::abs(last.left() - circle.X), 4 * chipW);
    // The last step waited on is one step short of the circle.
    EXPECT_LE(std::abs(last.bottom() + 1 - run.services.Chips.ChipSize.Height - circle.Y),
              2 * run.services.Chips.ChipSize.Height);
    const Step& middle = steps[steps.size() / 2];
    EXPECT_TRUE(middle.ChipsShown);
    EXPECT_EQ(surfaces.frmtableX.copy(middle.Area), felt.copy(middle.Area));
    EXPECT_EQ(surfaces.theback.copy(middle.Area), feltBack.copy(middle.Area));
    EXPECT_EQ(view.FlyingStack().HeldStackIndex, -1);
    // No stack left behind: the visible table is the back buffer again.
    EXPECT_TRUE(surfaces.frmtableX == surfaces.theback);
}

// Team play at the table: the first betting looks for a good table, counting cards that are never
// drawn, until the true count reaches the entry level or the player gives up; the table stays clear.
TEST_F(RoundWindowTest, TeamPlayLooksForAGoodTableFirst) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    SetOption(run.game.Player(), Opt::TeamPlay, true);
    run.game.Player().Players = 0;
    run.Activate();
    const TableModel& t = run.game.Table;
    EXPECT_FALSE(t.TeamPlayActive);
    EXPECT_GT(t.ShoeState.CardsDealt, 0);
    EXPECT_GE(run.round->Context().Counting.Count.TrueCount, run.game.Player().WongLevel);
    EXPECT_EQ(CardsOnTable(t), 0);
}

// A wrong stand at the window: the error-info panel opens the warning on the checker's last error
// until the dealer's turn forgets it; with Stack the Deck the picker deals the cards the user picks.
TEST_F(RoundWindowTest, TheErrorPanelExplainsTheLastWrongPlay) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.game.Player().DeckEstimateTolerance = 9;
    run.Activate();
    PlayerRecord& player = run.game.Player();
    TableModel& t = run.game.Table;
    EXPECT_EQ(run.play->Round().Play().Records().CloseCallMargin, 9);
    EXPECT_NE(player.CorrectionHintShown.At(0), 'Y');
    const int user = test::PrepareWarnedPickedHand(run.game, *run.round);
    ASSERT_GT(user, 0);
    // The user picks 10, the dealer's ten, 5, the hole card 8: fifteen against a ten.
    test::PickerAnswers picks(run.table, {10, 10, 5, 8});
    run.round->DealRequested();
    ASSERT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
    EXPECT_EQ(picks.Picked(), 4);
    EXPECT_EQ(t.HandCardCodes[static_cast<std::size_t>(10 * user)], 13 + 10);
    ASSERT_TRUE(t.UserToPlay);
    SetOption(player, Opt::StackTheDeck, false);
    SetOption(player, Opt::SoundOn, true);
    SetOption(player, Opt::SoundDevice, true);
    auto& sounds = dynamic_cast<test::RecordingSoundOutput&>(*run.services.Sound);
    sounds.played.clear();
    // The helper steps off the screen: the checker has no one to speak its advice.
    ASSERT_NE(run.whole.program.TheHelper(), nullptr);
    run.whole.program.TheHelper()->HideHelper();
    ASSERT_FALSE(run.whole.program.TheHelper()->OnScreen());

    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
    // The play-correction tip came with the first error, once for this player.
    ASSERT_FALSE(GetOption(player, Opt::AllowPlayCorrection));
    EXPECT_EQ(player.CorrectionHintShown.At(0), 'Y');
    PlayerRecord saved;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
    EXPECT_EQ(saved.CorrectionHintShown.At(0), 'Y');
    // Without the helper on screen the checker buzzes.
    const std::string buzz = SoundEffects::EffectOf(SoundEffects::kBuzz).File;
    EXPECT_TRUE(std::any_of(sounds.played.begin(), sounds.played.end(),
                            [&buzz](const auto& sound) { return sound.File == buzz; }));
    // The hole card's turn forgot the error: the panel beside the accuracy panel is gone.
    ASSERT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.play->CheckState().LastErrorText, "");
    EXPECT_TRUE(frmtableProbe::Controls(run.table).cmdq->isHidden());

    // With play correction allowed the wrong stand waits for the user, the panel beside the error
    // opens the warning on it, and a second stand plays on; the dealer's turn then forgets it.
    SetOption(player, Opt::AllowPlayCorrection, true);
    ASSERT_EQ(test::PrepareWarnedPickedHand(run.game, *run.round), user);
    test::PickerAnswers again(run.table, {10, 10, 5, 8});
    run.round->DealRequested();
    ASSERT_TRUE(t.UserToPlay);
    SetOption(player, Opt::StackTheDeck, false);
    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
    ASSERT_TRUE(t.UserToPlay);
    const std::string error = run.play->CheckState().LastErrorText;
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(frmtableProbe::Controls(run.table).cmdq->isHidden());
    std::string suggested;
    QTimer::singleShot(0, &run.table, [&suggested] {
        if (auto* warning = qobject_cast<frmwarn*>(QApplication::activeModalWidget())) {
            suggested = warning->Texts().Suggested;
            warning->reject();
        }
    });
    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdq, Qt::LeftButton);
    EXPECT_FALSE(suggested.empty());
    EXPECT_NE(suggested.find(error), std::string::npos) << suggested;
    QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
    ASSERT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.play->CheckState().LastErrorText, "");
    EXPECT_TRUE(frmtableProbe::Controls(run.table).cmdq->isHidden());
}

// With "Log all hands" off every settled hand still completes its record: the round end folds the
// net bankroll of the last row written into the session's bankroll figures, and a new session
// takes the money of the last completed hand as the figures' starting point.
TEST_F(RoundWindowTest, ANewSessionStartsTheBankrollFiguresFromTheLastHandCompleted) {
    RoundRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.Activate();
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::LogAllHands, false);
    ASSERT_TRUE(test::PlainTopTable(run.game, run.services, run.table));
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    // 19 against the dealer's 6, 10 and a drawn 2: the user's hand wins.
    const auto playRound = [&] {
        t.ShoeState.CardsDealt = Shoe::kForceShuffle;
        run.round->OpenPlay();
        test::StakeUser(t, user, Money::FromWhole(10));
        StackNext(t, {10, 6, 9, 12, 2});
        run.round->DealRequested();
        ASSERT_TRUE(t.UserToPlay);
        QTest::mouseClick(frmtableProbe::Controls(run.table).cmdstand, Qt::LeftButton);
        ASSERT_FALSE(t.HandInProgress);
    };
    const auto& figures = player.SessionExtremes;
    const Money start = t.Bankroll;
    playRound();
    const std::int64_t money = t.LastHandLogRecord.currentmoney;
    EXPECT_EQ(money, DoubledMoney(start + Money::FromWhole(10)));
    EXPECT_EQ(t.LastNetMoney, 0);  // no row written
    EXPECT_EQ(figures.BankrollLow, Money());

    run.commands->Hooks().ChooseNewTrip = [] { return std::string("1"); };
    player.KeepBankrollFlags.Session = -1;
    run.commands->StartNewSession();
    EXPECT_EQ(t.LastNetMoney, money);
    EXPECT_EQ(figures.BankrollHigh, Money());
    EXPECT_EQ(figures.BankrollSum, Money());

    playRound();
    EXPECT_EQ(figures.BankrollHigh, Money::FromWhole(money / 2));
    EXPECT_EQ(figures.BankrollLow, Money::FromWhole(money / 2));
    EXPECT_EQ(figures.BankrollSum, Money::FromWhole(money / 2));
}

}  // namespace
}  // namespace ovanta
