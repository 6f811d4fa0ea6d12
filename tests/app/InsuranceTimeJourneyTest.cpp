#include <gtest/gtest.h>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

struct StrokeCase {
    test::TableFamily Family;
    const char* Name;
    int AfterMs;  // from the question's showing to the stroke's press
};

class InsuranceStrokeTime : public test::ProgramTest, public ::testing::WithParamInterface<StrokeCase> {};

// A new player's table asks " Insurance? " for its Bet/Insure time (7.75 s at the new player's
// speeds). A stroke down at a person's pace five seconds in insures, and the hand keeps its two
// cards; after that time the question is closed and the same stroke is a Hit.
TEST_P(InsuranceStrokeTime, AStrokeDownInsuresWithinTheQuestionsTime) {
    const StrokeCase& c = GetParam();
    test::Journey j(m_data, m_lock, c.Family);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::Insurance, true);
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::AllowPlayCorrection, false);
        p.DealerSpeeds = {60, 60, 50, 60};
        p.PlayerSpeed = 10;
    }));
    ASSERT_FLOAT_EQ(j.TheGame().Start.Run.BetInsureTime, 7.75F);
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    // Sixteen against the dealer's ace, and no blackjack under it.
    ASSERT_TRUE(j.StackDeal({10, 6}, 1, 7));
    j.StrokePace(12, 40);
    j.Watch();
    j.AnswerInsurance(test::TableAction::Insure, test::InputWay::Stroke, c.AfterMs);
    const std::uint32_t epoch = t.RoundEpoch;
    j.Tap('g');
    ASSERT_TRUE(j.Until([&] { return t.RoundEpoch != epoch; }, 20000, "the deal"));
    ASSERT_TRUE(j.Until([&] { return j.InsuranceAnswer() != 0; }, 30000, "the stroke")) << j.State();
    ASSERT_TRUE(j.Until([&] { return !t.InsuranceOfferOpen && j.Quiet(); }, 30000, "the question's end"));
    j.Settle(500);
    EXPECT_GT(j.MostInsurance(), Money()) << j.State();
    EXPECT_EQ(j.MostUserCards(), 2) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

const StrokeCase kStrokes[] = {
    {test::TableFamily::DealerAtTop, "SevenSeats", 5000},
    {test::TableFamily::UltraRealFiveSeats, "UltraReal", 5000},
};

INSTANTIATE_TEST_SUITE_P(Journeys, InsuranceStrokeTime, ::testing::ValuesIn(kStrokes),
                         [](const ::testing::TestParamInfo<StrokeCase>& row) { return row.param.Name; });

}  // namespace
}  // namespace ovanta
