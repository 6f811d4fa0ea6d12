/*
 * Tests MessageBox in its two modes. With test answers installed, a call returns at once and the
 * box is only recorded in ShownBoxes. Without them a real modal QMessageBox opens and the call
 * blocks until it closes, so each such test first sets a timer that fires inside the box's own
 * event loop and presses a button or rejects the box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/MessageBox.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

using Answer = MessageBox::Answer;
using Buttons = MessageBox::Buttons;
using Icon = MessageBox::Icon;

TEST(MessageBox, QueuedAnswersAreTakenInOrderAndTheBoxesRecorded) {
    MessageBox messages;
    // Queuing an answer also switches to test answers; InstallTestAnswers is not called here.
    messages.SetNextAnswer(Answer::Yes);
    messages.SetNextAnswer(Answer::No);
    EXPECT_TRUE(messages.TestAnswersInstalled());

    EXPECT_TRUE(messages.Confirm("Delete Confirm", "Are you sure you want to delete strategy 12"));
    EXPECT_FALSE(messages.Confirm("Confirm Remove", "Are you sure you want to remove this name?"));
    // Both queued answers are used up by now, and the two notices do without one.
    messages.NoticeBox("Stats reset for script A");
    messages.InputError("Non-numeric character found in DECKS box");

    const auto& shown = messages.ShownBoxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, "Delete Confirm");
    EXPECT_EQ(shown[0].text, "Are you sure you want to delete strategy 12");
    EXPECT_EQ(shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, Icon::Question);
    EXPECT_EQ(shown[1].title, "Confirm Remove");
    EXPECT_EQ(shown[2].title, "Message");
    EXPECT_EQ(shown[2].text, "Stats reset for script A");
    EXPECT_EQ(shown[2].buttons, Buttons::Ok);
    EXPECT_EQ(shown[3].title, "Input Error");
    EXPECT_EQ(shown[3].icon, Icon::Exclamation);
    EXPECT_EQ(messages.PendingAnswers(), 0u);
}

TEST(MessageBox, WithoutAQueuedAnswerTheRefusingButtonIsTaken) {
    const std::pair<Buttons, Answer> cases[] = {
        {Buttons::YesNo, Answer::No},
        {Buttons::OkCancel, Answer::Cancel},
        {Buttons::Ok, Answer::Ok},
    };
    MessageBox messages;
    // Installed with an empty queue, so each Ask falls back to the answer that declines; a box
    // with only OK can give nothing but Ok.
    messages.InstallTestAnswers();
    for (const auto& [buttons, expected] : cases) {
        EXPECT_EQ(messages.Ask("Warning", "text", buttons, Icon::Exclamation), expected);
    }
    EXPECT_EQ(messages.ShownBoxes().size(), 3u);
}

// Presses the button captioned `caption` of the next modal box and keeps what it showed.
struct BoxPresser {
    QString caption;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString screenshot;

    // Call this before the box opens, since the opening call blocks. The timer holds a pointer to
    // this object, which must therefore outlive it.
    void Arm() {
        QTimer::singleShot(10, [this] { Press(); });
    }
    void Press() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is not up yet: try again in 10 ms.
        if (box == nullptr) {
            Arm();
            return;
        }
        // Everything is copied before the click, because the box may be gone once it closes.
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        if (!screenshot.isEmpty()) test::SaveScreenshot(*box, screenshot);
        for (QAbstractButton* button : box->buttons()) {
            // The caption is compared with its shortcut mark, as in "&OK". If no button matches,
            // nothing is clicked and the box stays open.
            if (button->text() == caption) button->click();
        }
    }
};

TEST(MessageBox, ShowsARealNoticeBoxWithOneOkButton) {
    MessageBox messages;
    // The format starts as AutoText, so the PlainText found below must have come from the box.
    BoxPresser presser{"&OK", {}, {}, Qt::AutoText, "message-box-notice"};
    presser.Arm();
    messages.NoticeBox("Show <b>this</b> as typed");
    EXPECT_EQ(presser.title, "Message");
    EXPECT_EQ(presser.text, "Show <b>this</b> as typed");
    EXPECT_EQ(presser.format, Qt::PlainText);
    EXPECT_TRUE(messages.ShownBoxes().empty());
}

TEST(MessageBox, ARealQuestionBoxAnswersTheButtonPressed) {
    MessageBox messages;
    BoxPresser yes{"&Yes", {}, {}, Qt::AutoText, "message-box-question"};
    yes.Arm();
    EXPECT_EQ(messages.Ask("Reset Confirm", "Reset?", Buttons::YesNo, Icon::Question), Answer::Yes);
    EXPECT_EQ(yes.title, "Reset Confirm");

    BoxPresser cancel{"Cancel", {}, {}, Qt::AutoText, {}};
    cancel.Arm();
    EXPECT_EQ(messages.Ask("Warning", "Go on?", Buttons::OkCancel, Icon::Exclamation), Answer::Cancel);
}

TEST(MessageBoxTest, ABoxIsCentredOverTheWindowThatAsked) {
    QWidget table;
    // This window's centre is near (500, 350) and the asking window's near (750, 500), about 400
    // apart in Manhattan length, so a tolerance of 8 tells clearly which one the box stands over.
    table.setGeometry(0, 0, 1000, 700);
    table.show();
    QWidget asking;
    asking.setGeometry(600, 400, 300, 200);
    asking.show();
    QWidget hidden;
    MessageBox messages(&table);
    // A short text, and a long one that the box wraps once it is shown.
    for (const QString& text :
         {QStringLiteral("Centred?"),
          QStringLiteral("If you switch this option on, a wrong play is reported and held back until "
                         "you press its key again. ")
              .repeated(4)}) {
        // If no box is found this stays at (0, 0), far from the table's centre, and the check
        // fails.
        QPoint boxCentre;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxCentre = box->frameGeometry().center();
                box->reject();
            }
        });
        messages.NoticeBox(text, &table);
        EXPECT_LE((boxCentre - table.frameGeometry().center()).manhattanLength(), 8) << text.size();
    }
    QPoint boxCentre;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxCentre = box->frameGeometry().center();
            box->reject();
        }
    });
    messages.NoticeBox(QStringLiteral("Centred?"), &asking);
    EXPECT_LE((boxCentre - asking.frameGeometry().center()).manhattanLength(), 8);

    // With test answers the box records where it would stand; a hidden window is no place for it.
    messages.InstallTestAnswers();
    messages.NoticeBox(QStringLiteral("a"), &asking);
    EXPECT_EQ(messages.ShownBoxes().back().over, &asking);
    // The hidden window was never shown, so the record must name some other window, and not null.
    messages.NoticeBox(QStringLiteral("b"), &hidden);
    EXPECT_NE(messages.ShownBoxes().back().over, &hidden);
    EXPECT_NE(messages.ShownBoxes().back().over, nullptr);
}

}  // namespace
}  // namespace ovanta
