/*
 * Lays an expected count on a grid of buttons and judges typed answers, clicks and keys against
 * it. PadForInput sizes the grid, PlaceAnswer scrolls it and records the accepted cells, and
 * JudgePadClick tests a pixel against that record. The key functions only turn a key into a pixel,
 * so a key press can be judged as a click. DrillScore counts a question once, so OpenQuestion has
 * to run before the next question's first Score.
 */
#include "drills/DrillAnswers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

int AnswerPad::Middle() const {
    const int count = ButtonCount();
    // Half-to-even rounding would give 1 here; 2 makes the three cells show -1, 0 and 1.
    if (count == 3) return 2;
    return static_cast<int>(RoundHalfEven((count - 1) * 0.5));
}

AnswerPad PadForInput(DrillInput mode, int keyCount) {
    switch (mode) {
        case DrillInput::NumPad:
            return {3, 3, 0};
        case DrillInput::CustomKeys:
            return {1, std::clamp(keyCount, 3, 6), 0};
        case DrillInput::Mouse:
        case DrillInput::Numeric:
            break;
    }
    return {8, 4, 0};
}

PlacedAnswer PlaceAnswer(AnswerPad& pad, double padUnits, int accuracy, bool wideScroll,
                         std::optional<float> exact) {
    const int count = pad.ButtonCount();
    // The step never exceeds the cell count, so a scroll cannot jump over the answer. With 32
    // cells it is 16, or 21 with the wide scroll.
    const int step = std::max<int>(1, static_cast<int>(RoundHalfEven(count * (wideScroll ? 0.66 : 0.5))));
    PlacedAnswer a;
    // Each move brings the index at least one step closer; the bound only guards a NaN.
    for (int guard = 0; guard < 100000; ++guard) {
        // ValueAt solved for the cell. On a fresh 8 x 4 pad a count of 20 gives 16 + 20 - 1 = 35,
        // past cell 31; Offset becomes 16 and the index 19. The caller's pad keeps that offset for
        // the next question.
        a.Index = static_cast<int>(ClampTo32(RoundHalfEven(pad.Middle() + padUnits - 1 - pad.Offset)));
        if (a.Index < 0)
            pad.Offset -= step;
        else if (a.Index > count - 1)
            pad.Offset += step;
        else
            break;
    }
    a.Expected = exact ? *exact : static_cast<float>(pad.ValueAt(a.Index));
    const std::array<int, 5> cells = {a.Index, a.Index - 2, a.Index + 2, a.Index + 1, a.Index - 1};
    for (int k = 0; k < 5; ++k) {
        const int q = cells[k];
        // Truncating division: a cell left of the pad lands outside the picture.
        a.X[k] = (q - (q / pad.Columns) * pad.Columns) * kPadCellWidth;
        // Cells are numbered from the bottom row up while pixels run down: cell 19 of the 8 x 4
        // pad has its corner at (126, 102).
        a.Y[k] = (pad.Rows - 1 - q / pad.Columns) * kPadCellHeight;
    }
    if (accuracy < 2) a.X[1] = a.X[2] = kOutsidePad;
    if (accuracy < 1) a.X[3] = a.X[4] = kOutsidePad;
    return a;
}

AnswerVerdict JudgeTypedAnswer(std::string_view text, float expected, int accuracy) {
    const std::optional<double> parsed = ParseNumber<double>(text);
    if (!parsed) return AnswerVerdict::Wrong;
    const auto value = static_cast<float>(*parsed);
    if (value == expected) return AnswerVerdict::Right;
    // The sum is narrowed to float like the typed value, so both sides round alike. Only whole
    // steps are near: with 5 expected, 6 is near and 5.5 is wrong.
    if (accuracy >= 1 &&
        (value == static_cast<float>(expected + 1.0) || value == static_cast<float>(expected - 1.0)))
        return AnswerVerdict::Near;
    if (accuracy >= 2 &&
        (value == static_cast<float>(expected + 2.0) || value == static_cast<float>(expected - 2.0)))
        return AnswerVerdict::Near;
    return AnswerVerdict::Wrong;
}

AnswerVerdict JudgePadClick(const PlacedAnswer& answer, int x, int y) {
    if (x < 0 || y < 0) return AnswerVerdict::Wrong;
    // The answer is tested before its neighbours and with closed bounds, which is what gives it
    // the shared outline.
    if (answer.X[0] <= x && x <= answer.X[0] + kPadCellWidth && answer.Y[0] <= y &&
        y <= answer.Y[0] + kPadCellHeight)
        return AnswerVerdict::Right;
    for (int k = 1; k < 5; ++k)
        if (answer.X[k] != kOutsidePad && answer.X[k] < x && x < answer.X[k] + kPadCellWidth &&
            answer.Y[k] < y && y < answer.Y[k] + kPadCellHeight)
            return AnswerVerdict::Near;
    return AnswerVerdict::Wrong;
}

bool PadCornerPixel(int x, int y) {
    if (x < 0 || y < 0) return false;
    const int column = x % kPadCellWidth;
    const int row = y % kPadCellHeight;
    return (column == 0 || column == kPadCellWidth - 1) && (row == 0 || row == kPadCellHeight - 1);
}

std::optional<PadPoint> NumPadKeyPoint(char key) {
    if (key < '1' || key > '9') return std::nullopt;
    const int digit = key - '1';
    const int column = digit % 3;
    const int rowFromBottom = digit / 3;
    // 21 and 17 are half a cell, so the point is a button's centre. Key 7 gives (21, 17) in the
    // top row, key 1 gives (21, 85).
    return PadPoint{21 + kPadCellWidth * column, 17 + kPadCellHeight * (2 - rowFromBottom)};
}

std::optional<PadPoint> CustomKeyPoint(char key, std::string_view keys, int keyCount) {
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    // Same clamp as PadForInput, so no key points past the last column; a shorter key string
    // leaves the remaining columns without a key. For a repeated key the first column wins.
    const int count = std::min<int>(std::clamp(keyCount, 3, 6), static_cast<int>(keys.size()));
    for (int c = 0; c < count; ++c)
        if (upper(keys[static_cast<std::size_t>(c)]) == upper(key))
            return PadPoint{21 + kPadCellWidth * c, 17};
    return std::nullopt;
}

bool DrillScore::Score(AnswerVerdict verdict) {
    // Only the first answer counts: a right one after a miss closes the question but leaves the
    // error, and a wrong one after a near one adds none.
    const bool first = !AnswerGiven;
    if (first) ++Rounds;
    if (first && verdict == AnswerVerdict::Wrong) ++Errors;
    AnswerGiven = true;
    return verdict == AnswerVerdict::Right;
}

int AccuracyPercent(const DrillScore& score) {
    if (score.Rounds <= 0) return 0;
    return static_cast<int>(RoundHalfEven((1.0 - static_cast<double>(score.Errors) / score.Rounds) * 100.0));
}

}  // namespace ovanta
