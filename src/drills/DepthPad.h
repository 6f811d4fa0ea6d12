#pragma once

#include <array>
#include <string>
#include <vector>

#include "drills/DepthOptions.h"

namespace ovanta {

inline constexpr int kDepthPadColumns = 4;
inline constexpr int kDepthPadMaxRows = 16;
inline constexpr int kDepthButtonWidth = 42;
inline constexpr int kDepthButtonHeight = 34;
// An x that marks a near cell the accuracy does not accept.
inline constexpr int kNoCell = -1000;

// The answer pad of the discard tray drills: every answer the sub-drill, the resolution and the
// decks allow is a button; the top row holds the largest value.
struct DepthPad {
    int Rows = 0;      // R
    int PadDecks = 4;  // w: the decks the pad covers
    int Units = 1;     // u: answer steps per deck
    int Resolution = 0;
    bool AceDelta = false;
    // Labels in UTF-8 by row and column; an empty label with Drawn false is no button.
    std::array<std::array<bool, kDepthPadColumns>, kDepthPadMaxRows> Drawn{};
    // Strings start empty by themselves; an explicit {} here crashes clang 14.
    std::array<std::array<std::string, kDepthPadColumns>, kDepthPadMaxRows> Labels;

    // The width and height in pixels of the pad: to the right and bottom edges of the last button
    // drawn (row by row from the top); 0 with no button.
    int Width() const;
    int Height() const;
    bool HasButton(int row, int column) const;
};

// tenTag is the ten-value cards' tag in tenths; smallArea is size class 0, where an ace delta pad
// is cut to 12 rows (6 decks).
DepthPad BuildDepthPad(const DepthDrillOptions& options, int tenTag, bool smallArea);

// The top left pixel of the button of value v (in answer steps); it may lie off the pad.
struct PadCell {
    int X = 0;
    int Y = 0;
};
PadCell CellOfValue(const DepthPad& pad, int value);

// The right answer's cell (0) and the near cells of value - 2, + 2, + 1, - 1 (1..4).
struct DepthAnswerCells {
    std::array<int, 5> X{};
    std::array<int, 5> Y{};
};
DepthAnswerCells PlaceDepthAnswer(const DepthPad& pad, int value, int accuracy);

enum class DepthClick { Ignored, Right, Near, Wrong };

// A click at pixel (x, y) of the pad; the time-out is x = y = -1 and always wrong. A point with
// no button (the pad's grey), and every point of a cleared pad, is ignored. Each button covers
// exactly its own 42 x 34 pixels.
DepthClick JudgeDepthClick(const DepthPad& pad, const DepthAnswerCells& cells, int x, int y, bool timeOut,
                           bool padCleared = false);

// The label as kept for marking a button: at most 4 characters.
std::string KeptLabel(const std::string& label);

}  // namespace ovanta
