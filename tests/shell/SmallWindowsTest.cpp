/*
 * Shows the about box, the black backdrop and the table as real windows and checks their looks and
 * how they react to clicks, options and minimising. The backdrop cases drive it through ShowFor,
 * which applies the player's option, and FollowTable, which ties it to the table's window state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "engine/Options.h"
#include "shell/frmBlack.h"
#include "shell/frmabout.h"
#include "shell/frmtable.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

TEST(frmaboutTest, ShowsTheVersionCentredAndClosesOnExit) {
    // The version is handed in, so the texts can be compared exactly whatever the build's own
    // version is.
    frmabout about(nullptr, {2, 7, 13});
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    test::SaveScreenshot(about, QStringLiteral("frmabout"));

    EXPECT_EQ(about.windowTitle(), "Casino Ovanta Blackjack");
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(about.size(), QSize(475, 164));
    EXPECT_EQ(about.findChild<QLabel*>("pnltour(1)")->text(), "Casino Ovanta Blackjack Version 2.7.13");
    EXPECT_EQ(about.findChild<QLabel*>("Panel3D2")->text(), "Includes OVShuffle V2.7.13");
    const QRect screen = about.screen()->geometry();
    // One pixel of play, because the centre of an even width is rounded.
    EXPECT_LE(std::abs(about.frameGeometry().center().x() - screen.center().x()), 1);

    auto* exit = about.findChild<QPushButton*>("command1");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "E&xit");
    // Has to exist before the click, as a spy records only signals sent after it was made.
    QSignalSpy finished(&about, &QDialog::finished);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(about.isVisible());
}

TEST(frmaboutTest, ProgramVersionComesFromTheBuild) {
    const frmabout::Version v = frmabout::ProgramVersion();
    // The numbers change with the build, so the check is just that they are not all zero.
    EXPECT_GE(v.Major + v.Minor + v.Revision, 1);
}

TEST(frmBlackTest, AClickOnTheBackdropGivesTheFocusBackToTheTable) {
    QWidget table;
    table.resize(640, 480);
    table.show();
    frmBlack black(&table);
    PlayerRecord record;
    black.ShowFor(record);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&black));
    EXPECT_TRUE(black.isMaximized());
    EXPECT_EQ(black.palette().color(QPalette::Window), QColor(Qt::black));

    // The backdrop is brought to the front first, so that the click has a focus to give back.
    black.activateWindow();
    QTest::mouseClick(&black, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&table));
    EXPECT_EQ(QApplication::activeWindow(), &table);
}

TEST(frmBlackTest, OptionTurnsTheBackdropOff) {
    frmBlack black;
    PlayerRecord record;
    // Option 194 set means no backdrop. ShowFor works both ways: the last call hides a backdrop
    // that is already showing.
    SetOption(record, 194, true);
    black.ShowFor(record);
    EXPECT_FALSE(black.isVisible());
    SetOption(record, 194, false);
    black.ShowFor(record);
    EXPECT_TRUE(black.isVisible());
    SetOption(record, 194, true);
    black.ShowFor(record);
    EXPECT_FALSE(black.isVisible());
}

TEST(frmBlackTest, MinimisingTheTableTakesTheBackdropAwayAndRestoringBringsItBack) {
    frmtable table;
    table.show();
    PlayerRecord record;
    frmBlack black;
    // The record is looked at again at each restore, as the change made further down shows, so it
    // has to outlive the backdrop's use of it.
    black.FollowTable(table, record);
    black.ShowFor(record);
    table.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(black.isVisible());
    table.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(black.isVisible());
    // The player turned the backdrop off meanwhile: the restore leaves it away.
    table.setWindowState(Qt::WindowMinimized);
    SetOption(record, 194, true);
    table.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(black.isVisible());
}

}  // namespace
}  // namespace ovanta
