#pragma once

#include <span>
#include <string>

namespace ovanta {

// The two start switches: "/DR" runs only the drills, "/JR" only the session journal; with both
// the drills run. Each counts only as a whole argument in capitals: on Linux a path also starts
// with "/", so a switch inside a longer argument is not one.
struct StartSwitches {
    bool DrillsOnly = false;
    bool JournalOnly = false;
};

// `arguments` with the program's name first. The folder after "--data" is a value, never a switch.
StartSwitches ReadStartSwitches(std::span<const std::string> arguments);

}  // namespace ovanta
