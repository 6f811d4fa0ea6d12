/*
 * Moves the Over/Under values between the dialog's texts and the record. CheckOverUnderBoxes
 * normalizes the texts in place and names the first box that fails; StoreOverUnderBoxes reads
 * those texts without reporting errors, so it relies on the check having passed. OverUnderBoxesOf
 * fills the texts from a record.
 */
#include "betting/OverUnderModel.h"

#include <cmath>
#include <optional>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Trims, fills an empty box with "0", and tells whether it holds a 16-bit number.
bool CheckBox(std::string& text, bool roundDown) {
    text = Trim(text);
    if (text.empty()) text = "0";
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value) return false;
    // Floor rounds toward minus infinity, so "2.7" becomes "2" and "-1.5" becomes "-2". Point
    // boxes skip this and keep their fraction in the text.
    const double kept = roundDown ? std::floor(*value) : *value;
    const std::optional<std::int16_t> whole = RoundTo16(kept);
    if (!whole) return false;
    if (roundDown) text = std::to_string(*whole);
    return true;
}

// Text that does not parse counts as 0, with no sign to the caller.
std::int16_t Value(const std::string& text) {
    return ParseNumber<std::int16_t>(text).value_or(0);
}

}  // namespace

// Boxes are checked in a fixed order, points first. After a failure the boxes before the failing
// one are already normalized, while those after it are untouched.
OverUnderCheck CheckOverUnderBoxes(OverUnderBoxes& boxes) {
    for (std::size_t i = 0; i < boxes.Points.size(); ++i)
        if (!CheckBox(boxes.Points[i], false))
            return {false, OverUnderBox::Points, static_cast<int>(i),
                    "Non-numeric character found in Point Count Table"};
    // Text is a reference, so the loop below rewrites the caller's boxes even though the list
    // itself is const.
    struct Box {
        std::string& Text;
        OverUnderBox Which;
        const char* Message;
    };
    const Box others[] = {{boxes.Over, OverUnderBox::Over, "Non-numeric character found in Over Box"},
                          {boxes.Under, OverUnderBox::Under, "Non-numeric character found in Under Box"},
                          {boxes.Start, OverUnderBox::Start, "Non-numeric character found in Start Box"},
                          {boxes.Adjust, OverUnderBox::Adjust, "Non-numeric character found in Adjust Box"}};
    for (const Box& box : others)
        if (!CheckBox(box.Text, true)) return {false, box.Which, 0, box.Message};
    return {};
}

OverUnderBoxes OverUnderBoxesOf(const OverUnderRecord& record) {
    OverUnderBoxes boxes;
    // The record's points are used from index 1: the ace in box 0 is entry 1 and the tens in box 9
    // are entry 10.
    for (std::size_t i = 0; i < boxes.Points.size(); ++i)
        boxes.Points[i] = std::to_string(record.OverUnderPoints[i + 1]);
    boxes.Over = std::to_string(record.OverThreshold);
    boxes.Under = std::to_string(record.UnderThreshold);
    boxes.Start = std::to_string(record.OverUnderStartCount);
    boxes.Adjust = std::to_string(record.OverUnderStartStep);
    return boxes;
}

void StoreOverUnderBoxes(const OverUnderBoxes& boxes, int divisor, OverUnderRecord& record) {
    for (std::size_t i = 0; i < boxes.Points.size(); ++i)
        record.OverUnderPoints[i + 1] = Value(boxes.Points[i]);
    record.OverUnderStartCount = Value(boxes.Start);
    record.OverUnderStartStep = Value(boxes.Adjust);
    record.OverThreshold = Value(boxes.Over);
    record.UnderThreshold = Value(boxes.Under);
    // Only 0, 1 and 2 are stored; any other divisor leaves the record's value alone.
    if (divisor >= 0 && divisor <= 2) record.OverUnderDivisor = static_cast<std::int16_t>(divisor);
}

}  // namespace ovanta
