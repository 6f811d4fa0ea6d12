/*
 * Converts a player's stored index-set number to and from a group of tick boxes, and reads the two
 * typed limits of the point count range. ShowIndexSet decodes the number and passes the result
 * through ClickIndexSetBox, so loading and clicking obey the same exclusion rules; IndexSetOf is
 * the way back. No state is kept here: boxes and limits come back as new values that the caller
 * has to store.
 */
#include "strategies/IndexLimits.h"

#include <algorithm>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

IndexSetBoxes ShowIndexSet(std::int16_t indexSet) {
    int v = indexSet;
    IndexSetBoxes boxes;
    // The Fab 4 offset comes off first: 102 becomes 2 and ends as Sweet 16 with Fab 4, while 100
    // becomes 0, which is Full, and the click below clears Fab 4 again.
    if (v > 50) {
        boxes.Fab4 = true;
        v -= 100;
    }
    IndexSetBox box = IndexSetBox::Full;
    if (v == -1) box = IndexSetBox::Mask;
    if (v == 1) box = IndexSetBox::Illustrious18;
    if (v == 2) box = IndexSetBox::Sweet16;
    switch (box) {
        case IndexSetBox::Mask:
            boxes.Mask = true;
            break;
        case IndexSetBox::Illustrious18:
            boxes.Illustrious18 = true;
            break;
        case IndexSetBox::Sweet16:
            boxes.Sweet16 = true;
            break;
        default:
            boxes.Full = true;
            break;
    }
    return ClickIndexSetBox(boxes, box, true);
}

IndexSetBoxes ClickIndexSetBox(IndexSetBoxes b, IndexSetBox box, bool ticked) {
    switch (box) {
        case IndexSetBox::Mask:
            b.Mask = ticked;
            break;
        case IndexSetBox::Full:
            b.Full = ticked;
            break;
        case IndexSetBox::Illustrious18:
            b.Illustrious18 = ticked;
            break;
        case IndexSetBox::Sweet16:
            b.Sweet16 = ticked;
            break;
        // Fab 4 only adds to a subset, so its click returns before the exclusion rules and leaves
        // the other four boxes alone.
        case IndexSetBox::Fab4:
            b.Fab4 = ticked;
            return b;
    }
    if (ticked) {
        b.Mask = box == IndexSetBox::Mask;
        b.Full = box == IndexSetBox::Full;
        b.Illustrious18 = box == IndexSetBox::Illustrious18;
        b.Sweet16 = box == IndexSetBox::Sweet16;
        const bool subset = box == IndexSetBox::Illustrious18 || box == IndexSetBox::Sweet16;
        if (!subset) b.Fab4 = false;
        b.Fab4Enabled = subset;
    } else if (box == IndexSetBox::Full) {
        // The Fab 4 box keeps its state: the nested click that ticks Illustrious 18 is ignored.
        b.Illustrious18 = true;
    } else {
        // Unticking Mask or a subset falls back to Full, so one of the four exclusive boxes stays
        // ticked.
        b.Full = true;
        b.Fab4 = false;
        b.Fab4Enabled = false;
    }
    return b;
}

std::int16_t IndexSetOf(const IndexSetBoxes& b) {
    if (b.Mask) return -1;
    int v = 0;
    if (b.Illustrious18) v = 1;
    if (b.Sweet16) v = 2;
    if (b.Fab4) v += 100;
    return static_cast<std::int16_t>(v);
}

IndexSetBoxes MaskChosen() {
    IndexSetBoxes b;
    b.Mask = true;
    return b;
}

namespace {

// The magnitude of a typed number, rounded half to even and capped at 99.
std::optional<std::int16_t> RangeMagnitude(std::string_view text) {
    // The sign is dropped, so "-12" and "12" both give 12; 12.5 gives 12 and 150 gives 99.
    const auto value = ParseNumber<double>(text);
    if (!value) return std::nullopt;
    const double magnitude = std::min(std::fabs(*value), 99.0);
    return static_cast<std::int16_t>(RoundHalfEven(magnitude));
}

}  // namespace

IndexRangeResult ReadIndexRange(std::string_view toText, std::string_view fromText, std::int16_t ceiling,
                                std::int16_t floor) {
    IndexRangeResult result{ceiling, floor};
    const auto to = RangeMagnitude(toText);
    if (!to) {
        result.BadBox = IndexRangeResult::Bad::To;
        return result;
    }
    result.Ceiling = *to;
    const auto from = RangeMagnitude(fromText);
    if (!from) {
        result.BadBox = IndexRangeResult::Bad::From;
        return result;
    }
    // The magnitude is negated, so "20" and "-20" in the From box both give a floor of -20.
    result.Floor = static_cast<std::int16_t>(-*from);
    return result;
}

std::string RangeText(std::int16_t value) {
    return " " + std::to_string(value);
}

}  // namespace ovanta
