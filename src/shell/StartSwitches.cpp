/*
 * Reduces the program's arguments to two flags in one pass, ignoring those it does not know.
 */
#include "shell/StartSwitches.h"

namespace ovanta {

StartSwitches ReadStartSwitches(std::span<const std::string> arguments) {
    StartSwitches switches;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--data") {
            // Skips the folder, so "--data /DR" sets no flag.
            ++i;
        } else if (argument == "/DR") {
            switches.DrillsOnly = true;
        } else if (argument == "/JR") {
            switches.JournalOnly = true;
        }
    }
    return switches;
}

}  // namespace ovanta
