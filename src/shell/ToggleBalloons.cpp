/*
 * Keeps one player option, the balloon switch and a button's colours in step, and saves the player
 * after a change.
 */
#include "shell/ToggleBalloons.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

bool BalloonsOff(const PlayerRecord& record) {
    return GetOption(record, Opt::BalloonsOff);
}

void ColorBalloonButton(QAbstractButton& button, const PlayerRecord& record) {
    ColorBalloonButton(button, !BalloonsOff(record));
}

void ColorBalloonButton(QAbstractButton& button, bool on) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, on ? QColor(0, 0, 255) : QColor(192, 192, 192));
    palette.setColor(QPalette::ButtonText, on ? QColor(0, 255, 255) : QColor(255, 255, 255));
    button.setPalette(palette);
}

PlayerFileStatus ToggleBalloons(QAbstractButton& button, PlayerRecord& record, BalloonSwitch& balloons,
                                PlayerFile& file, int playerNumber) {
    // The option stores "off", so its old value is the new "on" state: true before the click gives
    // turnOn true and a stored false.
    const bool turnOn = BalloonsOff(record);
    SetOption(record, Opt::BalloonsOff, !turnOn);
    balloons.SetOn(turnOn);
    ColorBalloonButton(button, record);
    // The switch and the button have already changed by now, whatever status the write returns.
    return SavePlayer(file, record, playerNumber);
}

}  // namespace ovanta
