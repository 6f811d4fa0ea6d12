#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <string>

#include "Journey.h"
#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/Format.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "graphics/ChipDrawing.h"
#include "graphics/ChipSplit.h"
#include "graphics/HandMoneyDrawing.h"
#include "graphics/SurfaceOps.h"
#include "round/HandMoney.h"
#include "shell/TableControls.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"
#include "support/WindowFitCheck.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

// The table formats as User Setup offers them: the seven classic tables by the format they set
// (1..7 for the formats 0..6) and the four-seat Ultra-Real table. User Setup offers the classic
// tables only on screens up to 1024 wide, so their player has such a screen.
// A Multiple Action round (format 7) plays three dealer hands, so its 30 rounds run as two
// programs of 15 side by side.
struct Format {
    const char* Name;
    int Picture;  // User Setup's table picture
    QSize Screen;
    int Rounds = 30;
};
const QSize kClassicScreen(1024, 768);
const Format kFormats[] = {{"1", 0, kClassicScreen},      {"2", 2, kClassicScreen},
                           {"3", 4, kClassicScreen},      {"4", 3, kClassicScreen},
                           {"5", 1, kClassicScreen},      {"6", 5, kClassicScreen},
                           {"7", 6, kClassicScreen, 15},  {"ultra-real", 9, test::kTestScreen},
                           {"7-b", 6, kClassicScreen, 15}};

// One new player's run of the program on one format, played through its mouse and keys.
class RealRun {
  public:
    RealRun(const std::filesystem::path& data, const std::filesystem::path& lock, const Format& format)
        : m_run(
              data, lock,
              [&format](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Real Run"), format.Picture); },
              nullptr, {}, {format.Screen}),
          m_format(format) {}

    // Every deal's first cards are low, so the dealer draws four and more; the table is built at
    // size class `size` (0: as User Setup left it).
    void StackLowCards(int size) {
        m_lowCards = true;
        m_size = size;
    }
    int DealerRowsRelaid() const { return m_relaid; }
    int BetsTakenBack() const { return m_betsTakenBack; }

    // The dealer waits for the user's own deal: one dealing by himself dealt the places before
    // their first drag on a busy machine.
    void DealByOwnHand() { m_run.DealerWaitsForBets(); }

    // The user's places as a won round leaves them when the winnings ride: two chips on each and
    // as much won money beside them.
    void RideWinnings() {
        TableModel& t = Table();
        const Money chips = ChipOfStack(BetStack()) * 2;
        std::vector<int> kinds{2, 3};
        if (GetOption(m_run.game.Player(), Opt::MultipleAction))
            kinds.insert(kinds.end(), {BetsTable::kActionBetKinds[0] + 2, BetsTable::kActionBetKinds[0] + 3});
        for (const int kind : kinds) {
            t.Bankroll -= chips - t.Bets(kind, t.UserSpots.First);
            t.Bets(kind, t.UserSpots.First) = chips;
        }
        m_run.table.View().DrawHandMoney(t.Bets, t.UserSpots.First, 0);
        m_run.table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
    }

    bool Start() {
        if (!m_run.Start()) return false;
        // The fastest speeds of the Settings' bars; the waits themselves stay real.
        PlayerRecord& player = m_run.game.Player();
        if (m_size > 0) {
            // The dealer's turn runs inside the program's waits: a timer looks in there.
            auto* watch = new QTimer(&m_run.table);
            QObject::connect(watch, &QTimer::timeout, watch, [this] { NoteRelaidRow(); });
            watch->start(1);
            SetOption(player, Opt::AnimateCards, true);
            player.SizeClass = static_cast<std::int16_t>(m_size);
            std::int16_t format = 0;
            if (!SwitchTableFormat(format, m_run.game, m_run.services, m_run.table).empty()) return false;
        }
        player.DealerSpeeds = {100, 100, 100, 100};
        player.PlayerSpeed = 2;
        ApplyTableSettings(player, m_run.game.Start.Run);
        m_run.Activate();
        m_felt = test::CleanFelt(m_run.services.Surfaces);
        return m_run.game.Table.GameStarted;
    }

    // Plays until `rounds` deals have ended, checking the table at every step where the program
    // waits for the user. Returns the first fault seen (empty: none).
    std::string Play(int rounds) {
        QElapsedTimer idle;
        idle.start();
        while (m_roundsDealt <= rounds) {
            QApplication::processEvents();
            const Step step = StepNow();
            if (step == Step::None) {
                if (idle.elapsed() > 60000) {
                    test::SaveScreenshot(m_run.table,
                                         QStringLiteral("round/realrun-%1-fault").arg(m_format.Name));
                    return "no step for a minute: " + State();
                }
                QTest::qWait(1);
                continue;
            }
            idle.restart();
            if (std::string fault = CheckTable(step); !fault.empty()) {
                test::SaveScreenshot(m_run.table,
                                     QStringLiteral("round/realrun-%1-fault").arg(m_format.Name));
                return fault + " at " + State();
            }
            // A step acted on again and again while the round and its cards stay put is a livelock;
            // the bets may go round in a cycle, so they do not count as progress.
            const Progress now{step, Table().RoundEpoch, Table().HandCardValues};
            m_sameSteps = now == m_lastProgress ? m_sameSteps + 1 : 0;
            m_lastProgress = now;
            if (m_sameSteps >= kMostSameSteps) {
                test::SaveScreenshot(m_run.table,
                                     QStringLiteral("round/realrun-%1-fault").arg(m_format.Name));
                return "step " + std::to_string(static_cast<int>(step)) + " acted on " +
                       std::to_string(m_sameSteps) + " times without the round moving on: " + State();
            }
            if (step == Step::Decide && !m_pictureSaved) {
                test::SaveScreenshot(m_run.table, QStringLiteral("round/realrun-%1").arg(m_format.Name));
                m_pictureSaved = true;
            }
            Act(step);
        }
        return {};
    }

  private:
    enum class Step { None, Bet, Deal, Decide, Insure };
    struct Progress {
        Step Now = Step::None;
        std::uint32_t Epoch = 0;
        decltype(TableModel::HandCardValues) Cards{};
        bool operator==(const Progress&) const = default;
    };
    // A betting phase takes a few drags, a hand a few hits.
    static constexpr int kMostSameSteps = 30;

    TableModel& Table() { return m_run.game.Table; }
    const TableLayout& Layout() const { return m_run.game.Layout; }
    QWidget& Canvas() { return m_run.table.frmtableX(); }

    // Where the program waits for the user now, if it does.
    Step StepNow() {
        TableModel& t = Table();
        // A deal asked for is waited for: the step timer may hold it until the betting ends. The
        // round moving on shows it, even where it ended inside the key press.
        if (m_dealAsked && t.RoundEpoch == m_epochAsked) return Step::None;
        m_dealAsked = false;
        if (m_run.table.ViewAdapter().FlyingStack().ChipsMoving || t.DragState != DragStates::Idle)
            return Step::None;
        if (t.InsuranceOfferOpen) return Step::Insure;
        if (m_run.services.TableWaits->Depth() > 0) return Step::None;
        if (t.UserToPlay && t.HandInProgress) return Step::Decide;
        if (t.Phase == RoundPhase::Betting && !t.HandInProgress && !t.ComputerBetWait)
            return PlaceToSet() < 0 ? Step::Deal : Step::Bet;
        return Step::None;
    }

    // The bet kind of the user's first place whose bet is not yet one chip of the bet stack, or
    // -1: the main bet, and at a Multiple Action table the second place too, which it requires.
    // Winnings left on a place ride with its bet; a grown bet goes back to the rack.
    int PlaceToSet() {
        const TableModel& t = Table();
        const bool action = GetOption(m_run.game.Player(), Opt::MultipleAction);
        const Money chip = ChipOfStack(BetStack());
        for (const int kind : {2, BetsTable::kActionBetKinds[0] + 2}) {
            const Money bet = t.Bets(kind, t.UserSpots.First);
            if (bet < t.TableMinimum || bet == Money() || bet > std::max(chip, t.TableMinimum)) return kind;
            if (!action) break;
        }
        return -1;
    }

    // Rack stack k holds the chips of the k-th smallest value.
    Money ChipOfStack(int k) const { return m_run.services.Chips.ChipValue[static_cast<std::size_t>(6 - k)]; }

    // The smallest rack stack whose chip covers the minimum.
    int BetStack() const {
        const ChipTable& chips = m_run.services.Chips;
        for (int k = 0; k < 7; ++k)
            if (chips.BankChipCounts[static_cast<std::size_t>(k)] > 0 &&
                ChipOfStack(k) >= m_run.game.Table.TableMinimum)
                return k;
        return 0;
    }

    void Act(Step step) {
        TableModel& t = Table();
        switch (step) {
            case Step::Bet:
                DragChip(PlaceToSet());
                break;
            case Step::Deal:
                ++m_roundsDealt;
                m_dealAsked = true;
                m_epochAsked = t.RoundEpoch;
                // Twos to fives of every suit.
                if (m_lowCards)
                    test::StackNext(t, {2, 15, 28, 41, 3, 16, 29, 42, 4, 17, 30, 43, 5, 18, 31, 44});
                // Keys and the deal control take turns.
                if (m_roundsDealt % 2 == 0)
                    QTest::mouseClick(frmtableProbe::Controls(m_run.table).cmdcont, Qt::LeftButton);
                else
                    QTest::keyClick(&m_run.table, Qt::Key_G);
                break;
            case Step::Decide:
                QTest::keyClick(&m_run.table, HandTotal(t.CurrentHand) < 12 ? Qt::Key_H : Qt::Key_S);
                break;
            case Step::Insure:
                QTest::keyClick(&m_run.table, Qt::Key_N);
                break;
            case Step::None:
                break;
        }
    }

    // Sets the bet of the user's place `kind` by mouse: the top chip of the bet stack carried to an
    // empty or short place, a grown bet carried back to the rack.
    void DragChip(int kind) {
        const TableModel& t = Table();
        const TableLayout& l = Layout();
        const int stack = BetStack();
        const int count = m_run.services.Chips.BankChipCounts[static_cast<std::size_t>(stack)];
        const Point16 rack = l.BankPos[static_cast<std::size_t>(stack)];
        const QPoint top(rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2);
        // Chips carried home are dropped on the stack's bottom chip: a tall stack's top may reach
        // into the betting circle's drop zone where the rack lies under the circle.
        const QPoint home(top.x(), rack.Y + l.ChipSize.Height / 2);
        // Chips are set down on the middle of the place's bottom chip; a grown bet is taken by the
        // right side of its top chip, as low presses near the rack reach the rack. A release within a
        // few pixels of where a bet was last lifted is a click that sends the chips in hand home, so
        // the two points lie apart.
        const Point16 circle = l.BetPos(t.UserSpots.First);
        const int y =
            kind == 2 ? circle.Y : l.ActionBetPos[static_cast<std::size_t>(SeatOfHand(t.UserSpots.First))][1];
        const QPoint place(circle.X + l.ChipSize.Width * 3 / 2, y + l.ChipSize.Height / 2);
        const ChipTable& chips = m_run.services.Chips;
        const int height =
            CountChips(t.Bets(kind, t.UserSpots.First), chips.ChipValue, chips.Options.TwoFiftyChips);
        const QPoint lift(circle.X + l.ChipSize.Width * 19 / 10, y - (height - 1) * l.ChipStep + 2);
        const bool grown = t.Bets(kind, t.UserSpots.First) >= t.TableMinimum;
        if (grown) ++m_betsTakenBack;
        const QPoint from = grown ? lift : top;
        const QPoint to = grown ? home : place;
        QTest::mousePress(&Canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&Canvas(), (from + to) / 2);
        QTest::mouseMove(&Canvas(), to);
        QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, to);
    }

    int HandTotal(int hand) const {
        const TableModel& t = m_run.game.Table;
        int total = 0;
        bool ace = false;
        for (int i = 0; i < 10; ++i) {
            const int value = t.HandCardValues[static_cast<std::size_t>(10 * hand + i)];
            total += value;
            ace = ace || value == 1;
        }
        return ace && total + 10 <= 21 ? total + 10 : total;
    }

    // What the model holds is what the table shows: every card of a hand, the dealer and the burn
    // places drawn at its place, every human circle's label, the bankroll and its rack's stacks as
    // the model has them, and no modal window open.
    std::string CheckTable(Step step) {
        if (step != Step::Insure && QApplication::activeModalWidget() != nullptr)
            return "a modal window is open: " +
                   QApplication::activeModalWidget()->windowTitle().toStdString();
        return test::TableShowsModel(m_run.game, m_run.services, m_felt);
    }

    // The dealer's fifth card on the compact row; the first one seen is kept as a picture.
    void NoteRelaidRow() {
        if (m_run.table.ViewAdapter().Gathering() && !m_gatherSaved && m_size == 3) {
            m_gatherSaved = true;
            test::SaveScreenshot(m_run.table, QStringLiteral("round/ultra-gather"));
        }
        const TableModel& t = Table();
        const TableLayout& l = Layout();
        if (t.HandCardValues[4] == 0 || !(l.CardPos(4) == l.CardPos(24)) || m_relaidRound == m_roundsDealt)
            return;
        m_relaidRound = m_roundsDealt;
        if (m_relaid++ == 0 && m_size > 0)
            test::SaveScreenshot(m_run.table, m_size == 3 ? QStringLiteral("round/ultra-relay")
                                                          : QStringLiteral("round/ultra-relay-1024"));
    }

    // The round, the user's money on his places (kind:amount) and the rack's stacks.
    std::string State() {
        const TableModel& t = Table();
        std::string bets;
        for (int hand = t.UserSpots.First; hand > 0 && hand < t.UserSpots.First + 5; ++hand)
            for (int kind = 0; kind < BetsTable::kKinds; ++kind)
                if (t.Bets(kind, hand) != Money())
                    bets += " " + std::to_string(hand) + "/" + std::to_string(kind) + ":" +
                            FormatNumber(t.Bets(kind, hand), "0.00");
        std::string rack;
        for (int k = 0; k < 7; ++k)
            rack += " " + std::to_string(m_run.services.Chips.BankChipCounts[static_cast<std::size_t>(k)]) +
                    "x" + FormatNumber(ChipOfStack(k), "0.00");
        return "round " + std::to_string(m_roundsDealt) + ", bankroll " + FormatNumber(t.Bankroll, "0.00") +
               ", bets (hand/kind:amount)" + bets + ", rack" + rack + ", phase " +
               std::to_string(static_cast<int>(t.Phase)) + ", hand in progress " +
               std::to_string(t.HandInProgress) + ", user to play " + std::to_string(t.UserToPlay) +
               ", waits " + std::to_string(m_run.services.TableWaits->Depth()) + ", modal " +
               (QApplication::activeModalWidget()
                    ? QApplication::activeModalWidget()->windowTitle().toStdString()
                    : std::string("none"));
    }

    test::WholeProgram m_run;
    const Format& m_format;
    QImage m_felt;
    int m_roundsDealt = 0;
    bool m_dealAsked = false;
    std::uint32_t m_epochAsked = 0;
    bool m_pictureSaved = false;
    bool m_lowCards = false;
    int m_size = 0;
    int m_relaid = 0;
    int m_relaidRound = -1;
    bool m_gatherSaved = false;
    int m_betsTakenBack = 0;
    Progress m_lastProgress;
    int m_sameSteps = 0;
};

class RealRoundTest : public test::ProgramTest, public ::testing::WithParamInterface<Format> {};

// A new player plays his rounds by mouse and keys with the real waits; after every step the table
// shows what the model holds.
TEST_P(RealRoundTest, EveryStepShowsWhatTheModelHolds) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside RealRounds.EveryFormatSideBySide";
    RealRun run(m_data, m_lock, GetParam());
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.Play(GetParam().Rounds), "");
}

// Bets grown by won money left on the places are taken back by mouse and set again before the
// next deal.
TEST_P(RealRoundTest, GrownBetsAreTakenBackByMouse) {
    if (!test::InScreenChild()) GTEST_SKIP() << "runs inside RealRounds.EveryFormatSideBySide";
    RealRun run(m_data, m_lock, GetParam());
    ASSERT_TRUE(run.Start());
    run.DealByOwnHand();
    run.RideWinnings();
    EXPECT_EQ(run.Play(1), "");
    EXPECT_GT(run.BetsTakenBack(), 0);
}

std::string FormatName(const ::testing::TestParamInfo<Format>& param) {
    std::string name = param.param.Name;
    for (char& c : name)
        if (c == '-') c = '_';
    return "Format_" + name;
}

INSTANTIATE_TEST_SUITE_P(Formats, RealRoundTest, ::testing::ValuesIn(kFormats), FormatName);

// Every format in a program of its own on its screen, all at once: their time is the program's
// waits.
TEST(RealRounds, EveryFormatSideBySide) {
    if (test::InScreenChild()) GTEST_SKIP();
    std::vector<test::ChildRun> runs;
    for (const Format& format : kFormats)
        runs.push_back({QStringLiteral("Formats/RealRoundTest.*/%1")
                            .arg(QString::fromStdString(FormatName({format, 0}))),
                        format.Screen});
    test::RunSideBySide(runs);
}

class UltraRealSizeTest : public test::ProgramTest, public ::testing::WithParamInterface<int> {};

// The Ultra-Real table at 1024x768 (size class 2) and 1280x1024 (3) with Animate Cards: low cards
// make the dealer draw four and more, his cards move onto the compact row, and every step still
// shows what the model holds.
TEST_P(UltraRealSizeTest, TheDealersLongHandsStayWhereTheModelHasThem) {
    RealRun run(m_data, m_lock, kFormats[7]);
    run.StackLowCards(GetParam());
    ASSERT_TRUE(run.Start());
    run.DealByOwnHand();
    EXPECT_EQ(run.Play(6), "");
    EXPECT_GT(run.DealerRowsRelaid(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UltraRealSizeTest, ::testing::Values(2, 3));

}  // namespace
}  // namespace ovanta
