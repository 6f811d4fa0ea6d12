#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ovanta {

// Answer input modes of the general drill options.
enum class DrillInput { Mouse = 0, NumPad = 1, CustomKeys = 2, Numeric = 3 };

inline constexpr int kPadCellWidth = 42;
inline constexpr int kPadCellHeight = 34;
inline constexpr int kOutsidePad = -1000;

// The answer pad's grid and scroll position. Cell p shows p + Offset + 1 - Middle().
struct AnswerPad {
    int Rows = 8;
    int Columns = 4;
    int Offset = 0;

    int ButtonCount() const { return Rows * Columns; }
    // The cell showing 1 while Offset is 0.
    int Middle() const;
    int ValueAt(int cell) const { return cell + Offset + 1 - Middle(); }
};

AnswerPad PadForInput(DrillInput mode, int keyCount);

// Accuracy of the option page: 0 exact, 1 one either side, 2 two either side.
struct PlacedAnswer {
    int Index = 0;
    float Expected = 0;
    // Cell corners of the answer (0) and of answer -2, +2, +1, -1 (1..4); kOutsidePad marks a
    // cell the accuracy does not accept.
    std::array<int, 5> X{};
    std::array<int, 5> Y{};
};

// Puts a count on the pad, scrolling it until the answer's cell is on show. padUnits is the
// count in cells (twice the count on a half-point pad); exact, when given, is the answer
// expected instead of the cell's label (the half-point running count).
PlacedAnswer PlaceAnswer(AnswerPad& pad, double padUnits, int accuracy, bool wideScroll,
                         std::optional<float> exact = std::nullopt);

enum class AnswerVerdict { Right, Near, Wrong };

// A typed answer: right only when it reads as a number equal to the expected one.
AnswerVerdict JudgeTypedAnswer(std::string_view text, float expected, int accuracy);
// A click at pixel (x, y) of the pad picture. The answer's button takes its edges, so the shared
// outline with a neighbour counts as right; a near button's own edges do not count.
AnswerVerdict JudgePadClick(const PlacedAnswer& answer, int x, int y);
// The light grey corner pixel of a button face (the pad's background colour): a click there does
// nothing at all.
bool PadCornerPixel(int x, int y);

struct PadPoint {
    int X = 0;
    int Y = 0;
};

// The keypad digits 1..9 click a 3 x 3 pad laid out like the keypad; anything else does nothing.
std::optional<PadPoint> NumPadKeyPoint(char key);
// Custom keys click their column of the one-row pad; keys compare in upper case.
std::optional<PadPoint> CustomKeyPoint(char key, std::string_view keys, int keyCount);

// Rounds and errors of a run. Every question adds at most one to each, at its first scored
// answer; a wrong or near answer leaves the question open.
struct DrillScore {
    int Rounds = 0;
    int Errors = 0;
    bool AnswerGiven = false;

    void OpenQuestion() { AnswerGiven = false; }
    // Returns whether the question is closed.
    bool Score(AnswerVerdict verdict);
};

// Half-to-even rounding of the rating's percentage of right answers (0 with no rounds).
int AccuracyPercent(const DrillScore& score);

}  // namespace ovanta
