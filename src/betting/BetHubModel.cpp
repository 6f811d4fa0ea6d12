/*
 * Decides which window or notice answers a request to modify or display the attached betting
 * strategy.
 */
#include "betting/BetHubModel.h"

#include "betting/BetStrategyFiles.h"
#include "betting/SimpleBetModel.h"

namespace ovanta {

HubOpenStep HubOpenFor(int betStrategyNumber, bool modify, bool multiSet) {
    if (betStrategyNumber == kSimpleBetStrategy)
        return {HubOpen::SimpleNotice,
                "You are currently using a simple strategy. You need to attach one of the complex "
                "strategies."};
    // Only modifying is refused: displaying an included strategy falls through to the last line.
    // The simple strategy was already turned away above, whether it was to be modified or
    // displayed.
    if (modify && betStrategyNumber >= kFirstIncludedBetStrategy)
        return {HubOpen::IncludedNotice,
                "You cannot modify one of the included strategies as they are included primarily as "
                "examples. Click on Define Strategy and create a User Strategy based on the included "
                "strategy."};
    return {multiSet ? HubOpen::MultiSet : HubOpen::Configurator, {}};
}

}  // namespace ovanta
