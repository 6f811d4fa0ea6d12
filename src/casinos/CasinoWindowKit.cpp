/*
 * Makes the widgets that casino windows have in common, with their looks and object names set, and
 * switches a panel's alert colour. The strip, panel and plain button come back without a parent,
 * so the caller must put them into a window or layout that takes ownership. The help buttons
 * belong to the window from the start and pass their clicks to the casino chain.
 */
#include "casinos/CasinoWindowKit.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "casinos/CasinoChain.h"
#include "shell/StyleForm.h"

namespace ovanta {

QLabel* TitleStrip(const QString& text, const QString& name) {
    auto* strip = new QLabel(text);
    strip->setObjectName(name);
    QFont font = strip->font();
    font.setBold(true);
    strip->setFont(font);
    strip->setMargin(3);
    strip->setAutoFillBackground(true);
    // One line high whatever room the window has to spare.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return strip;
}

QLabel* PanelText(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMargin(6);
    // A label paints no background by itself; without this the red of SetAlert would not show.
    label->setAutoFillBackground(true);
    return label;
}

QPushButton* NamedButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog push buttons are automatic defaults, and Enter could then press one by accident.
    button->setAutoDefault(false);
    return button;
}

// The handlers hold the chain by reference, so it must live as long as the buttons can be clicked.
// The window as context ends the connections when it is destroyed.
HelpButtons MakeHelpButtons(QWidget& window, CasinoChain& chain, int helpTopic) {
    HelpButtons b;
    b.Balloon = new QToolButton(&window);
    b.Balloon->setObjectName(QStringLiteral("cmdball"));
    b.Balloon->setText(QStringLiteral("i"));
    b.Balloon->setToolTip(QStringLiteral("Switches the help balloons on or off."));
    SetControlKind(*b.Balloon, ControlKind::PictureButton);
    chain.ColorBalloonButton(*b.Balloon);
    QObject::connect(b.Balloon, &QToolButton::clicked, &window,
                     [&chain, button = b.Balloon] { chain.ToggleBalloons(*button); });
    b.Help = new QToolButton(&window);
    b.Help->setObjectName(QStringLiteral("cmdhelp"));
    b.Help->setText(QStringLiteral("?"));
    b.Help->setToolTip(QStringLiteral("Help"));
    b.Help->setFixedSize(34, 36);
    SetControlKind(*b.Help, ControlKind::PictureButton);
    QObject::connect(b.Help, &QToolButton::clicked, &window, [&chain, helpTopic] { chain.Help(helpTopic); });
    return b;
}

// Going back copies the parent's palette, or the default one for a panel without a parent.
void SetAlert(QLabel& panel, bool alert) {
    QPalette palette = panel.palette();
    if (alert)
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
    else
        palette = panel.parentWidget() != nullptr ? panel.parentWidget()->palette() : QPalette();
    panel.setPalette(palette);
}

}  // namespace ovanta
