/*
 * Checks how a window gets its colours and fonts from a player's record, how it is centred, and
 * how balloon help is switched. The styling tests share one path: options go into a PlayerRecord,
 * SetColorScheme turns them into the colours of a FormLook, and StyleForm puts that look on the
 * controls of a SampleWindow. SetColorScheme has to run before StyleForm if the record's options
 * are to count. The balloon test follows the record, the switch, the button's colours and the
 * saved player file, which ToggleBalloons keeps in step.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "engine/Options.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

QColor Colour(const Rgb& c) {
    return {c.Red, c.Green, c.Blue};
}

// One window with a control of each kind the look treats differently.
struct SampleWindow {
    // Declared first because the initialisers below pass its address as the parent. It deletes
    // these children when it goes, so the raw pointers need no delete.
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("E&xit"), &window);
    QLabel* panel = new QLabel(QStringLiteral("panel"), &window);
    QFrame* flatPanel = new QFrame(&window);
    QLabel* label = new QLabel(QStringLiteral("label"), &window);
    QCheckBox* check = new QCheckBox(QStringLiteral("check"), &window);
    QComboBox* combo = new QComboBox(&window);
    QTabWidget* tabs = new QTabWidget(&window);
    QSpinBox* spin = new QSpinBox(&window);
    QLineEdit* text = new QLineEdit(&window);
    QLabel* webBar = new QLabel(QStringLiteral("     Title"), &window);
    QLineEdit* webBarText = new QLineEdit(&window);

    SampleWindow() {
        panel->setFrameShape(QFrame::Panel);
        flatPanel->setFrameShape(QFrame::Panel);
        // The frame shape is the same as panel's, so the kind set here is what makes StyleForm
        // treat the two differently.
        SetControlKind(*flatPanel, ControlKind::FlatPanel);
        webBar->setFrameShape(QFrame::Panel);
        webBar->setObjectName(QStringLiteral("WebBar(2)"));
        webBarText->setObjectName(QStringLiteral("WebBar"));
        tabs->addTab(new QWidget, QStringLiteral("One"));
    }
};

// Option 187 or a low colour display is enough by itself for the grey scheme, which also turns the
// bar black.
TEST(ColorSchemeTest, GreyUnderOptionOrOnALowColourDisplay) {
    struct Case {
        bool option187;
        bool lowColor;
        Rgb form;
        Rgb panel;
        Rgb bar;
    };
    const Rgb grey{192, 192, 192};
    for (const Case& c :
         {Case{false, false, {240, 232, 208}, {255, 224, 192}, {184, 48, 56}},
          Case{true, false, grey, grey, {0, 0, 0}}, Case{false, true, grey, grey, {0, 0, 0}}}) {
        PlayerRecord record;
        SetOption(record, 187, c.option187);
        FormLook look;
        look.LowColor = c.lowColor;
        SetColorScheme(look, record);
        EXPECT_EQ(look.Colors.FormColor, c.form);
        EXPECT_EQ(look.Colors.PanelColor, c.panel);
        EXPECT_EQ(look.Colors.BarColor, c.bar);
    }
    // Stored() keeps red in the lowest byte, then green, then blue: 240 + 232 * 256 + 208 * 65536
    // = 13691120. The bar's 184 + 48 * 256 + 56 * 65536 gives 3682488.
    EXPECT_EQ(ColorScheme{}.FormColor.Stored(), 13691120);
    EXPECT_EQ(ColorScheme{}.BarColor.Stored(), 3682488);
}

TEST(StyleFormTest, NormalSchemeColoursEachKindOfControl) {
    PlayerRecord record;
    FormLook look;
    SetColorScheme(look, record);
    SampleWindow s;
    // Read before styling, because the spin box is recoloured but must keep its font, while labels
    // and check boxes turn bold.
    const QFont spinFont = s.spin->font();
    StyleForm(s.window, look, record);

    const ColorScheme& c = look.Colors;
    EXPECT_EQ(s.window.palette().color(QPalette::Window), Colour(c.FormColor));
    EXPECT_EQ(s.button->palette().color(QPalette::Button), Colour(c.FormColor));
    EXPECT_EQ(s.panel->palette().color(QPalette::Window), Colour(c.PanelColor));
    EXPECT_EQ(s.flatPanel->palette().color(QPalette::Window), Colour(c.FormColor));
    EXPECT_EQ(s.flatPanel->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(s.label->palette().color(QPalette::Window), Colour(c.PanelColor));
    EXPECT_TRUE(s.label->font().bold());
    EXPECT_EQ(s.check->palette().color(QPalette::Window), Colour(c.PanelColor));
    EXPECT_TRUE(s.check->font().bold());
    EXPECT_EQ(s.combo->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(s.tabs->tabBar()->styleSheet().contains(QColor(224, 216, 192).name()));
    EXPECT_EQ(s.spin->palette().color(QPalette::Button), Colour(c.FormColor));
    EXPECT_EQ(s.spin->palette().color(QPalette::ButtonText), QColor(64, 0, 0));
    EXPECT_EQ(s.spin->palette().color(QPalette::Dark), QColor(191, 160, 128));
    EXPECT_EQ(s.spin->font(), spinFont);
    EXPECT_FALSE(s.text->autoFillBackground());
    // The title strips win over their kind, text boxes included.
    EXPECT_EQ(s.webBar->palette().color(QPalette::Window), Colour(c.BarColor));
    // A text box paints its background from Base where a label uses Window, so the strip's colour
    // has to arrive in another palette role here.
    EXPECT_EQ(s.webBarText->palette().color(QPalette::Base), Colour(c.BarColor));
    EXPECT_EQ(look.TransitionTime, 800);
}

// Options 187 and 186 together give grey without bold text. TransitionsOff at -1 brings the
// transition time down from 800 to 0, and 12 twips per pixel brings in the small button font.
TEST(StyleFormTest, GreyNonBoldLargeFontLook) {
    PlayerRecord record;
    SetOption(record, 187, true);
    SetOption(record, 186, true);
    record.TransitionsOff = -1;
    FormLook look;
    look.TwipsPerPixel = 12;
    SetColorScheme(look, record);
    SampleWindow s;
    const QColor spinArrows = s.spin->palette().color(QPalette::ButtonText);
    StyleForm(s.window, look, record);

    EXPECT_EQ(s.window.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(s.webBar->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(s.spin->palette().color(QPalette::ButtonText), spinArrows);  // spin keeps its own arrows
    EXPECT_FALSE(s.label->font().bold());
    EXPECT_FALSE(s.check->font().bold());
    EXPECT_EQ(s.button->font().family(), QStringLiteral("Small Fonts"));
    EXPECT_EQ(s.button->font().pointSize(), 6);
    EXPECT_EQ(look.TransitionTime, 0);
}

// SetColorScheme is not called, so the look keeps its default values. With these the button font
// stays as designed, where 12 twips per pixel replaces it with Small Fonts at 6 points.
TEST(StyleFormTest, ButtonsKeepTheirFontAtFifteenTwipsPerPixel) {
    PlayerRecord record;
    FormLook look;
    SampleWindow s;
    const QFont designed = s.button->font();
    StyleForm(s.window, look, record);
    EXPECT_EQ(s.button->font(), designed);
}

TEST(CenterFormTest, CentresOnTheScreenUnlessMaximised) {
    QWidget window;
    window.resize(300, 200);
    window.show();
    CenterForm(window);
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    // QRect::center() gives whole pixels, so two rectangles with the same middle can still differ
    // by one.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);

    QWidget maximised;
    maximised.showMaximized();
    const QPoint before = maximised.pos();
    CenterForm(maximised);
    EXPECT_EQ(maximised.pos(), before);
}

// Option 165 runs opposite to the switch: when it is set, the balloons are off. The button is blue
// while they are on and grey while they are off.
TEST(ToggleBalloonsTest, TwoClicksReturnToTheStartAndSaveBothTimes) {
    ovanta::testing::TempFolder folder;
    PlayerFile file;
    ASSERT_TRUE(file.Open(folder / "names.dat").Ok);
    PlayerRecord record;
    int playerNumber = 0;
    ASSERT_TRUE(file.AppendPlayer(record, playerNumber).Ok);

    BalloonSwitch balloons;
    QPushButton cmdball;
    ColorBalloonButton(cmdball, record);
    EXPECT_EQ(cmdball.palette().color(QPalette::Button), QColor(0, 0, 255));

    ASSERT_TRUE(ToggleBalloons(cmdball, record, balloons, file, playerNumber).Ok);
    EXPECT_TRUE(GetOption(record, 165));
    EXPECT_FALSE(balloons.IsOn());
    EXPECT_EQ(cmdball.palette().color(QPalette::Button), QColor(192, 192, 192));
    EXPECT_EQ(cmdball.palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    // Read back into a second record, so that the check sees what reached the file and not the
    // copy in memory.
    PlayerRecord saved;
    ASSERT_TRUE(file.ReadPlayer(playerNumber, saved).Ok);
    EXPECT_TRUE(GetOption(saved, 165));

    ASSERT_TRUE(ToggleBalloons(cmdball, record, balloons, file, playerNumber).Ok);
    EXPECT_FALSE(GetOption(record, 165));
    EXPECT_TRUE(balloons.IsOn());
    EXPECT_EQ(cmdball.palette().color(QPalette::Button), QColor(0, 0, 255));
    EXPECT_EQ(cmdball.palette().color(QPalette::ButtonText), QColor(0, 255, 255));
    ASSERT_TRUE(file.ReadPlayer(playerNumber, saved).Ok);
    EXPECT_FALSE(GetOption(saved, 165));
}

// A true result from eventFilter stops the event, so the tool tip does not appear. False lets Qt
// deliver it as usual.
TEST(BalloonSwitchTest, SwallowsToolTipsOnlyWhileOff) {
    BalloonSwitch balloons;
    QLabel label(QStringLiteral("x"));
    label.setToolTip(QStringLiteral("help"));
    label.installEventFilter(&balloons);
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    balloons.SetOn(false);
    EXPECT_TRUE(balloons.eventFilter(&label, &tip));
    balloons.SetOn(true);
    EXPECT_FALSE(balloons.eventFilter(&label, &tip));
}

}  // namespace
}  // namespace ovanta
