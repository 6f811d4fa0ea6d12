#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/Format.h"
#include "base/ImmediateWaits.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "graphics/ChipDrawing.h"
#include "graphics/DrawCard.h"
#include "platform/LogDatabase.h"
#include "platform/LogScopeStatement.h"
#include "round/HandLog.h"
#include "round/HandMoney.h"
#include "shell/TableRound.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/ChipDrag.h"
#include "table_input/TableCommands.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

namespace input = test::SystemInput;

const QSize kJourneyScreen(1024, 768);
// User Setup's picture of the seven-seat table with the dealer at the top.
constexpr int kFlowSevenSeatPicture = 3;

// Card codes: suit x 13 + rank.
constexpr int kAce = 1, kSeven = 7, kEight = 8, kEight2 = 21, kSix = 6, kTen = 10, kJack = 11, kQueen = 12,
              kKing = 13;

// A new player's program on one table, played through the window system's queue as a person
// plays: chips dragged from the rack, the deal control clicked, keys held as a person types.
class FlowJourney {
  public:
    FlowJourney(const std::filesystem::path& data, const std::filesystem::path& lock,
                int picture = kFlowSevenSeatPicture, QSize screen = kJourneyScreen,
                std::unique_ptr<Waits> waits = nullptr)
        : m_run(data, lock,
                [picture](frmwho& who) { test::WalkNewUser(who, QStringLiteral("FlowJourney"), picture); },
                std::move(waits), {}, {screen}) {}

    // User Setup walked and the table activated; `choose` changes the new player's options first.
    // The Settings' fastest speeds keep the run short; the waits stay real.
    bool Start(const std::function<void(PlayerRecord&)>& choose = {}) {
        if (!m_run.Start()) return false;
        PlayerRecord& p = m_run.game.Player();
        p.DealerSpeeds = {100, 100, 100, 100};
        p.PlayerSpeed = 2;
        if (choose) choose(p);
        ApplyTableSettings(p, m_run.game.Start.Run);
        m_run.Activate();
        // The table has the keyboard, as after a person's click on it.
        m_run.table.activateWindow();
        QApplication::setActiveWindow(&m_run.table);
        return Table().GameStarted && WaitUntil([this] { return Betting(); }, 30000);
    }

    test::WholeProgram& Run() { return m_run; }
    TableModel& Table() { return m_run.game.Table; }
    const TableLayout& Layout() const { return m_run.game.Layout; }
    QWidget& Canvas() { return m_run.table.frmtableX(); }
    int User() { return Table().UserSpots.First; }
    // Deals accepted so far: the round's bookkeeping counts them.
    std::int64_t Deals() { return m_run.program.Round().Engine().BetStats().Rounds; }

    // Lets the program run until `what` holds, at most `ms`.
    static bool WaitUntil(const std::function<bool()>& what, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!what()) {
            if (clock.elapsed() > ms) return false;
            input::Settle(5);
        }
        return true;
    }

    // Nothing moves: no wait runs, no chips fly, none are held.
    bool Still() {
        return m_run.services.TableWaits->Depth() == 0 &&
               !m_run.table.ViewAdapter().FlyingStack().ChipsMoving &&
               Table().DragState == DragStates::Idle && QApplication::activeModalWidget() == nullptr;
    }
    bool Betting() {
        const TableModel& t = Table();
        return Still() && t.Phase == RoundPhase::Betting && !t.HandInProgress && !t.ComputerBetWait &&
               t.StepAllowed;
    }
    bool Deciding() { return Still() && Table().UserToPlay && Table().HandInProgress; }
    bool Insuring() { return Table().InsuranceOfferOpen && QApplication::activeModalWidget() == nullptr; }

    // The rack's smallest stack whose chip covers the table minimum.
    int BetStack() const {
        const ChipTable& chips = m_run.services.Chips;
        for (int k = 0; k < 7; ++k)
            if (chips.BankChipCounts[static_cast<std::size_t>(k)] > 0 &&
                ChipOfStack(k) >= m_run.game.Table.TableMinimum)
                return k;
        return 0;
    }
    Money ChipOfStack(int k) const { return m_run.services.Chips.ChipValue[static_cast<std::size_t>(6 - k)]; }
    QPoint RackTop() const {
        const TableLayout& l = m_run.game.Layout;
        const int stack = BetStack();
        const int count = m_run.services.Chips.BankChipCounts[static_cast<std::size_t>(stack)];
        const Point16 rack = l.BankPos[static_cast<std::size_t>(stack)];
        return {rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2};
    }
    QPoint Circle() {
        const TableLayout& l = Layout();
        const Point16 circle = l.BetPos(User());
        return {circle.X + l.ChipSize.Width * 3 / 2, circle.Y + l.ChipSize.Height / 2};
    }
    // One chip of the bet stack dragged onto the user's circle.
    void BetByMouse() { input::Drag(Canvas(), RackTop(), Circle()); }

    // The Deal key, as a person types it.
    static void Deal() { Key('g'); }
    // A key as a person types it: pressed, held a moment, released.
    static void Key(QChar key) { input::Hold(key, 120); }

    // Where the round dealt after `dealt` deals goes next: a decision of the user's, its end, or
    // nowhere in time. An insurance question on the way is answered with `insurance`.
    enum class Turn { Decide, Over, Stuck };
    Turn NextTurn(std::int64_t dealt, QChar insurance = QLatin1Char('n')) {
        for (;;) {
            if (!WaitUntil([&] { return Deciding() || Insuring() || (Betting() && Deals() != dealt); },
                           60000))
                return Turn::Stuck;
            if (!Insuring()) return Deciding() ? Turn::Decide : Turn::Over;
            Key(insurance);
        }
    }

    int HandTotal(int hand) {
        const TableModel& t = Table();
        int total = 0;
        bool ace = false;
        for (int i = 0; i < 10; ++i) {
            const int value = t.HandCardValues[static_cast<std::size_t>(10 * hand + i)];
            total += value;
            ace = ace || value == 1;
        }
        return ace && total + 10 <= 21 ? total + 10 : total;
    }

    // The next deal's cards: `user` to the user's first hand, `dealer` to the dealer, a ten to
    // every other hand with a bet, in dealing order (first cards, the up card, second cards, the
    // hole card).
    // Returns the number of cards stacked.
    std::size_t StackDeal(std::array<int, 2> user, std::array<int, 2> dealer, std::vector<int> next = {}) {
        TableModel& t = Table();
        std::vector<int> cards;
        const int tens[] = {kTen,        kJack,       kQueen,     kKing,     kTen + 13,
                            kJack + 13,  kQueen + 13, kKing + 13, kTen + 26, kJack + 26,
                            kQueen + 26, kKing + 26,  kTen + 39,  kJack + 39};
        int ten = 0;
        for (std::size_t pass = 0; pass < 2; ++pass) {
            for (int hand = 6; hand <= 6 * t.SeatCount; hand += 6) {
                if (t.SeatKinds[static_cast<std::size_t>(hand)] <= 0 || t.Bets(2, hand) <= Money()) continue;
                cards.push_back(hand == User() ? user[pass] : tens[ten++ % 14]);
            }
            cards.push_back(dealer[pass]);
        }
        cards.insert(cards.end(), next.begin(), next.end());
        test::StackNext(t, cards);
        return cards.size();
    }

    // The table shows the dealer's up card as it is drawn alone at its place.
    std::string UpCardFault() {
        const TableModel& t = Table();
        if (t.HandCardValues[0] == 0) return {};
        if (t.CardFaceUp[0] == 0) return "the up card is face down in the model";
        DrawCardContext& real = *m_run.services.CardDrawing;
        TableSurfaces scratch = real.Surfaces;
        scratch.BatchDepth = 0;
        CardFaceLayout face = real.Face;
        ImmediateWaits waits;
        NoCardFrames frames;
        DrawCardContext alone{scratch, face, real.Layout,     real.Table, waits, real.Options,
                              0,       {},   real.FaceInputs, {},         frames};
        DrawCard(alone, 0, t.HandCardCodes[0], 1);
        const Point16 at = Layout().CardPos(0);
        const QRect place = QRect(at.X, at.Y, Layout().CardSize.Width, Layout().CardSize.Height) &
                            real.Surfaces.frmtableX.rect();
        int wrong = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (real.Surfaces.frmtableX.pixel(x, y) != scratch.frmtableX.pixel(x, y)) ++wrong;
        const double share = static_cast<double>(wrong) / (place.width() * place.height());
        if (share > 0.02)
            return "the up card is covered at " + std::to_string(static_cast<int>(share * 100)) + "%";
        return {};
    }

    // The player's last hand row in the Log.
    std::optional<LogRow> LastRow() {
        std::optional<LogRow> row;
        const auto user = static_cast<std::int16_t>(m_run.game.PlayerNumber());
        EXPECT_TRUE(m_run.services.Database.LastRowOfUser(user, LogStore::RowKind::NotCheckpoint, row));
        return row;
    }

  private:
    test::WholeProgram m_run;
};

class RoundFlowJourneyTest : public test::ProgramTest {};

// A split on the seven-seat table leaves the dealer's up card readable at every decision after it.
TEST_F(RoundFlowJourneyTest, SplitOnTheSevenSeatTableLeavesTheUpCardReadable) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    TableModel& t = j.Table();
    bool split = false;
    bool pictured = false;
    int decisions = 0;
    for (int round = 0; round < 3; ++round) {
        j.BetByMouse();
        ASSERT_TRUE(
            FlowJourney::WaitUntil([&] { return j.Betting() && t.Bets(2, j.User()) > Money(); }, 10000))
            << "round " << round;
        // Eights against a six: the right play is the split.
        j.StackDeal({kEight, kEight2}, {kSix, kTen});
        const auto dealt = j.Deals();
        FlowJourney::Deal();
        for (;;) {
            const FlowJourney::Turn turn = j.NextTurn(dealt);
            ASSERT_NE(turn, FlowJourney::Turn::Stuck) << "round " << round;
            if (turn == FlowJourney::Turn::Over) break;
            ++decisions;
            EXPECT_EQ(j.UpCardFault(), "") << "round " << round << ", decision " << decisions;
            const int hand = t.CurrentHand;
            const int first = 10 * hand;
            if (!split && t.HandCardValues[first] == 8 && t.HandCardValues[first + 1] == 8 &&
                t.HandCardValues[first + 2] == 0) {
                split = true;
                FlowJourney::Key('p');
                continue;
            }
            if (split && !pictured) {
                test::SaveScreenshot(j.Run().table, QStringLiteral("journeys/split-upcard"));
                pictured = true;
            }
            FlowJourney::Key(j.HandTotal(hand) < 12 ? 'h' : 's');
        }
    }
    EXPECT_TRUE(split);
    EXPECT_GT(decisions, 3);
}

// Rounds of every kind played by keys (hits, stands, doubles, splits, surrenders, insurance taken
// and declined, even money): after each one the Log's last hand row holds the money the table
// holds for the user, and its result went the way the money went.
TEST_F(RoundFlowJourneyTest, EverySettledHandsLogRowMatchesTheTable) {
    FlowJourney j(m_data, m_lock, kFlowSevenSeatPicture, kJourneyScreen, std::make_unique<ImmediateWaits>());
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DealerDoesntWaitForBet, false); }));
    TableModel& t = j.Table();
    int rows = 0;
    std::string unlogged;
    for (int round = 0; round < 60; ++round) {
        const int seat = SeatOfHand(j.User());
        const Money chip = j.ChipOfStack(j.BetStack());
        const Money riding = SeatMoneyOnTable(t, seat);
        if (riding > chip * 4 || (riding > Money() && riding < t.TableMinimum)) {
            // Winnings that rode too long go back to the rack before the table maximum refuses them,
            // and so does a surrender's half below the table minimum.
            test::ReturnUserStakes(t, j.User());
            j.Run().table.View().DrawHandMoney(t.Bets, j.User(), 0);
            j.Run().table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        }
        if (SeatMoneyOnTable(t, seat) == Money()) j.BetByMouse();
        ASSERT_TRUE(
            FlowJourney::WaitUntil([&] { return j.Betting() && SeatMoneyOnTable(t, seat) > Money(); }, 10000))
            << "round " << round;
        const Money before = LoggedMoney(t, j.User());
        const std::optional<LogRow> lastBefore = j.LastRow();
        const auto dealt = j.Deals();
        FlowJourney::Deal();
        int decisions = 0;
        for (;;) {
            const FlowJourney::Turn turn = j.NextTurn(dealt, QLatin1Char(round % 2 == 0 ? 'y' : 'n'));
            ASSERT_NE(turn, FlowJourney::Turn::Stuck) << "round " << round;
            if (turn == FlowJourney::Turn::Over) break;
            const int hand = t.CurrentHand;
            const int first = 10 * hand;
            const bool two = t.HandCardValues[first + 2] == 0;
            const bool pair = two && t.HandCardValues[first] == t.HandCardValues[first + 1];
            const int total = j.HandTotal(hand);
            QChar key = total < 12 ? 'h' : 's';
            if (decisions++ == 0 && two) {
                if (pair && round % 2 == 0)
                    key = 'p';
                else if (total >= 9 && total <= 11 && round % 3 != 2)
                    key = 'd';
                else if (total >= 15 && total <= 16 && round % 3 == 0)
                    key = 'r';
            }
            FlowJourney::Key(key);
        }
        const std::optional<LogRow> row = j.LastRow();
        ASSERT_TRUE(row);
        if (lastBefore && row->IDNL == lastBefore->IDNL) {
            // No hand row: what the user's places held after the round.
            if (unlogged.size() < 400) {
                unlogged += " round " + std::to_string(round) + ":";
                for (int hand = j.User(); hand < j.User() + 6; ++hand)
                    for (int kind = 0; kind < BetsTable::kKinds; ++kind)
                        if (t.Bets(kind, hand) != Money())
                            unlogged += " " + std::to_string(hand) + "/" + std::to_string(kind) + "=" +
                                        FormatNumber(t.Bets(kind, hand), "0.00");
            }
            continue;
        }
        ++rows;
        const Money after = LoggedMoney(t, j.User());
        EXPECT_EQ(row->currentmoney, DoubledMoney(after))
            << "round " << round << ": the row's bankroll against the table's, result "
            << row->logstat.value_or('?');
        if (t.SeatSplitCount[static_cast<std::size_t>(SeatOfHand(j.User()))] > 0 || row->logins == 'W' ||
            row->logins == 'L')
            continue;
        const char stat = row->logstat.value_or('?');
        if (stat == 'W' || stat == '2' || stat == 'X') {
            EXPECT_GT(after, before) << "round " << round << " " << stat;
        } else if (stat == 'P') {
            EXPECT_EQ(after, before) << "round " << round;
        } else if (stat == 'L' || stat == 'B' || stat == 'S') {
            EXPECT_LT(after, before) << "round " << round << " " << stat;
        }
    }
    EXPECT_GT(rows, 30) << "rounds without a row:" << unlogged
                        << "; the Log's last error: " << j.Run().services.Database.LastError()
                        << "; last row " << (j.LastRow() ? j.LastRow()->IDNL : 0);
}

// Blackjacks against the dealer's seven while he pays some at even money by mistake: the Foul key
// claims the error, and the claim corrects the mispaid hand's own Log row (marked, with the
// table's money), never the row of the hand before it.
TEST_F(RoundFlowJourneyTest, AFoulClaimCorrectsTheMispaidHandsOwnLogRow) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::LogAllHands, true);
        SetOption(p, Opt::BlackjackPayoffErrors, true);
        p.DealerErrorSetting = 100;
    }));
    TableModel& t = j.Table();
    const int seat = SeatOfHand(j.User());
    LogRowCondition mine;
    mine.Which = LogRowCondition::Kind::User;
    mine.User = j.Run().game.PlayerNumber();
    const auto rows = [&j, &mine] {
        std::vector<LogRow> all;
        EXPECT_TRUE(j.Run().services.Database.ReadHands(mine, 0, 100000, all));
        return all;
    };
    bool claimed = false;
    for (int round = 0; round < 10 && !claimed; ++round) {
        if (SeatMoneyOnTable(t, seat) > Money()) {
            // The paid blackjack rides; the next round bets one chip again.
            test::ReturnUserStakes(t, j.User());
            j.Run().table.View().DrawHandMoney(t.Bets, j.User(), 0);
            j.Run().table.View().DrawBankroll(t.Bankroll, -1, DrawMode::Show);
        }
        j.BetByMouse();
        ASSERT_TRUE(
            FlowJourney::WaitUntil([&] { return j.Betting() && SeatMoneyOnTable(t, seat) > Money(); }, 10000))
            << "round " << round;
        // A twenty first, so that the Log holds a hand before the blackjacks.
        j.StackDeal(round == 0 ? std::array<int, 2>{kTen, kKing} : std::array<int, 2>{kAce, kKing},
                    {kSeven, kTen});
        const auto dealt = j.Deals();
        FlowJourney::Deal();
        for (;;) {
            const FlowJourney::Turn turn = j.NextTurn(dealt);
            ASSERT_NE(turn, FlowJourney::Turn::Stuck) << "round " << round;
            if (turn == FlowJourney::Turn::Over) break;
            FlowJourney::Key('s');
        }
        FlowJourney::Key('f');
        ASSERT_TRUE(FlowJourney::WaitUntil([&] { return j.Betting(); }, 10000)) << "round " << round;
        const std::vector<LogRow> all = rows();
        ASSERT_FALSE(all.empty());
        for (const LogRow& row : all)
            claimed = claimed || row.logerror == 'C';
        if (!claimed) continue;
        EXPECT_GE(all.size(), 2U) << "round " << round;
        EXPECT_EQ(all.back().logerror, 'C') << "the mispaid hand's row is not the corrected one";
        EXPECT_EQ(all.back().currentmoney, DoubledMoney(LoggedMoney(t, j.User())));
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            EXPECT_NE(all[i].logerror, 'C') << "row " << all[i].IDNL << " of an earlier hand was corrected";
    }
    EXPECT_TRUE(claimed) << "no mispaid blackjack was claimed";
}

// With "Dealer doesn't wait for bet" off only the user deals: not once " Player must bet " has
// refused a deal without a bet and the bet is then placed, and not after a won round whose winnings
// ride on the circle.
TEST_F(RoundFlowJourneyTest, WithTheDealerWaitingForBetsOnlyTheDealControlDeals) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::PlayerMustBet, true);
    }));
    TableModel& t = j.Table();
    const double betTime = j.Run().program.Round().Engine().Settings().BetInsureTime;
    const int wait = static_cast<int>(betTime * 3000) + 1000;
    ASSERT_EQ(t.Bets(2, j.User()), Money());
    auto dealt = j.Deals();
    const auto status = [&j] {
        auto* box = qobject_cast<QLabel*>(j.Run().table.StatusBox());
        return box != nullptr && box->isVisible() ? box->text().toStdString() : std::string();
    };
    FlowJourney::Deal();
    ASSERT_TRUE(FlowJourney::WaitUntil(
        [&] { return j.Betting() && status().find("Player must bet") != std::string::npos; }, 10000))
        << "the status box shows \"" << status() << "\"";
    EXPECT_EQ(j.Deals(), dealt) << "dealt without a bet";
    // The bet comes after the refusal, by its key (a press on the table would stop any timer): it
    // waits for the deal control.
    FlowJourney::Key('b');
    ASSERT_TRUE(FlowJourney::WaitUntil([&] { return j.Betting() && t.Bets(2, j.User()) > Money(); }, 10000));
    input::Settle(wait);
    EXPECT_EQ(j.Deals(), dealt) << "dealt by itself after \" Player must bet \"";
    ASSERT_FALSE(t.HandInProgress) << "dealt by itself after \" Player must bet \"";
    // Sixteen stands, the dealer's sixteen draws a ten: the winnings ride on the circle.
    j.StackDeal({kTen, kSix + 13}, {kSix + 26, kKing}, {kQueen});
    FlowJourney::Deal();
    ASSERT_TRUE(FlowJourney::WaitUntil([&] { return j.Deciding(); }, 30000));
    FlowJourney::Key('s');
    ASSERT_TRUE(FlowJourney::WaitUntil([&] { return j.Betting() && j.Deals() != dealt; }, 30000));
    EXPECT_GT(SeatMoneyOnTable(t, SeatOfHand(j.User())), Money()) << "the winnings ride";
    dealt = j.Deals();
    input::Settle(wait);
    EXPECT_EQ(j.Deals(), dealt) << "dealt by itself after riding winnings";
    EXPECT_FALSE(t.HandInProgress);

    FlowJourney::Deal();
    EXPECT_TRUE(FlowJourney::WaitUntil([&] { return j.Deals() != dealt; }, 10000)) << "the Deal key deals";
}

// With the dealer not waiting for bets, the betting time runs on while a chip is carried from
// the rack: it lands on the circle as the bet, and the deal follows.
TEST_F(RoundFlowJourneyTest, AChipCarriedWhenTheBettingTimeEndsBecomesTheBet) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    ASSERT_TRUE(GetOption(j.Run().game.Player(), Opt::DealerDoesntWaitForBet));
    const double betTime = j.Run().program.Round().Engine().Settings().BetInsureTime;
    ASSERT_TRUE(
        FlowJourney::WaitUntil([&] { return j.Betting() && j.Run().table.StepTimer().isActive(); }, 30000));
    const auto dealt = j.Deals();
    const Money chip = j.ChipOfStack(j.BetStack());
    const QPoint from = j.RackTop();
    const QPoint to = j.Circle();
    // The betting time starts over once the chip is in hand: on a busy machine the press was
    // handled after the time armed at the phase's start had run out, and the deal came first.
    j.Run().table.StepTimer().stop();
    input::MouseMove(j.Canvas(), from);
    input::Settle(10);
    input::MousePress(j.Canvas(), from);
    ASSERT_TRUE(FlowJourney::WaitUntil(
        [&] { return j.Run().program.Input().Held().HeldFrom != HeldSource::Nothing; }, 10000))
        << "the chip is in hand";
    ASSERT_EQ(j.Deals(), dealt);
    j.Run().table.StepTimer().start();
    // Carried about for twice the betting time.
    QElapsedTimer held;
    held.start();
    for (int step = 0; held.elapsed() < static_cast<qint64>(betTime * 2000); ++step) {
        input::MouseMove(j.Canvas(), from + (to - from) * (step % 20) / 20, Qt::LeftButton);
        input::Settle(40);
        ASSERT_EQ(j.Deals(), dealt) << "dealt while a chip was carried";
    }
    input::MouseMove(j.Canvas(), to, Qt::LeftButton);
    input::Settle(20);
    input::MouseRelease(j.Canvas(), to);
    input::Settle(50);
    EXPECT_EQ(t.Bets(2, j.User()), chip) << "the carried chip is the bet";
    ASSERT_TRUE(
        FlowJourney::WaitUntil([&] { return j.Deals() != dealt; }, static_cast<int>(betTime * 2000) + 5000))
        << "the deal follows the drop";
    EXPECT_TRUE(
        FlowJourney::WaitUntil([&] { return j.Deciding() || j.Insuring() || !t.HandInProgress; }, 30000));
    if (j.Deciding()) {
        EXPECT_EQ(t.HandCardValues[10 * j.User() + 2], 0) << "the drop played no stroke";
    }
}

struct CloseCase {
    const char* Name;
    bool Tournament;
};

class CloseWhileDealingTest : public test::ProgramTest, public ::testing::WithParamInterface<CloseCase> {};

// The seven-seat table dealing by itself: a close request in the middle of a round ends the
// table, and nothing more is dealt.
TEST_P(CloseWhileDealingTest, TheCloseRequestEndsTheTable) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start());
    TableModel& t = j.Table();
    if (GetParam().Tournament) {
        PlayerRecord& p = j.Run().game.Player();
        p.TournamentMode = 1;
        p.TournamentSettings.BuyIn = 600;
        p.RoundLength = 10;
        j.Run().program.Commands().SeatTournament();
        j.Run().program.Commands().SetupTournament();
        j.Run().table.GoButton()->click();
    }
    bool unloaded = false;
    QObject::connect(&j.Run().table, &frmtable::Unloading, &j.Run().table, [&unloaded] { unloaded = true; });
    const auto first = j.Deals();
    // A person clicks the close button while the third round is being dealt, inside its waits.
    QTimer watch;
    bool asked = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (asked || j.Deals() < first + 2 || !t.HandInProgress) return;
        asked = true;
        input::CloseRequest(j.Run().table);
    });
    watch.start(20);
    ASSERT_TRUE(FlowJourney::WaitUntil([&] { return asked; }, 60000)) << "the table deals by itself";
    EXPECT_TRUE(FlowJourney::WaitUntil([&] { return unloaded; }, 15000)) << "the close request was not taken";
    EXPECT_FALSE(j.Run().table.isVisible());
    const auto dealt = j.Deals();
    input::Settle(4000);
    EXPECT_EQ(j.Deals(), dealt) << "dealt after the close";
}

INSTANTIATE_TEST_SUITE_P(Tables, CloseWhileDealingTest,
                         ::testing::Values(CloseCase{"Ordinary", false}, CloseCase{"Tournament", true}),
                         [](const ::testing::TestParamInfo<CloseCase>& param) {
                             return std::string(param.param.Name);
                         });

constexpr int kFour = 4, kFive = 5;

// Delay Shuffle on a one-deck table: the deal takes the shoe's last cards. The user's hit still
// gets a card (from a new shoe, shuffled in the round) and the dealer draws to his total.
TEST_F(RoundFlowJourneyTest, ASpentShoeDealsOnInTheRound) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::DelayShuffle, true);
        // The hit comes from a new shoe of unknown cards: no automatic stand may end the hand, and a
        // two makes eleven, whose stand the dealer would question (the test's answer is No, so the
        // stand was refused and the journey stood again and again).
        SetOption(p, Opt::DealerMakesObviousPlays, false);
        SetOption(p, Opt::DealerPointsOutStupidPlays, false);
        p.Decks = 1;
    }));
    TableModel& t = j.Table();
    ASSERT_EQ(t.DecksInPlay, 1);
    j.BetByMouse();
    ASSERT_TRUE(FlowJourney::WaitUntil([&] { return j.Betting() && t.Bets(2, j.User()) > Money(); }, 10000));
    // The deal's cards are the last cards of the shoe.
    const auto n = static_cast<int>(j.StackDeal({kFive, kFour}, {kTen, kSix}));
    auto& shoe = t.ShoeState.ShoeCards;
    const int from = t.ShoeState.CardsDealt;
    // The computer players may still change their bets: every card of the shoe's end is a two,
    // three or four, so whoever gets which, the user's hand stays below 9 and takes a hit, and the
    // dealer draws on into the new shoe.
    std::vector<std::int16_t> stacked(n);
    constexpr std::int16_t kSmall[] = {2, 3, 4, 15, 16, 17, 28, 29, 30, 41, 42, 43};
    for (std::size_t k = 0; k < stacked.size(); ++k)
        stacked[k] = kSmall[k % std::size(kSmall)];
    std::fill(shoe.begin() + from, shoe.begin() + 52, std::int16_t{0});
    std::ranges::copy(stacked, shoe.begin() + 52 - n);
    t.TrayCards = static_cast<std::int16_t>(t.TrayCards + 52 - n - from);
    t.ShoeState.CardsDealt = static_cast<std::int16_t>(52 - n);
    const auto dealt = j.Deals();
    FlowJourney::Deal();
    int decisions = 0;
    for (;;) {
        const FlowJourney::Turn turn = j.NextTurn(dealt);
        ASSERT_NE(turn, FlowJourney::Turn::Stuck);
        if (turn == FlowJourney::Turn::Over) break;
        ASSERT_LT(decisions, 2) << "the stand did not end the hand";
        const int first = 10 * j.User();
        if (decisions++ == 0) {
            FlowJourney::Key('h');
            continue;
        }
        EXPECT_GT(t.HandCardValues[static_cast<std::size_t>(first + 2)], 0) << "the hit dealt no card";
        test::SaveScreenshot(j.Run().table, QStringLiteral("shoe-end/hit-from-a-new-shoe"));
        FlowJourney::Key('s');
    }
    EXPECT_EQ(decisions, 2) << "user's cards " << t.HandCardCopy[static_cast<std::size_t>(10 * j.User())]
                            << " " << t.HandCardCopy[static_cast<std::size_t>(10 * j.User() + 1)] << " "
                            << t.HandCardCopy[static_cast<std::size_t>(10 * j.User() + 2)] << " "
                            << t.HandCardCopy[static_cast<std::size_t>(10 * j.User() + 3)];
    int dealer = 0;
    bool ace = false;
    for (int slot = 0; slot < 10; ++slot) {
        const int code = t.HandCardCopy[static_cast<std::size_t>(slot)];
        if (code == 0) continue;
        const int value = std::min((code - 1) % 13 + 1, 10);
        dealer += value;
        ace = ace || value == 1;
    }
    if (ace && dealer + 10 <= 21) dealer += 10;
    EXPECT_GE(dealer, 17) << "the dealer stood short";
}

// A hand lost to the dealer's blackjack at the peek: its Log row holds the bet the user placed.
TEST_F(RoundFlowJourneyTest, AHandLostToTheDealersBlackjackLogsTheBetPlaced) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::LogAllHands, true);
    }));
    TableModel& t = j.Table();
    j.BetByMouse();
    ASSERT_TRUE(FlowJourney::WaitUntil([&] { return j.Betting() && t.Bets(2, j.User()) > Money(); }, 10000));
    const Money bet = t.Bets(2, j.User());
    // The user's seventeen against the dealer's ten and ace.
    j.StackDeal({kTen, kSeven}, {kKing, kAce});
    const auto dealt = j.Deals();
    FlowJourney::Deal();
    while (j.NextTurn(dealt) == FlowJourney::Turn::Decide)
        FlowJourney::Key('s');
    const std::optional<LogRow> row = j.LastRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->logbet, DoubledMoney(bet));
    EXPECT_EQ(row->logstat, std::optional<char>('L'));
}

// A betting strategy whose won table asks two units and lost table one: a won round's riding
// winnings make the next bet two units, which the check counts right.
TEST_F(RoundFlowJourneyTest, AfterAWinTheBetCheckReadsTheWonTable) {
    FlowJourney j(m_data, m_lock);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::WarningOnBettingError, true);
    }));
    TableModel& t = j.Table();
    const Money chip = j.ChipOfStack(j.BetStack());
    j.Run().game.Player().BetUnit = static_cast<std::int16_t>(chip.RoundedWhole());
    BetPlan& plan = j.Run().game.Plan;
    plan = BetPlan{};
    plan.BetPlanFirst.assign(22, {});
    plan.BetPlanSecond.assign(22, {});
    for (auto& row : plan.BetPlanFirst)
        row.fill(2);
    for (auto& row : plan.BetPlanSecond)
        row.fill(1);
    plan.LastHandCodes[6] = plan.LastHandCodes[7] = -1;  // an even result reads the lost table
    const auto& tallies = j.Run().game.WorkingTallies.SessionTallies;
    const auto errors = [&] { return tallies[8][1] + tallies[9][1]; };  // too high, too low
    const auto checksBefore = tallies[8][0];
    const auto errorsBefore = errors();
    for (int round = 0; round < 2; ++round) {
        if (round == 0) j.BetByMouse();
        ASSERT_TRUE(FlowJourney::WaitUntil(
            [&] { return j.Betting() && t.Bets(2, j.User()) + t.Bets(3, j.User()) > Money(); }, 10000))
            << "round " << round;
        // Twenty against the dealer's seventeen: the user wins and the winnings ride.
        j.StackDeal({kTen, kKing}, {kQueen, kSeven});
        const auto dealt = j.Deals();
        FlowJourney::Deal();
        while (j.NextTurn(dealt) == FlowJourney::Turn::Decide)
            FlowJourney::Key('s');
        EXPECT_EQ(tallies[8][0], checksBefore + round + 1) << "round " << round;
        EXPECT_EQ(errors(), errorsBefore) << "round " << round << ": the bet was judged wrong";
    }
    EXPECT_EQ(t.LastBets[0], chip * 2) << "the second round's bet was the first one and its winnings";
}

}  // namespace
}  // namespace ovanta
