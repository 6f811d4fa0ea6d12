#include <gtest/gtest.h>

#include <QSize>
#include <QTimer>
#include <algorithm>
#include <string>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

using test::Journey;
using test::TableFamily;

struct PeekCase {
    const char* Sentence;
    TableFamily Family;
    bool PeeksOn10;
    bool PeeksOnAce;
    bool TenUpExposes;
    bool TiesTenUp;  // "Player 21 ties dealer 10 up BJ": no peek under a ten
    QSize Screen{};  // the family's own screen when empty
};

class DealerPeekJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<PeekCase> {};

// The user's 20 against the dealer's blackjack, once with a ten up and an ace in the hole and once
// with an ace up and a ten in the hole: the hand loses its bet and the dealer never draws to his 21.
// Where the dealer peeks the user is not asked to play; elsewhere the user stands and the hole card
// turns up.
TEST_P(DealerPeekJourneyTest, TheUsersTwentyLosesToTheDealersBlackjack) {
    const PeekCase& c = GetParam();
    Journey j(m_data, m_lock, c.Family, {}, c.Screen);
    ASSERT_TRUE(j.Start([&c](PlayerRecord& p) {
        SetOption(p, Opt::DealerPeeksOn10, c.PeeksOn10);
        SetOption(p, Opt::DealerPeeksOnAce, c.PeeksOnAce);
        SetOption(p, Opt::TenUpExposesHoleCard, c.TenUpExposes);
        SetOption(p, Opt::Player21TiesDealer10UpBlackjack, c.TiesTenUp);
        SetOption(p, Opt::DealerMakesObviousPlays, false);
    }));
    TableModel& t = j.Table();
    struct PeekRound {
        int Up;
        int Hole;
        bool Peeks;
    };
    const PeekRound rounds[] = {{10, 1, (c.PeeksOn10 || c.TenUpExposes) && !c.TiesTenUp},
                                {1, 10, c.PeeksOnAce}};
    for (const PeekRound& r : rounds) {
        const std::string round = "up " + std::to_string(r.Up) + ", hole " + std::to_string(r.Hole);
        ASSERT_TRUE(j.UntilBet()) << round;
        ASSERT_TRUE(j.BetByMouse()) << round << ": " << j.State();
        const Money bet = t.Bets(2, t.UserSpots.First);
        ASSERT_TRUE(j.StackDeal({10, 10}, r.Up, r.Hole)) << round;
        const Money before = j.MoneyOfUser();
        // The round may run to its end inside the program's own waits: a timer looks in there.
        bool asked = false;
        bool pictured = false;
        int dealerCards = 0;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            asked = asked || (t.UserToPlay && t.HandInProgress);
            if (!pictured && t.Phase == RoundPhase::Settling) {
                pictured = true;
                j.Picture(QStringLiteral("dealer-peek-%1-up%2")
                              .arg(QString::fromStdString(test::SentenceTestName(c.Sentence)))
                              .arg(r.Up));
            }
            int held = 0;
            for (int slot = 0; slot < 10; ++slot)
                held += t.HandCardValues[static_cast<std::size_t>(slot)] > 0 ? 1 : 0;
            dealerCards = std::max(dealerCards, held);
        });
        look.start(1);
        const std::uint32_t epoch = t.RoundEpoch;
        j.Tap('g');
        ASSERT_TRUE(j.Until(
            [&] {
                return t.RoundEpoch != epoch &&
                       ((t.UserToPlay && t.HandInProgress && j.Quiet()) ||
                        (t.Phase == RoundPhase::Betting && !t.HandInProgress && j.Quiet()));
            },
            30000, "the user's decision or the round's end"))
            << round;
        // The wait can end on the decision before the sampling timer saw it.
        asked = asked || (t.UserToPlay && t.HandInProgress);
        EXPECT_EQ(asked, !r.Peeks) << round << (r.Peeks ? ": the dealer did not peek" : ": no decision");
        if (t.HandInProgress) {
            j.Tap('s');
            ASSERT_TRUE(j.UntilRoundOver()) << round << ": " << j.State();
        }
        look.stop();
        EXPECT_EQ(j.MoneyOfUser(), before - bet) << round << ": the 20 did not lose to the blackjack";
        EXPECT_EQ(dealerCards, 2) << round << ": the dealer drew to his blackjack";
    }
}

// Multiple Action deals the dealer no hole card: nothing to peek at there.
const PeekCase kPeekCases[] = {
    {"ultra-real peeks on ten and ace", TableFamily::UltraReal, true, true, false, false},
    {"ultra-real never peeks", TableFamily::UltraReal, false, false, false, false},
    {"ultra-real peeks on ten only", TableFamily::UltraReal, true, false, false, false},
    {"ultra-real peeks on ace only", TableFamily::UltraReal, false, true, false, false},
    {"ultra-real ten up exposes the hole card", TableFamily::UltraReal, false, false, true, false},
    {"ultra-real peeks on ten but ties ten up", TableFamily::UltraReal, true, true, false, true},
    {"ultra-real at 800x600 peeks on ten and ace", TableFamily::UltraReal, true, true, false, false,
     QSize(800, 600)},
    {"dealer at top peeks on ten and ace", TableFamily::DealerAtTop, true, true, false, false},
    {"dealer at top never peeks", TableFamily::DealerAtTop, false, false, false, false},
    {"dealer at side peeks on ten and ace", TableFamily::DealerAtSide, true, true, false, false},
    {"dealer at side never peeks", TableFamily::DealerAtSide, false, false, false, false},
    {"tournament peeks on ten and ace", TableFamily::Tournament, true, true, false, false},
    {"ultra-real five seats peeks on ten and ace", TableFamily::UltraRealFiveSeats, true, true, false, false},
};

std::string PeekCaseName(const ::testing::TestParamInfo<PeekCase>& info) {
    return test::SentenceTestName(info.param.Sentence);
}
INSTANTIATE_TEST_SUITE_P(Families, DealerPeekJourneyTest, ::testing::ValuesIn(kPeekCases), PeekCaseName);

}  // namespace
}  // namespace ovanta
