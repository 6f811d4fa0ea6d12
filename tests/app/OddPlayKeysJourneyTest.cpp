#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "Journey.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

namespace in = test::SystemInput;
using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

std::string WindowTitle(const QWindow* window) {
    return window != nullptr ? window->title().toStdString() : std::string("no window");
}

// A person answers each real message box by the keyboard: the key goes to the window that has the
// focus, as a keyboard's does, never to a window brought forward first. The odd-play question takes
// `oddPlayKey`, every other box Return.
class KeyAnswers : public QObject {
  public:
    struct Box {
        std::string Title;
        std::string KeysWentTo;  // the focused window when the answer was typed
        bool Closed = false;     // the key closed the box
    };
    explicit KeyAnswers(QChar oddPlayKey) : m_oddPlayKey(oddPlayKey) {
        m_look.setInterval(10);
        connect(&m_look, &QTimer::timeout, this, [this] { Look(); });
        m_look.start();
    }
    const std::vector<Box>& Boxes() const { return m_boxes; }

  private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is gone once it closes, so its pointer is no sign of it.
        if (m_watching && (m_box == nullptr || m_box != box || !box->isVisible())) {
            m_boxes.back().Closed = true;
            m_watching = false;
        }
        if (box == nullptr || !box->isVisible()) return;
        if (!m_watching) {
            m_watching = true;
            m_box = box;
            m_boxes.push_back({box->windowTitle().toStdString(), {}, false});
            m_shown.start();
            m_typed = false;
            return;
        }
        // Read for a moment, as a person does, then the key.
        if (!m_typed && m_shown.elapsed() >= 150) {
            m_typed = true;
            m_boxes.back().KeysWentTo = WindowTitle(QGuiApplication::focusWindow());
            in::Tap(box->windowTitle() == QStringLiteral("Odd Play?!") ? m_oddPlayKey : QChar(u'\r'));
            return;
        }
        // The key went elsewhere: a person would give up and click No, so that the test ends.
        if (m_typed && m_shown.elapsed() >= 5000) box->reject();
    }
    QChar m_oddPlayKey;
    QTimer m_look;
    QPointer<QMessageBox> m_box;
    QElapsedTimer m_shown;
    bool m_watching = false;
    bool m_typed = false;
    std::vector<Box> m_boxes;
};

struct OddPlayKeyCase {
    const char* Sentence;
    InputWay HitWay;
    QChar Answer;
    bool Made;  // the hit is made
};

class OddPlayKeysJourneyTest : public test::ProgramTest,
                               public ::testing::WithParamInterface<OddPlayKeyCase> {};

// A hit on hard 17 against a 9 by a new player (play checking on, the dealer pointing out odd plays):
// the checker's first-time tip and the "Odd Play?!" question are real boxes that take the keyboard
// at once; the answer typed makes the hit or keeps the hand, and S then stands at the table without
// a click on it first.
TEST_P(OddPlayKeysJourneyTest, TheQuestionTakesTheKeysAndGivesThemBack) {
    const OddPlayKeyCase& c = GetParam();
    Journey j(m_data, m_lock, TableFamily::UltraReal,
              [](ProgramChoices& choices) { choices.AnsweredMessages = false; });
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.BetByMouse()) << j.State();
    ASSERT_TRUE(j.StackDeal({10, 7}, 9, 8));
    j.Tap('g');
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    j.StackNext({2});

    KeyAnswers answers(c.Answer);
    ASSERT_TRUE(j.Do(TableAction::Hit, c.HitWay));
    const int cards = c.Made ? 3 : 2;
    const auto answered = [&answers] {
        const auto& boxes = answers.Boxes();
        return !boxes.empty() && boxes.back().Title == "Odd Play?!" && boxes.back().Closed;
    };
    ASSERT_TRUE(j.Until(answered, 20000, "the odd-play question answered"));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    EXPECT_EQ(j.UserCards(), cards) << (c.Made ? "Yes did not make the hit" : "No made the hit");
    // A new player's first wrong play: the checker's tip, then the question.
    ASSERT_EQ(answers.Boxes().size(), 2U);
    EXPECT_EQ(answers.Boxes().front().Title, "Message");
    EXPECT_EQ(answers.Boxes().back().Title, "Odd Play?!");
    for (const KeyAnswers::Box& box : answers.Boxes()) {
        EXPECT_EQ(box.KeysWentTo, box.Title) << "the keys were not in the box";
        EXPECT_TRUE(box.Closed) << box.Title << " did not take its key";
    }

    in::Settle(300);
    EXPECT_EQ(QGuiApplication::focusWindow(), j.Window().windowHandle())
        << "the keys went to " << WindowTitle(QGuiApplication::focusWindow());
    // The person's S, to the focused window, as the window system sends it.
    in::Tap('s');
    EXPECT_TRUE(j.UntilRoundOver(10000)) << "S did not stand: " << j.State();
}

const OddPlayKeyCase kOddPlayKeyCases[] = {
    {"hit by key and Return says No", InputWay::Key, u'\r', false},
    {"hit on the bar and Esc says No", InputWay::BarButton, u'\x1b', false},
    {"hit from the menu and N says No", InputWay::RightMenu, u'n', false},
    {"hit by key and Y says Yes", InputWay::Key, u'y', true},
    {"hit from the menu and Y says Yes", InputWay::RightMenu, u'y', true},
};

std::string OddPlayKeyCaseName(const ::testing::TestParamInfo<OddPlayKeyCase>& info) {
    return test::SentenceTestName(info.param.Sentence);
}
INSTANTIATE_TEST_SUITE_P(Ways, OddPlayKeysJourneyTest, ::testing::ValuesIn(kOddPlayKeyCases),
                         OddPlayKeyCaseName);

}  // namespace
}  // namespace ovanta
