#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/OverUnderRecord.h"

namespace ovanta {

// The texts of the Over/Under dialog's boxes.
struct OverUnderBoxes {
    std::array<std::string, 10> Points;  // ace, 2 .. 9, tens
    std::string Over;
    std::string Under;
    std::string Start;
    std::string Adjust;
};

// Which box a check failed on.
enum class OverUnderBox { Points, Over, Under, Start, Adjust };

struct OverUnderCheck {
    bool Ok = true;
    OverUnderBox Box = OverUnderBox::Points;
    int PointIndex = 0;  // the point box, for OverUnderBox::Points
    std::string Message;
};

// The boxes' check, first failure only. Blank boxes become "0" and the four value boxes their
// value rounded down; a text that is no number, or a value outside 16 bits, fails with the box's
// message.
OverUnderCheck CheckOverUnderBoxes(OverUnderBoxes& boxes);

// The record's values as box texts.
OverUnderBoxes OverUnderBoxesOf(const OverUnderRecord& record);

// Checked boxes into the record, rounded half to even; divisor -1 keeps the record's. The name
// and the text are not touched.
void StoreOverUnderBoxes(const OverUnderBoxes& boxes, int divisor, OverUnderRecord& record);

}  // namespace ovanta
