#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovanta {

// The "Index Limits" boxes of the attach dialog.
struct IndexSetBoxes {
    bool Mask = false;
    bool Full = false;
    bool Illustrious18 = false;
    bool Sweet16 = false;
    bool Fab4 = false;
    bool Fab4Enabled = false;
    friend bool operator==(const IndexSetBoxes&, const IndexSetBoxes&) = default;
};

enum class IndexSetBox { Mask, Full, Illustrious18, Sweet16, Fab4 };

// The boxes showing a player's IndexSet; a value that names no set shows Full Indexes.
IndexSetBoxes ShowIndexSet(std::int16_t indexSet);
// One user click that left `box` at `ticked`: the other boxes follow.
IndexSetBoxes ClickIndexSetBox(IndexSetBoxes boxes, IndexSetBox box, bool ticked);
// IndexSet from the boxes: -1 Mask, 0 Full, 1 Illustrious 18, 2 Sweet 16, plus 100 with the Fab 4.
std::int16_t IndexSetOf(const IndexSetBoxes& boxes);
// Set Mask: the boxes as after ticking "Mask".
IndexSetBoxes MaskChosen();

inline constexpr std::string_view kRangeError = "Non-numeric character found in Point Count Range";

// The range boxes' texts read on leaving either box.
struct IndexRangeResult {
    std::int16_t Ceiling = 99;
    std::int16_t Floor = -99;
    // Set when a text is not a number: the focus goes back to that box. A bad "To:" changes
    // nothing; a bad "From:" keeps the new ceiling in memory without a save or reload.
    enum class Bad { None, To, From } BadBox = Bad::None;
    bool SaveAndReload() const { return BadBox == Bad::None; }
};
IndexRangeResult ReadIndexRange(std::string_view toText, std::string_view fromText, std::int16_t ceiling,
                                std::int16_t floor);
// A range box's text: a blank and the number (" 99", " -99").
std::string RangeText(std::int16_t value);

}  // namespace ovanta
