#pragma once

namespace ovanta {

// How the dealer's card places move during the dealer's turn; the layout's owner moves them.
enum class DealerPlaceMove {
    CompactRow,         // places 0..9 from the compact row (20..29)
    CompactRowSwapped,  // the same, places 0 and 1 from 21 and 20 (no hole card, Multiple Action)
    StartingRow,        // the x of places 0..3 from the starting row (11, 10, 12, 13)
    MultipleAction,     // places 0 and 1 to those of hand 1's first two cards (11 and 10)
    AfterDeal,          // places 0 and 1 from the wide template (10 and 11): the hole card turns beside
    FirstCardAside,     // the x of place 0 moved right while the first card is dealt beside it
    FirstCardHome,      // and back
};

}  // namespace ovanta
