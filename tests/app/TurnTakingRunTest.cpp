#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRun.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "play/TablePlay.h"
#include "round/BetAmounts.h"
#include "shell/TableRound.h"
#include "table_input/TableCommands.h"
#include "table_input/TableRoundHost.h"
#include "table_input/frmpause.h"

namespace ovanta {
namespace {

using HandOver = std::pair<int, std::string>;

// The table's own round host; every hand-over of the table to a human seat is recorded on its way to
// the commands.
class HandOverHost final : public TableRoundHost {
  public:
    HandOverHost(Game& game, Services& services, frmtable& table, Helper* helper, std::vector<HandOver>& log)
        : TableRoundHost(game, services, table, helper), m_log(log) {}
    void HandOverTurn(int seat, const std::string& what) override {
        m_log.emplace_back(seat, what);
        TableRoundHost::HandOverTurn(seat, what);
    }

  private:
    std::vector<HandOver>& m_log;
};

struct HandOverLog {
    std::vector<HandOver> handOvers;
};

// The program as main() composes it, on the recording host.
struct TurnRun : HandOverLog, test::ComposedRun {
    TurnRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Turn Test"), [this](ProgramChoices& choices) {
              choices.RoundHost = [this](Game& g, Services& s, frmtable& t, Helper* h) {
                  return std::make_unique<HandOverHost>(g, s, t, h, handOvers);
              };
          }) {}
    bool Start() {
        if (!whole.Start()) return false;
        handOvers.clear();
        whole.Activate();
        return true;
    }
    // A fixed-hands tournament of `hands` hands whose only players are humans at `seats`: Ann at
    // seat 3, Bob at seat 4.
    void StartHumans(std::initializer_list<int> seats, int hands, bool insurance) {
        PlayerRecord& p = game.Player();
        p.TournamentMode = 1;
        p.TournamentSettings.BuyIn = 600;
        p.TournamentSettings.Rounds = 3;
        p.RoundLength = static_cast<std::int16_t>(hands);
        p.RotateFirstBet = 0;
        for (std::size_t k = 0; k < 6; ++k) {
            const bool human = std::find(seats.begin(), seats.end(), static_cast<int>(k + 1)) != seats.end();
            p.SeatEnabled[k] = human ? 1 : 0;
            p.SeatPlayers.Who[k] = human ? 2 : 1;
        }
        p.SeatPlayers.Name[2].Assign("Ann");
        p.SeatPlayers.Name[3].Assign("Bob");
        SetOption(p, Opt::HandOverSign, true);
        SetOption(p, Opt::Insurance, insurance);
        SetOption(p, Opt::AnimateCards, false);
        SetOption(p, Opt::WarningOnStrategyError, false);
        commands->SeatTournament();
        commands->SetupTournament();
        table.GoButton()->click();
    }
    // The next cards of the shoe, in dealing order.
    void StackShoe(const std::vector<int>& cards) {
        auto& shoe = game.Table.ShoeState.ShoeCards;
        auto next = shoe.begin() + game.Table.ShoeState.CardsDealt;
        for (int card : cards) {
            auto it = std::find(next, shoe.end(), static_cast<std::int16_t>(card));
            if (it == shoe.end()) continue;
            std::iter_swap(next, it);
            ++next;
        }
    }
    // The shown bankroll's stake on a seat's circle.
    void Bet(int seat, int amount) {
        TableModel& t = game.Table;
        t.Bankroll -= SetBet(t.Bets, 2, FirstHandOfSeat(seat), Money::FromWhole(amount));
    }
    QString SignText() const {
        frmpause* sign = commands->TurnSign();
        return sign != nullptr && sign->isVisible() ? sign->Panel3D1()->text() : QString();
    }
};

class TurnTakingRunTest : public test::ProgramTest {};

// Whether the table is handed to `seat` for its bet, so that the shown bankroll is that seat's.
bool BettingTurnOf(const TurnRun& run, int seat) {
    return !run.handOvers.empty() && run.handOvers.back() == HandOver{seat, " Bet"};
}

// Two humans share the screen through a whole round: each bets, insures and plays with the
// table handed to their seat and their own chips shown, and takes nothing of the other's.
TEST_F(TurnTakingRunTest, TwoHumansBetInsureAndPlayInTurn) {
    TurnRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.StartHumans({3, 4}, 10, true);
    TableModel& t = run.game.Table;
    ASSERT_EQ(t.HumanPlayers, 2);
    ASSERT_TRUE(t.TurnTaking);
    ASSERT_EQ(run.handOvers, (std::vector<HandOver>{{3, " Bet"}}));
    EXPECT_EQ(run.SignText(), QStringLiteral("Ann Bet"));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(600));
    // The rack's text names the human whose chips it shows.
    const ChipTable& chips = run.services.Chips;
    EXPECT_EQ(chips.HumanPlayers, 2);
    EXPECT_EQ(chips.ActiveHuman, 3);
    EXPECT_EQ(chips.SeatPlayers[3], "Ann");
    EXPECT_FALSE(chips.HumanTurnOver);

    run.Bet(3, 50);
    run.commands->DealOrContinue();
    ASSERT_EQ(run.handOvers.back(), (HandOver{4, " Bet"}));
    EXPECT_EQ(run.SignText(), QStringLiteral("Bob Bet"));
    EXPECT_EQ(t.SeatBankrolls[2], Money::FromWhole(550));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(600));

    // Aces first: the dealer shows one whatever the seats' order; soft 18s need a decision.
    run.StackShoe({1, 1, 1, 7, 7, 7});
    run.Bet(4, 100);
    run.handOvers.clear();
    run.commands->DealOrContinue();
    ASSERT_TRUE(t.HandInProgress);
    EXPECT_EQ(run.handOvers, (std::vector<HandOver>{{3, " Insurance"}, {4, " Insurance"}, {3, " Play"}}));
    EXPECT_EQ(t.CurrentHand, FirstHandOfSeat(3));
    EXPECT_EQ(run.SignText(), QStringLiteral("Ann Play"));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(550));
    EXPECT_EQ(t.SeatBankrolls[3], Money::FromWhole(500));

    run.play->Round().Play().Stand();
    ASSERT_EQ(run.handOvers.back(), (HandOver{4, " Play"}));
    EXPECT_EQ(chips.ActiveHuman, 4);
    EXPECT_EQ(t.CurrentHand, FirstHandOfSeat(4));
    EXPECT_EQ(run.SignText(), QStringLiteral("Bob Play"));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(500));
    EXPECT_EQ(t.SeatBankrolls[2], Money::FromWhole(550));

    // Both soft 18s push against the dealer's 18: the stakes ride on their circles, the stacks
    // stay as they were.
    run.play->Round().Play().Stand();
    EXPECT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.play->Round().RoundsEnded(), 1);
    EXPECT_EQ(t.SeatBankrolls[2], Money::FromWhole(550));
    EXPECT_EQ(t.SeatBankrolls[3], Money::FromWhole(500));
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(3)), Money::FromWhole(50));
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(4)), Money::FromWhole(100));
}

// A split hand's tip comes back into the shown bankroll when the dealer turns up a blackjack
// after the play; by then another human may hold the table, or nobody, and the tip must still
// reach the seat that gave it.
TEST_F(TurnTakingRunTest, ATipReturnedAtTheSettlementGoesToItsOwnSeat) {
    TurnRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& p = run.game.Player();
    SetOption(p, Opt::DealerPeeksOn10, false);
    SetOption(p, Opt::DealerPeeksOnAce, false);
    SetOption(p, Opt::DealerBlackjackWinsAll, false);
    run.StartHumans({3, 4}, 10, false);
    // The tournament's set-up turns tipping off; Settings can turn it on again during the play.
    SetOption(p, Opt::TippingAllowed, true);
    SetOption(p, Opt::TippingOnDoubleAndSplit, true);
    TableModel& t = run.game.Table;
    ASSERT_TRUE(t.TurnTaking);
    // A seat's whole money: its chips on the table and its stack, which is the shown bankroll
    // while the table is handed to it for its bet.
    const auto money = [&](int seat) {
        Money total =
            BettingTurnOf(run, seat) ? t.Bankroll : t.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
        for (int hand = FirstHandOfSeat(seat); hand < FirstHandOfSeat(seat) + 5; ++hand)
            for (int kind = 0; kind <= 4; ++kind)
                total += t.Bets(kind, hand);
        return total;
    };

    // Ann, who plays first, tips and splits; Bob, who plays last, holds the table when the
    // dealer's hand is settled.
    run.Bet(3, 50);
    t.Bankroll -= SetBet(t.Bets, 6, FirstHandOfSeat(3), Money::FromWhole(5));
    run.commands->DealOrContinue();
    ASSERT_EQ(run.handOvers.back(), (HandOver{4, " Bet"}));
    run.Bet(4, 100);
    // Both seats get a pair of eights against the dealer's ace; the hole card is a ten and the
    // dealer does not peek. Then the cards of Ann's split hands.
    run.StackShoe({8, 21, 1, 34, 47, 23, 36, 48});
    run.commands->DealOrContinue();
    ASSERT_TRUE(t.HandInProgress);
    ASSERT_EQ(t.CurrentHand, FirstHandOfSeat(3));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(545));
    run.play->Round().Play().Split();
    EXPECT_EQ(t.Bankroll, Money::FromWhole(490));  // the second stake and its tip
    for (int guard = 0; guard < 4 && t.HandInProgress && SeatOfHand(t.CurrentHand) == 3; ++guard)
        run.play->Round().Play().Stand();
    ASSERT_EQ(t.CurrentHand, FirstHandOfSeat(4));
    EXPECT_EQ(t.Bankroll, Money::FromWhole(500));
    run.play->Round().Play().Stand();
    ASSERT_FALSE(t.HandInProgress);

    // The dealer's blackjack takes Bob's stake and Ann's first hand with its tip; her split hand
    // keeps its stake and gives its tip back to Ann.
    EXPECT_EQ(money(3), Money::FromWhole(545));
    EXPECT_EQ(money(4), Money::FromWhole(500));
    if (run.handOvers.back().second != " Bet") {
        EXPECT_EQ(t.Bankroll, Money()) << "the table is nobody's";
    }

    // Each is shown their own money when the table is handed over for the next bets.
    for (int turn = 0; turn < 2 && !t.HandInProgress; ++turn) {
        const int seat = run.handOvers.back().first;
        ASSERT_TRUE(BettingTurnOf(run, seat));
        EXPECT_EQ(money(seat), Money::FromWhole(seat == 3 ? 545 : 500)) << "seat " << seat;
        run.Bet(seat, 10);
        run.commands->DealOrContinue();
    }
}

// A one-hand tournament round played to its result: the lone human beats the dealer, the round
// closes with the chips on the seat's stack and the Go button offers the next round.
TEST_F(TurnTakingRunTest, ATournamentRoundIsPlayedToItsResult) {
    TurnRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.StartHumans({4}, 1, false);
    TableModel& t = run.game.Table;
    const PlayerRecord& p = run.game.Player();
    ASSERT_EQ(run.table.GoButton()->text(), QStringLiteral("Pause"));
    ASSERT_FALSE(t.TurnTaking);
    EXPECT_TRUE(run.handOvers.empty());

    // 10 and 5 against the dealer's 6; the dealer's 16 draws a ten.
    run.StackShoe({10, 6, 5, 23, 36});
    run.Bet(4, 100);
    run.commands->DealOrContinue();
    ASSERT_TRUE(t.HandInProgress);
    ASSERT_EQ(t.CurrentHand, FirstHandOfSeat(4));
    run.play->Round().Play().Stand();

    EXPECT_FALSE(t.HandInProgress);
    EXPECT_EQ(run.table.GoButton()->text(), QStringLiteral("Next"));
    EXPECT_EQ(p.TournamentRound, 1);
    EXPECT_EQ(t.SeatBankrolls[3], Money::FromWhole(700));
    EXPECT_EQ(t.Bankroll, Money());  // the closed round shows no chips until the next starts
    const int deals = run.round->Engine().DealsRun();
    run.commands->DealOrContinue();
    EXPECT_EQ(run.round->Engine().DealsRun(), deals) << "no deal between rounds";

    run.table.GoButton()->click();
    EXPECT_EQ(run.table.GoButton()->text(), QStringLiteral("Pause"));
    EXPECT_EQ(p.TournamentRound, 2);
}

// "B" and "0" act on the seat whose turn it is: each human's keys bet and clear at their own circle.
TEST_F(TurnTakingRunTest, TheBetKeysActOnTheSeatWhoseTurnItIs) {
    TurnRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.StartHumans({3, 4}, 10, false);
    TableModel& t = run.game.Table;
    ASSERT_TRUE(BettingTurnOf(run, 3));
    const Money minimum = t.TableMinimum;
    QTest::keyClick(&run.table, Qt::Key_B);
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(3)), minimum + minimum);
    QTest::keyClick(&run.table, Qt::Key_0);
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(3)), Money());
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(3)), minimum);

    run.commands->DealOrContinue();
    ASSERT_TRUE(BettingTurnOf(run, 4));
    QTest::keyClick(&run.table, Qt::Key_B);
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(4)), minimum);
    EXPECT_EQ(t.Bets(2, FirstHandOfSeat(3)), minimum);
}

}  // namespace
}  // namespace ovanta
