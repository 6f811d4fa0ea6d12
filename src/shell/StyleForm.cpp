/*
 * Paints a window and the controls in it from one colour scheme, and centres windows. StyleForm
 * colours the window, then takes each descendant, asks ClassifyControl for its kind and applies
 * ColourByKind followed by the rules for single kinds. Later steps overwrite earlier ones, so
 * their order decides the result. A kind set with SetControlKind travels on the widget itself as a
 * dynamic property, so it has to be set before StyleForm runs.
 */
#include "shell/StyleForm.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr const char* kKindProperty = "ovantaControlKind";
constexpr int kNormalTwipsPerPixel = 15;

QColor ToQColor(const Rgb& c) {
    return {c.Red, c.Green, c.Blue};
}

// The palette is changed in a copy and set back, so the widget's other colour roles stay as they
// were.
void SetRole(QWidget& w, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = w.palette();
    palette.setColor(role, colour);
    w.setPalette(palette);
}

// The background of a control that paints its own area (labels, panels, frames, check boxes).
void SetBackground(QWidget& w, const QColor& colour) {
    SetRole(w, QPalette::Window, colour);
    // Without this a child widget leaves its background unpainted and the parent's colour shows
    // through.
    w.setAutoFillBackground(true);
}

void SetBold(QWidget& w, bool bold) {
    QFont font = w.font();
    font.setBold(bold);
    w.setFont(font);
}

bool IsWebBar(const QWidget& w) {
    // Control arrays are named "WebBar(2)" and so on.
    return w.objectName().section(QLatin1Char('('), 0, 0) == QLatin1String("WebBar");
}

// Compares the exact class name, because a cast to QFrame would also accept its subclasses, such
// as QLabel and QTextEdit.
bool IsPlainFrame(const QWidget& w) {
    return qstrcmp(w.metaObject()->className(), "QFrame") == 0;
}

void StyleIndexTab(QTabWidget& tabs, const ColorScheme& colours) {
    SetBackground(tabs, ToQColor(colours.FormColor));
    const QString front = ToQColor(colours.FormColor).name();
    const QString back = ToQColor(colours.FormColor.Darker16()).name();
    // The front tab takes the window colour and so runs into the page; the second rule gives the
    // unselected tabs the darker shade.
    tabs.tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: %1; border: 1px solid %1; "
                       "padding: 3px 10px; } QTabBar::tab:!selected { background: %2; }")
            .arg(front, back));
}

// Rule a: the colour of a control by its kind.
void ColourByKind(QWidget& w, ControlKind kind, const ColorScheme& colours, const FormLook& look,
                  bool boldFonts) {
    switch (kind) {
        case ControlKind::CommandButton:
            SetRole(w, QPalette::Button, ToQColor(colours.FormColor));
            // At 15 twips per pixel, which is 96 dots per inch, buttons keep their font; at other
            // densities they get a small one.
            if (look.TwipsPerPixel != kNormalTwipsPerPixel)
                w.setFont(QFont(QStringLiteral("Small Fonts"), 6));
            break;
        case ControlKind::Panel:
        case ControlKind::FlatPanel:
            SetBackground(w, ToQColor(colours.PanelColor));
            break;
        case ControlKind::OptionOrCheck:
        case ControlKind::Label:
            SetBackground(w, ToQColor(colours.PanelColor));
            SetBold(w, boldFonts);
            break;
        case ControlKind::ComboBox:
            SetRole(w, QPalette::Base, Qt::white);
            SetRole(w, QPalette::Button, Qt::white);
            break;
        case ControlKind::IndexTab:
            if (auto* tabs = qobject_cast<QTabWidget*>(&w)) StyleIndexTab(*tabs, colours);
            break;
        default:
            break;
    }
}

}  // namespace

void SetControlKind(QWidget& control, ControlKind kind) {
    control.setProperty(kKindProperty, static_cast<int>(kind));
}

ControlKind ClassifyControl(const QWidget& control) {
    // A mark wins over the Qt class, which is how a kind no class stands for, such as FlatPanel or
    // PictureButton, gets through.
    const QVariant marked = control.property(kKindProperty);
    if (marked.isValid()) return static_cast<ControlKind>(marked.toInt());
    if (qobject_cast<const QPushButton*>(&control)) return ControlKind::CommandButton;
    if (qobject_cast<const QRadioButton*>(&control) || qobject_cast<const QCheckBox*>(&control))
        return ControlKind::OptionOrCheck;
    if (qobject_cast<const QComboBox*>(&control)) return ControlKind::ComboBox;
    if (qobject_cast<const QTabWidget*>(&control)) return ControlKind::IndexTab;
    // The frame shape decides: a label with a box around it counts as a Panel, one without as a
    // Label. Plain frames below are split the same way, into Panel and Frame.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->frameShape() == QFrame::NoFrame ? ControlKind::Label : ControlKind::Panel;
    if (qobject_cast<const QGroupBox*>(&control)) return ControlKind::Frame;
    if (IsPlainFrame(control)) {
        const auto& frame = static_cast<const QFrame&>(control);
        return frame.frameShape() == QFrame::NoFrame ? ControlKind::Frame : ControlKind::Panel;
    }
    if (qobject_cast<const QAbstractSpinBox*>(&control)) return ControlKind::SpinButton;
    if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
        qobject_cast<const QPlainTextEdit*>(&control))
        return ControlKind::TextBox;
    if (qobject_cast<const QToolBar*>(&control) || qobject_cast<const QMenuBar*>(&control))
        return ControlKind::ToolBar;
    return ControlKind::Other;
}

void StyleForm(QWidget& window, FormLook& look, const PlayerRecord& record) {
    look.TransitionTime = PageTransitionTime(record);
    const ColorScheme& colours = look.Colors;
    const QColor form = ToQColor(colours.FormColor);
    const bool boldFonts = !GetOption(record, Opt::UseNonBoldFonts);
    // Either the option or a low-colour display gives the grey look, which here only keeps the
    // spin buttons from getting their brown text and edges.
    const bool greyLook = GetOption(record, Opt::OldGreyBackground) || look.LowColor;
    SetBackground(window, form);

    // The search is recursive, so controls nested in frames and tab pages are reached too.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QWidget& w = *control;
        const ControlKind kind = ClassifyControl(w);
        if (kind != ControlKind::ToolBar && kind != ControlKind::PictureButton &&
            kind != ControlKind::SpinButton && kind != ControlKind::TextBox) {
            ColourByKind(w, kind, colours, look, boldFonts);
        }
        // Rule b: a raised-and-inset panel is drawn flat in the window colour.
        if (kind == ControlKind::FlatPanel) {
            // Replaces the panel colour that ColourByKind has just set, so this must come after
            // it.
            SetBackground(w, form);
            if (auto* frame = qobject_cast<QFrame*>(&w)) frame->setFrameShape(QFrame::NoFrame);
        }
        if (kind == ControlKind::Frame) SetBackground(w, form);
        if (kind == ControlKind::SpinButton) {
            SetRole(w, QPalette::Button, form);
            if (!greyLook) {
                SetRole(w, QPalette::ButtonText, QColor(64, 0, 0));
                SetRole(w, QPalette::Dark, QColor(191, 160, 128));
            }
        }
        // Last, and it wins: the title strips.
        if (IsWebBar(w)) {
            const QColor bar = ToQColor(colours.BarColor);
            // A label named "WebBar(2)" has had PanelColor by now and ends with BarColor. Three
            // roles are set because controls differ in which one they paint with.
            SetBackground(w, bar);
            SetRole(w, QPalette::Button, bar);
            SetRole(w, QPalette::Base, bar);
        }
    }
}

void CenterForm(QWidget& window) {
    if (window.isMaximized()) return;
    // Falls back to the primary screen; with no screen at all the window is left in place.
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    // The frame size counts the title bar and borders. An 800 x 600 frame on a 1920 x 1080 screen
    // whose left edge is at 1920 goes to x = 1920 + 560 = 2480 and, from a top of 0, y = 240. A
    // frame wider than the screen gets a negative offset and sticks out equally on both sides.
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace ovanta
