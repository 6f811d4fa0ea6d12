/*
 * Answers true only for the exact betting call, and then only under the two table conditions.
 */
#include "shell/StatusBox.h"

#include "engine/StatusTexts.h"

namespace ovanta {

bool StatusSuppressed(std::string_view text, bool tournament, bool tournamentNotStarted, bool ultraReal) {
    if (text != kPlaceYourBets) return false;
    return (tournament && tournamentNotStarted) || ultraReal;
}

}  // namespace ovanta
