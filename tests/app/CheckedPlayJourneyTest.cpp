#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

// A person reads each real message box the table shows and clicks its OK, through the window
// system's queue; the texts are kept.
class BoxReader : public QObject {
  public:
    BoxReader() {
        m_look.setInterval(10);
        connect(&m_look, &QTimer::timeout, this, [this] { Look(); });
        m_look.start();
    }
    const std::vector<std::string>& Texts() const { return m_texts; }

  private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == m_reading) return;
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::AcceptRole) ok = b;
        if (ok == nullptr) return;
        m_reading = box;
        m_texts.push_back(box->text().toStdString());
        // Read for a moment, as a person does, then OK.
        QTimer::singleShot(150, this, [ok = QPointer<QAbstractButton>(ok)] {
            if (ok) test::SystemInput::Click(*ok, ok->rect().center());
        });
    }
    QTimer m_look;
    QPointer<QMessageBox> m_reading;
    std::vector<std::string> m_texts;
};

struct Case {
    const char* Sentence;
    TableFamily Family;
    std::vector<int> Cards;
    int DealerUp;
    TableAction Action;
    InputWay Way;
};

class CheckedPlayJourneyTest : public test::ProgramTest, public ::testing::WithParamInterface<Case> {};

// A wrong play with play checking on is made: the checker shows the right play and, the first time,
// its tip about play correction in a real message box; after the person's OK the hand has moved on
// by the play chosen, not waited for another.
TEST_P(CheckedPlayJourneyTest, MakesThePlayAfterTheAdviceAndTheTip) {
    const Case& c = GetParam();
    Journey j(m_data, m_lock, c.Family, [](ProgramChoices& choices) { choices.AnsweredMessages = false; });
    BoxReader reader;
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::WarningOnStrategyError, true);
        SetOption(p, Opt::AllowPlayCorrection, false);
        SetOption(p, Opt::LateSurrender, true);
        SetOption(p, Opt::Insurance, false);
    }));
    TableModel& t = j.Table();
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.DealToDecision(c.Cards, c.DealerUp, 7)) << j.State();
    const int hand = t.CurrentHand;
    ASSERT_TRUE(j.Do(c.Action, c.Way));
    ASSERT_TRUE(j.Until([&] { return t.CurrentHand != hand || !t.HandInProgress; }, 20000, "the play made"))
        << "the hand still waits after the advice: " << j.State();
    ASSERT_FALSE(reader.Texts().empty()) << "no tip shown";
    EXPECT_NE(reader.Texts().front().find("ALLOW PLAY CORRECTION"), std::string::npos)
        << reader.Texts().front();
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_EQ(j.TableShowsModel(), "");
}

const Case kCases[] = {
    {"surrender on 19 against a king by key",
     TableFamily::UltraReal,
     {10, 9},
     10,
     TableAction::Surrender,
     InputWay::Key},
    {"surrender on 19 against a king on the bar",
     TableFamily::UltraReal,
     {10, 9},
     10,
     TableAction::Surrender,
     InputWay::BarButton},
    {"surrender on 19 against a king from the menu",
     TableFamily::UltraReal,
     {10, 9},
     10,
     TableAction::Surrender,
     InputWay::RightMenu},
    {"stand on 15 against a ten by key at a tournament",
     TableFamily::Tournament,
     {10, 5},
     10,
     TableAction::Stand,
     InputWay::Key},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return test::SentenceTestName(info.param.Sentence);
}
INSTANTIATE_TEST_SUITE_P(Ways, CheckedPlayJourneyTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace ovanta
