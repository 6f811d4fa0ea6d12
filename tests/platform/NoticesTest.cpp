#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "engine/Options.h"
#include "platform/Notices.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using namespace std::chrono_literals;

class NoticesTest : public ::testing::Test {
  protected:
    NoticesTest() {
        boxes.InstallTestAnswers();
        folder.WriteFile("drip2.wav", {'R', 'I', 'F', 'F'});
        notices.SetSounds(&sounds);
    }

    std::size_t Shown() const { return boxes.ShownBoxes().size(); }

    ManualClock now;  // the clock only moves when a test moves it
    MessageBox boxes;
    Notices notices{boxes, now};
    ovanta::testing::TempFolder folder;
    PlayerRecord record;
    test::RecordingSoundOutput output;
    SoundEffects sounds{output, record, folder.Path()};
};

TEST_F(NoticesTest, RepeatOfTheSameTextWithinTheWindowIsDropped) {
    notices.ShowMessage("Invalid bet");
    now.Advance(399ms);
    notices.ShowMessage("Invalid bet");
    EXPECT_EQ(Shown(), 1u);
    now.Advance(400ms);  // measured from the close of the first box, which the dropped request did not move
    notices.ShowMessage("Invalid bet");
    EXPECT_EQ(Shown(), 2u);
}

TEST_F(NoticesTest, DifferentTextOrLetterCaseShowsAtOnce) {
    notices.ShowMessage("Invalid bet");
    notices.ShowMessage("Invalid Bet");
    notices.Inform("Table maximum exceeded");
    notices.ShowMessage("");
    ASSERT_EQ(Shown(), 4u);
    EXPECT_EQ(boxes.ShownBoxes()[1].text, "Invalid Bet");
    EXPECT_EQ(boxes.ShownBoxes()[2].title, "Message");
    EXPECT_EQ(boxes.ShownBoxes()[3].text, "");
}

TEST_F(NoticesTest, FirstRequestIsAlwaysShownEvenWhenItMatchesTheEmptyStart) {
    notices.ShowMessage("");
    EXPECT_EQ(Shown(), 1u);
}

TEST(NoticesRealBoxTest, RequestFromInsideAnOpenBoxIsNotShownButTakesTheText) {
    ManualClock now;
    MessageBox boxes;  // real boxes: a timer inside the modal loop asks for a notice, then closes it
    Notices notices(boxes, now);
    std::vector<QString> closed;
    bool asked = false;
    QTimer::singleShot(20, [&] {
        asked = true;
        notices.ShowMessage("second");
    });
    // A separate timer closes boxes, so that a wrongly opened inner box is closed too.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !asked) return;
        closed.push_back(box->text());
        box->buttons().first()->click();
    });
    closer.start(10);
    notices.ShowMessage("first");
    EXPECT_EQ(notices.MessageText(), "second");
    notices.ShowMessage("second");  // the same text right after the close is a repeat
    closer.stop();
    EXPECT_EQ(closed, std::vector<QString>{"first"});
    EXPECT_FALSE(notices.BoxOpen());
}

TEST_F(NoticesTest, DripsOnlyUnderSoundOnWhateverTheDeviceOption) {
    notices.ShowMessage("one");
    EXPECT_TRUE(output.played.empty());
    SetOption(record, 100, true);
    SetOption(record, 166, false);
    notices.ShowMessage("two");
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0].File, "drip2.wav");
}

}  // namespace
}  // namespace ovanta
