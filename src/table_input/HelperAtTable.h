#pragma once

#include <functional>

class QWidget;

namespace ovanta {

class Helper;

// The helper character's one-time introduction of a screen beside a window, for the windows and
// tools that take one; empty without the character.
std::function<void(QWidget*, int)> IntroducerOf(Helper* helper);

// The helper character put away before a window that would hide it; empty without the character.
std::function<void()> HiderOf(Helper* helper);

}  // namespace ovanta
