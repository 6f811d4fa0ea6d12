#pragma once

#include <functional>
#include <string>
#include <vector>

#include "round/RoundContext.h"

namespace ovanta {

// The sound files (our own spoken assets, by the names they say) that call out the total of the
// hand whose first card lies at slot (0 the dealer's). draw gives uniform numbers in [0, 1). Empty
// when nothing is said: the voice is off, a face-down game's player hand, one card, a card face
// down, or Seven and 1/2.
std::vector<std::string> HandTotalFiles(const TableModel& table, int slot, const OptionFlags& options,
                                        const std::function<double()>& draw);

// Says the hand's total through the table's sounds.
void SpeakHandTotal(RoundContext& c, int slot);

}  // namespace ovanta
