#pragma once

#include <string>
#include <vector>

namespace ovanta {

// The texts the helper speaks when screen `screen` is introduced, in order; empty for a screen
// without an introduction (the greeting's "Hello <name>" is not part of it).
std::vector<std::string> IntroductionTexts(int screen);

}  // namespace ovanta
