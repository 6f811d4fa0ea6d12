#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace ovanta {

class CasinoChain;

// The pieces every casino window shares: title strips, buttons, and the balloon and help buttons.
QLabel* TitleStrip(const QString& text, const QString& name = QStringLiteral("WebBar"));
QLabel* PanelText(const QString& text, const char* name);
QPushButton* NamedButton(const QString& caption, const char* name);

// The balloon button ("cmdball") and the help button ("cmdhelp") showing the help topic.
struct HelpButtons {
    QToolButton* Balloon = nullptr;
    QToolButton* Help = nullptr;
};
HelpButtons MakeHelpButtons(QWidget& window, CasinoChain& chain, int helpTopic);

// The instruction panel's alert: red, or back to the window's own background.
void SetAlert(QLabel& panel, bool alert);

}  // namespace ovanta
