#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drills/DepthPad.h"

namespace ovanta {

// One question of the discard tray drills, before anything is drawn.
struct DepthQuestion {
    int Left = 1;             // answer steps left in the shoe, 1..N - 1
    std::optional<int> Aces;  // the ace delta drills: aces remaining, in answer steps
    std::string CountText;    // "Aces: " and the count shown beside the tray
    int AnswerUnits = 1;      // k: the right answer's value on the pad
    DepthAnswerCells Cells;
    double EmptyPercent = 100;  // p: the share of the eight-deck tray still empty
};

// Draws the next question: depth, aces, the answer's cells and the tray's fill. A new answer
// never equals lastAnswer while another one is possible. uniform gives numbers in [0, 1).
DepthQuestion NextDepthQuestion(const DepthDrillOptions& options, const DepthPad& pad, int lastAnswer,
                                const std::function<double()>& uniform);

}  // namespace ovanta
