#include "shell/StatusBox.h"

namespace ovanta {

bool StatusSuppressed(std::string_view text, bool tournament, bool tournamentNotStarted, bool ultraReal) {
    if (text != " Place your bets ") return false;
    return (tournament && tournamentNotStarted) || ultraReal;
}

}  // namespace ovanta
