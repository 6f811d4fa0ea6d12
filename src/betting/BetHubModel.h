#pragma once

#include <string>

namespace ovanta {

// What Modify or Display Current Strategy does with the attached strategy.
enum class HubOpen { SimpleNotice, IncludedNotice, MultiSet, Configurator };

struct HubOpenStep {
    HubOpen Open = HubOpen::Configurator;
    std::string Notice;  // for the two notices
};

// `multiSet`: the strategy's file carries the multi flag.
HubOpenStep HubOpenFor(int betStrategyNumber, bool modify, bool multiSet);

}  // namespace ovanta
