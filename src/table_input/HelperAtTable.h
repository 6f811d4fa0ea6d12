#pragma once

#include <functional>

class QWidget;

namespace ovanta {

class Helper;
class TableRoundHost;

// The helper character's one-time introduction of a screen beside a window, for the windows and
// tools that take one; empty without the character.
std::function<void(QWidget*, int)> IntroducerOf(Helper* helper);

// The helper character put away before a window that would hide it; empty without the character.
std::function<void()> HiderOf(Helper* helper);

// The helper character at the table (none: nothing is connected): the play checker's and the bet
// check's advice spoken while the character is on the screen, the bets asked for aloud at the
// Ultra-Real table, and its rest pose, without idling,
// once the bets are accepted.
void ConnectHelperAtTable(Helper* helper, TableRoundHost& host);

}  // namespace ovanta
