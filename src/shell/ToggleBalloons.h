#pragma once

#include <QAbstractButton>

#include "engine/PlayerFile.h"
#include "engine/PlayerRecord.h"
#include "platform/BalloonSwitch.h"

namespace ovanta {

// Option 165 is "help balloons off"; the blue balloon button of a screen shows its state: blue
// with cyan while balloons are on, grey with white while they are off.
bool BalloonsOff(const PlayerRecord& record);
void ColorBalloonButton(QAbstractButton& button, const PlayerRecord& record);
void ColorBalloonButton(QAbstractButton& button, bool balloonsOn);

// The balloon button's click: flips option 165, the balloon switch and the button's colours, and
// writes the player's record so that the choice lasts. The status is the write's.
PlayerFileStatus ToggleBalloons(QAbstractButton& button, PlayerRecord& record, BalloonSwitch& balloons,
                                PlayerFile& file, int playerNumber);

}  // namespace ovanta
