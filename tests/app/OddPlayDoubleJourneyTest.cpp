#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Journey.h"
#include "engine/LogEncoding.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "platform/MessageBox.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

// The "Odd Play?!" questions the table asked so far; the program's message boxes take the answers a
// test queues.
std::vector<MessageBox::Shown> OddPlayBoxes(Journey& j) {
    std::vector<MessageBox::Shown> boxes;
    for (const MessageBox::Shown& box : j.Run().services.Messages.ShownBoxes())
        if (box.title == QStringLiteral("Odd Play?!")) boxes.push_back(box);
    return boxes;
}
int OddPlayQuestions(Journey& j) {
    return static_cast<int>(OddPlayBoxes(j).size());
}

struct Case {
    const char* Sentence;
    std::vector<int> Cards;            // the user's two cards against the dealer's 9 and 9
    std::optional<TableAction> First;  // the odd play asked about first, by QuestionWay
    InputWay QuestionWay;
    InputWay DoubleWay;
    bool DoubleAsked;  // the double is odd too: its question is answered Yes
    int Questions;     // questions asked in all
};

class OddPlayDoubleJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<Case> {};

// The user's double after the dealer's odd-play question is a double in the Log: the row holds the
// main bet and the double's mark, whatever way the question came and the double was made. The
// double card makes 19 against the dealer's 9 and 9: the doubled hand wins (a pushed double is
// logged without its mark, as the Log has always kept it).
TEST_P(OddPlayDoubleJourneyTest, IsLoggedAsADouble) {
    const Case& c = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    // The house lets any two cards double, so that a double may be odd too.
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::DoubleOnAnyHard, true); }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.DealToDecision(c.Cards, 9, 9)) << j.State();
    const Money bet = t.Bets(2, t.UserSpots.First);
    const Money before = j.MoneyOfUser();
    const int hardTotal = c.Cards[0] + c.Cards[1];
    j.StackNext({19 - hardTotal});

    // A question without an answer queued is answered No, as by Esc.
    if (c.First) {
        ASSERT_TRUE(j.Do(*c.First, c.QuestionWay));
        ASSERT_TRUE(j.Until([&] { return OddPlayQuestions(j) == 1; }, 10000, "the odd-play question"));
        ASSERT_TRUE(j.UntilDecision()) << "the hand does not wait after the No: " << j.State();
        ASSERT_EQ(j.UserCards(), 2) << "the No did not keep the hand as it was";
    }
    if (c.DoubleAsked) j.Run().services.Messages.SetNextAnswer(MessageBox::Answer::Yes);
    ASSERT_TRUE(j.Do(TableAction::Double, c.DoubleWay));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_EQ(OddPlayQuestions(j), c.Questions);
    for (const MessageBox::Shown& box : OddPlayBoxes(j))
        EXPECT_TRUE(box.buttons == MessageBox::Buttons::YesNo && box.preselected == MessageBox::Answer::No)
            << "Enter would say Yes to the odd play";
    EXPECT_EQ(j.MoneyOfUser(), before + bet + bet) << "the doubled hand wins its two stakes";

    std::optional<LogRow> row;
    const auto user = static_cast<std::int16_t>(j.TheGame().PlayerNumber());
    ASSERT_TRUE(j.Run().services.Database.LastRowOfUser(user, LogStore::RowKind::NotCheckpoint, row));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->logdd, 'H');
    EXPECT_EQ(row->logbet, DoubledMoney(bet)) << "the row's bet is the main bet; the mark doubles it";
    EXPECT_EQ(row->logstat, 'W');
    const auto letter = [](int value) { return value == 10 ? std::string("T") : std::to_string(value); };
    EXPECT_EQ(row->Hands, letter(c.Cards[0]) + letter(c.Cards[1]) + letter(19 - hardTotal) + "v9");
    EXPECT_EQ(j.TableShowsModel(), "");
}

const Case kCases[] = {
    {"a double without a question", {2, 7}, std::nullopt, InputWay::Key, InputWay::Key, false, 0},
    {"stand on 9 by key, No, double by key",
     {2, 7},
     TableAction::Stand,
     InputWay::Key,
     InputWay::Key,
     false,
     1},
    {"stand on 9 by stroke, No, double on the bar",
     {2, 7},
     TableAction::Stand,
     InputWay::Stroke,
     InputWay::BarButton,
     false,
     1},
    {"stand on 9 on the bar, No, double by chips",
     {2, 7},
     TableAction::Stand,
     InputWay::BarButton,
     InputWay::ChipDrag,
     false,
     1},
    {"stand on 9 from the menu, No, double from the menu",
     {2, 7},
     TableAction::Stand,
     InputWay::RightMenu,
     InputWay::RightMenu,
     false,
     1},
    {"hit on 17 by stroke, No, double by key and Yes to its question",
     {10, 7},
     TableAction::Hit,
     InputWay::Stroke,
     InputWay::Key,
     true,
     2},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return test::SentenceTestName(info.param.Sentence);
}
INSTANTIATE_TEST_SUITE_P(Ways, OddPlayDoubleJourneyTest, ::testing::ValuesIn(kCases), CaseName);

class OddPlayGroanJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<bool> {};

// The dealer's groan at an odd play is for a table without the helper: while she stands on the
// screen she asks the question herself, and the groan stays silent.
TEST_P(OddPlayGroanJourneyTest, GroansOnlyWithoutTheHelperOnTheScreen) {
    const bool helperHidden = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([helperHidden](PlayerRecord& p) {
        SetOption(p, Opt::SoundOn, true);
        SetOption(p, Opt::SoundDevice, true);
        SetOption(p, Opt::HelperHidden, helperHidden);
    }));
    const Helper* helper = j.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_FALSE(helper->Missing());
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.DealToDecision({2, 7}, 9, 9)) << j.State();
    ASSERT_EQ(helper->OnScreen(), !helperHidden);
    const auto groans = [&j] {
        const auto& played = j.Run().Sound().played;
        return std::count_if(played.begin(), played.end(), [](const auto& p) {
            return QString::fromStdString(p.File).compare(QLatin1String("stupid2.wav"),
                                                          Qt::CaseInsensitive) == 0;
        });
    };
    const auto before = groans();

    ASSERT_TRUE(j.Do(TableAction::Stand, InputWay::Key));  // a stand on 9 is questioned
    ASSERT_TRUE(j.Until([&] { return OddPlayQuestions(j) == 1; }, 10000, "the odd-play question"));
    EXPECT_EQ(groans() - before, helperHidden ? 1 : 0);
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

std::string HelperName(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "HelperHidden" : "HelperShown";
}
INSTANTIATE_TEST_SUITE_P(Helper, OddPlayGroanJourneyTest, ::testing::Bool(), HelperName);

}  // namespace
}  // namespace ovanta
