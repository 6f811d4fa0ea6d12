// Alt with a letter of the bottom bar's tools, typed through the window system's queue to the window
// that has the focus: the whole program with a new player's defaults and a stacked shoe.
#include <gtest/gtest.h>

#include <QMenu>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

namespace in = test::SystemInput;
using test::Journey;
using test::TableFamily;

enum class Phase { Betting, Decision };
enum class Outcome { MenuOpens, Deals, Hits, Nothing };

struct LetterCase {
    const char* Sentence;
    Phase When;
    Qt::Key Letter;
    Outcome Expected;
    bool PlayButtons = false;  // the table's own Hit, Stand, Split and Double buttons shown
};

class BarLetters : public test::ProgramTest, public ::testing::WithParamInterface<LetterCase> {};

// Alt held down, the letter tapped, Alt let go: a person's Alt+letter, to the focused window.
void AltLetter(Qt::Key letter) {
    const QString text = QString(QChar(letter)).toLower();
    in::Press(Qt::Key_Alt, Qt::AltModifier);
    in::TapKey(letter, Qt::AltModifier, text);
    in::Release(Qt::Key_Alt, {});
}

TEST_P(BarLetters, AltLetterActsAsTheToolsClick) {
    const LetterCase& c = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([&c](PlayerRecord& p) { SetOption(p, Opt::PlayButtons, c.PlayButtons); }));
    // The table shows the buttons as its start does for a player who asked for them.
    for (const ActionButton b :
         {ActionButton::Stand, ActionButton::Hit, ActionButton::Split, ActionButton::Double})
        j.Window().View().ShowActionButton(b, c.PlayButtons);
    ASSERT_TRUE(j.UntilBet()) << j.State();
    TableModel& t = j.Table();
    if (c.When == Phase::Decision) {
        // Two small cards: any hit leaves the hand waiting for its next decision.
        ASSERT_TRUE(j.DealToDecision({2, 3}, 10, 7)) << j.State();
    } else {
        ASSERT_TRUE(j.BetByMouse()) << j.State();
    }
    j.Settle(300);
    QMenu* menu = j.Window().Tools().MenuPopup();
    const auto rounds = t.ShoeState.ShoeRound;
    const int cards = j.UserCards();
    const Money bankroll = t.Bankroll;

    AltLetter(c.Letter);
    switch (c.Expected) {
        case Outcome::MenuOpens:
            EXPECT_TRUE(j.Until([menu] { return menu->isVisible(); }, 3000, "the menu band"));
            menu->hide();
            break;
        case Outcome::Deals:
            EXPECT_TRUE(j.Until([&] { return t.ShoeState.ShoeRound != rounds; }, 5000, "the deal"));
            break;
        case Outcome::Hits:
            EXPECT_TRUE(j.Until([&] { return j.UserCards() == cards + 1; }, 5000, "the hit card"));
            ASSERT_TRUE(j.UntilDecision()) << j.State();
            j.Settle(500);
            EXPECT_EQ(j.UserCards(), cards + 1) << "one Alt+H, one card: " << j.State();
            break;
        case Outcome::Nothing:
            j.Settle(1000);
            EXPECT_FALSE(menu->isVisible());
            EXPECT_EQ(t.ShoeState.ShoeRound, rounds) << j.State();
            EXPECT_EQ(j.UserCards(), cards) << j.State();
            EXPECT_EQ(t.Bankroll, bankroll) << j.State();
            break;
    }
    EXPECT_EQ(j.TableShowsModel(), "");
}

const LetterCase kLetterCases[] = {
    {"Alt M opens the menu band while bets are taken", Phase::Betting, Qt::Key_M, Outcome::MenuOpens},
    {"Alt D deals while bets are taken", Phase::Betting, Qt::Key_D, Outcome::Deals},
    {"Alt H hits at the user's turn", Phase::Decision, Qt::Key_H, Outcome::Hits},
    {"Alt H hits once with the table's own Hit button shown", Phase::Decision, Qt::Key_H, Outcome::Hits,
     true},
    {"Alt P does nothing while Split is blank", Phase::Betting, Qt::Key_P, Outcome::Nothing},
    {"Alt M does nothing while the hand is played", Phase::Decision, Qt::Key_M, Outcome::Nothing},
    {"Alt I does nothing while Insure is blank", Phase::Decision, Qt::Key_I, Outcome::Nothing},
};
INSTANTIATE_TEST_SUITE_P(Letters, BarLetters, ::testing::ValuesIn(kLetterCases),
                         [](const ::testing::TestParamInfo<LetterCase>& p) {
                             return test::SentenceTestName(p.param.Sentence);
                         });

}  // namespace
}  // namespace ovanta
