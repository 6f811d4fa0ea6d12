#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "game/Game.h"
#include "platform/BalloonSwitch.h"
#include "platform/MessageBox.h"
#include "settings/BalloonService.h"
#include "settings/frmenvopt.h"
#include "shell/frmtable.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

constexpr const char* kNothing = "(no balloon)";

// Shows a marker tip, then asks the control for its balloon the way Qt does when the mouse
// rests on it; the tip's text afterwards is the balloon, or the marker when none opened.
QString BalloonOver(QWidget& control) {
    const QPoint local(4, 4);
    QToolTip::showText(control.mapToGlobal(local), QString::fromLatin1(kNothing), &control);
    QHelpEvent event(QEvent::ToolTip, local, control.mapToGlobal(local));
    QApplication::sendEvent(&control, &event);
    return QToolTip::text();
}

class Balloons : public testing::Test {
  protected:
    Balloons() { messages.InstallTestAnswers(); }
    ~Balloons() override { QToolTip::hideText(); }

    SettingsRequest Request() {
        SettingsRequest r;
        r.Player = &game.Player();
        r.Messages = &messages;
        r.SeatCount = 7;
        r.Save = [](const PlayerRecord&) { return true; };
        return r;
    }

    Game game;
    MessageBox messages;
    BalloonSwitch balloonSwitch;
    BalloonService service{balloonSwitch, game};
};

TEST_F(Balloons, SettingsBoxShowsItsTextUnlessOffOrInAHand) {
    frmenvopt dialog(Request());
    dialog.ShowFolder(1);  // Dealer Actions
    dialog.show();
    QCheckBox* faceDown = dialog.OptionBox(7);
    ASSERT_NE(faceDown, nullptr);
    const QString text = QStringLiteral(
        "Typically, the cards are dealt face up in five deck and larger games and face down in four deck and "
        "smaller "
        "games. Exceptions exist and the known exceptions are stored in the Casino File. You can override "
        "the casino "
        "rule here.");
    EXPECT_EQ(BalloonOver(*faceDown), text);

    // The picture: the dialog with the balloon drawn where it stands.
    QPixmap picture = dialog.grab();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            QPainter painter(&picture);
            painter.drawPixmap(dialog.mapFromGlobal(top->pos()), top->grab());
        }
    }
    QLabel shot;
    shot.setPixmap(picture);
    shot.resize(picture.size());
    shot.show();
    test::SaveScreenshot(shot, QStringLiteral("table-options/balloon"));

    // A box the table leaves without a balloon shows none, and neither does a control without a key.
    EXPECT_EQ(BalloonOver(*dialog.OptionBox(57)), kNothing);

    balloonSwitch.SetOn(false);
    EXPECT_EQ(BalloonOver(*faceDown), kNothing);
    balloonSwitch.SetOn(true);
    game.Table.HandInProgress = true;
    EXPECT_EQ(BalloonOver(*faceDown), kNothing);
    game.Table.HandInProgress = false;
    EXPECT_EQ(BalloonOver(*faceDown), text);
}

TEST_F(Balloons, TournamentButtonFollowsItsCaption) {
    frmtable table;
    table.show();
    auto* go = table.findChild<QPushButton*>(QStringLiteral("cmdGo"));
    ASSERT_NE(go, nullptr);
    go->setText(QStringLiteral("Start"));
    EXPECT_EQ(BalloonOver(*go), "Begin the tournament");
    go->setText(QStringLiteral("&Pause"));
    EXPECT_EQ(BalloonOver(*go), "Turn off the timer and pause the tournament.");
    go->setText(QStringLiteral("Deal"));
    EXPECT_EQ(BalloonOver(*go), kNothing);
}

// A window that the table does not know keeps its controls' own tips.
TEST_F(Balloons, OtherWindowsKeepTheirOwnTips) {
    QWidget window;
    window.setObjectName(QStringLiteral("frmstd"));
    auto* button = new QPushButton(QStringLiteral("Help"), &window);
    button->setObjectName(QStringLiteral("cmdhelp"));
    button->setToolTip(QStringLiteral("Its own tip"));
    window.show();
    EXPECT_EQ(BalloonOver(*button), "Its own tip");
}

// Over the map picture the balloon is the casino under the mouse; over no casino there is none.
TEST_F(Balloons, MapPictureShowsTheCasinoUnderTheMouse) {
    QWidget window;
    window.setObjectName(QStringLiteral("frmmapst"));
    auto* picture = new QLabel(&window);
    picture->setObjectName(QStringLiteral("picmap"));
    picture->resize(200, 100);
    window.show();
    EXPECT_EQ(BalloonOver(*picture), kNothing);
    game.Start.Casino.MapHoverText = "Golden Nugget";
    EXPECT_EQ(BalloonOver(*picture), "Golden Nugget");
    game.Start.Casino.MapHoverText = "Four Queens";
    EXPECT_EQ(BalloonOver(*picture), "Four Queens");
}

}  // namespace
}  // namespace ovanta
