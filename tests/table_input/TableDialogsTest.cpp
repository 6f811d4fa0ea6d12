/*
 * Drives the keyboard, limits, markers and tournament-stop dialogs as a user would, with clicks,
 * typed text and Escape, and then reads what they left in the player record or marker book. The
 * dialogs work on the caller's objects, so results are checked after exec has returned. ExecWith
 * carries most of the tests: it queues the actions, opens the dialog and makes sure it closes.
 * Callbacks in TableDialogKit let a test see introductions, notices and the hiding of the helper.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/Screenshot.h"
#include "table_input/TableDialogs.h"
#include "table_input/TournamentStop.h"

namespace ovanta {
namespace {

Money WTableDialogs(std::int64_t whole) {
    return Money::FromWhole(whole);
}

// Runs `act` once the modal dialog is showing, then returns exec's result.
int ExecWith(QDialog& dialog, const std::function<void()>& act) {
    // The zero timer fires once exec's event loop runs. Capturing by reference works because this
    // function stays in exec until the dialog is closed.
    QTimer::singleShot(0, &dialog, [&] {
        act();
        // Without this, an action that leaves the dialog open would keep exec from returning.
        if (dialog.isVisible()) dialog.reject();
    });
    return dialog.exec();
}

void PressEscape(QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

PlayerRecord KeysPlayer() {
    PlayerRecord p;
    // The position in the string is the key entry: 1 is 'H' and 6 is '?', which the test below
    // relies on.
    const char keys[] = "GHSPDR?ZLF123B0YN";
    for (int i = 0; i < kTableKeyCount; ++i)
        p.KeyMap.Set(i, keys[i]);
    return p;
}

// Escape stores the boxes here; it does not cancel the edits. Box 1 turns "j" into 'J', while
// "Space" and an emptied box both store a space.
TEST(frmKeys, StoresTheBoxesOnEscape) {
    PlayerRecord p = KeysPlayer();
    int introduced = 0;
    TableDialogKit kit;
    kit.Introduce = [&](int screen) { introduced = screen; };
    frmKeys dialog(p, kit);
    // The introduction is requested by the constructor, before the dialog is shown.
    EXPECT_EQ(introduced, 173);
    EXPECT_EQ(dialog.Box(1)->count(), 37);
    EXPECT_EQ(dialog.Box(6)->currentText(), QStringLiteral("?"));
    ExecWith(dialog, [&] {
        test::SaveScreenshot(dialog, QStringLiteral("table_input/frmKeys"));
        dialog.Box(1)->setEditText(QStringLiteral("j"));
        dialog.Box(2)->setCurrentIndex(0);  // "Space"
        dialog.Box(3)->setEditText({});
        PressEscape(dialog);
    });
    EXPECT_EQ(p.KeyMap.At(1), 'J');
    EXPECT_EQ(p.KeyMap.At(2), ' ');
    EXPECT_EQ(p.KeyMap.At(3), ' ');
    EXPECT_EQ(p.KeyMap.At(0), 'G');
    EXPECT_EQ(p.KeyMap.At(6), '?');
}

PlayerRecord LimitsPlayer() {
    PlayerRecord p;
    // Six pairs of minimum and maximum: pair 2 is empty and the last, 7 to 70, is the custom pair.
    const std::int16_t limits[12] = {5, 500, 25, 1000, 0, 0, 100, 5000, 1000, 25000, 7, 70};
    for (int i = 0; i < 12; ++i)
        p.TableLimits[i] = limits[i];
    p.LimitChoice = 1;
    return p;
}

TEST(frmlimits, PresetClickChoosesAndEmptyPresetDoesNothing) {
    PlayerRecord p = LimitsPlayer();
    int introduced = 0;
    TableDialogKit kit;
    kit.Introduce = [&](int screen) { introduced = screen; };
    frmlimits dialog(p, kit);
    EXPECT_EQ(introduced, 174);
    EXPECT_EQ(dialog.Preset(0)->text(), QStringLiteral("$5-$500"));
    EXPECT_TRUE(dialog.Preset(2)->text().isEmpty());
    EXPECT_EQ(dialog.CustomBox(0)->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.Chosen(), 1);
    const int result = ExecWith(dialog, [&] {
        test::SaveScreenshot(dialog, QStringLiteral("table_input/frmlimits"));
        // Return must not choose anything, so the dialog has to be still open afterwards. The same
        // holds for a click on the empty preset 2; only preset 3 closes it.
        QTest::keyClick(&dialog, Qt::Key_Return);  // no default button
        ASSERT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.Preset(2), Qt::LeftButton);
        ASSERT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.Preset(3), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(p.LimitChoice, 3);
}

// The refused pair shows one notice and leaves the boxes as 300 and 200, with the dialog open.
// Raising the maximum to 50000 then passes, capped at 25000, without a second notice.
TEST(frmlimits, CustomRefusalKeepsTheNormalisedBoxes) {
    PlayerRecord p = LimitsPlayer();
    std::vector<QString> notices;
    TableDialogKit kit;
    kit.Notify = [&](const QString& text) { notices.push_back(text); };
    frmlimits dialog(p, kit);
    ExecWith(dialog, [&] {
        dialog.CustomBox(0)->setText(QStringLiteral(" 300.5 "));
        dialog.CustomBox(1)->setText(QStringLiteral("-200"));
        dialog.UseCustom()->click();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.CustomBox(0)->text(), QStringLiteral("300"));
        EXPECT_EQ(dialog.CustomBox(1)->text(), QStringLiteral("200"));
        dialog.CustomBox(1)->setText(QStringLiteral("50000"));
        dialog.UseCustom()->click();
    });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], QStringLiteral("Upper limit lower than lower limit"));
    EXPECT_EQ(p.LimitChoice, 5);
    EXPECT_EQ(p.TableLimits[10], 300);
    EXPECT_EQ(p.TableLimits[11], 25000);
}

// Escape treats the parts differently: the edited custom minimum is dropped and slot 10 stays 7,
// but the ticked option is stored.
TEST(frmlimits, EscapeKeepsTheChoiceAndStoresTheOption) {
    PlayerRecord p = LimitsPlayer();
    p.LimitChoice = 9;  // damaged: pair 0 is preselected, the record is left alone
    frmlimits dialog(p, {});
    EXPECT_EQ(dialog.Chosen(), 0);
    ExecWith(dialog, [&] {
        dialog.DoubleLow()->setChecked(true);
        dialog.CustomBox(0)->setText(QStringLiteral("1"));
        PressEscape(dialog);
    });
    EXPECT_EQ(p.LimitChoice, 9);
    EXPECT_EQ(p.TableLimits[10], 7);
    EXPECT_TRUE(GetOption(p, Opt::DoubleLowLimitWithTwoHands));
}

TEST(frmmarkers, BorrowsAndRepays) {
    // One loan of 1000 lifts 14500 to 15500, past the borrowing ceiling, so a single click is
    // enough to see the Borrow button go grey.
    MarkerBook book{WTableDialogs(14500), WTableDialogs(0), WTableDialogs(1000)};
    PlayerRecord p;
    bool helperHidden = false;
    TableDialogKit kit;
    kit.HideHelper = [&] { helperHidden = true; };
    frmmarkers dialog(book, p, kit);
    EXPECT_TRUE(helperHidden);
    // The customised frame has no close button, so the window is left through Exit or Escape.
    EXPECT_TRUE(dialog.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Casino Ovanta Markers"));
    EXPECT_FALSE(dialog.PayOffButton()->isEnabled());
    ExecWith(dialog, [&] {
        dialog.BorrowButton()->click();
        EXPECT_EQ(dialog.ChipsPanel()->text(), QStringLiteral("$15,500"));
        EXPECT_EQ(dialog.OutstandingPanel()->text(), QStringLiteral("$1,000"));
        EXPECT_FALSE(dialog.BorrowButton()->isEnabled());
        EXPECT_TRUE(dialog.PayOffButton()->isEnabled());
        test::SaveScreenshot(dialog, QStringLiteral("table_input/frmmarkers"));
        dialog.PayOffButton()->click();
        EXPECT_FALSE(dialog.PayOffButton()->isEnabled());
        EXPECT_TRUE(dialog.BorrowButton()->isEnabled());
        // Escape undoes nothing: the book returns to 14500 because the loan was paid back.
        PressEscape(dialog);  // Exit
    });
    EXPECT_EQ(book.Bankroll, WTableDialogs(14500));
    EXPECT_EQ(book.Outstanding, WTableDialogs(0));
}

TEST(frmstop, AnswersAndEscape) {
    PlayerRecord p;
    for (int i = 0; i < 6; ++i) {
        // A new dialog for each answer, so that no earlier choice can carry over.
        frmstop dialog(p, true, {});
        ExecWith(dialog, [&] {
            if (i == 0) test::SaveScreenshot(dialog, QStringLiteral("table_input/frmstop"));
            dialog.Answer(i)->click();
        });
        EXPECT_EQ(dialog.Choice(), std::optional<int>(i));
    }
    // Passing false disables answer 3; the texts of answers 1 and 5 are checked in this form.
    frmstop dialog(p, false, {});
    EXPECT_EQ(dialog.Answer(1)->text(), QStringLiteral("Exit Casino Ovanta"));
    EXPECT_EQ(dialog.Answer(5)->text(), QStringLiteral("&Return to Tournament"));
    EXPECT_FALSE(dialog.Answer(3)->isEnabled());
    ExecWith(dialog, [&] { PressEscape(dialog); });
    // Escape leaves no choice at all, and StopAnswerFrom turns that into a return to the
    // tournament, so closing the dialog never ends it by accident.
    EXPECT_EQ(dialog.Choice(), std::nullopt);
    EXPECT_EQ(StopAnswerFrom(dialog.Choice()), StopAnswer::ReturnToTournament);
}

}  // namespace
}  // namespace ovanta
