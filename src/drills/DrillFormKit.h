#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

class QDialog;
class QKeyEvent;
class QLCDNumber;

namespace ovanta {

// Option groups of the drill windows' pages: a box of radio buttons named name0, name1...
template <std::size_t N>
QGroupBox* OptionGroup(const QString& title, std::array<QRadioButton*, N>& buttons,
                       const std::array<const char*, N>& captions, const QString& name, int firstIndex = 0) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromUtf8(captions[i]));
        buttons[i]->setObjectName(name + QString::number(static_cast<int>(i) + firstIndex));
        layout->addWidget(buttons[i]);
    }
    return box;
}

template <std::size_t N>
int ChosenOption(const std::array<QRadioButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

void FillBackground(QWidget* w, const QColor& colour);
// A counter of the drill screen: white digits on black.
QLCDNumber* DrillOdometer(int digits);

class DrillFrame;
struct DrillsHost;

// Writes the player record through the host; a failure is told, memory keeps the change.
void SaveDrillPlayer(DrillsHost& host);

// The answer key of a key press, upper case; the keypad answers whatever the NumLock state.
// '\0' for a key without a character.
char DrillAnswerKey(const QKeyEvent& event);

// Closing a drill window while a run, a loop or one of its own waits (`ownWaits`, those opened since
// the window opened) is still open below this call: `endRun` ends the run, and the window closes
// again with `result` once they unwound. False when nothing was open, and the window closes now.
bool EndRunBeforeClosing(QDialog& window, DrillFrame& frame, int ownWaits, int result,
                         const std::function<void()>& endRun);

}  // namespace ovanta
