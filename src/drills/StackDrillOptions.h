#pragma once

#include <cstdint>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The shuffle-tracking drills: sub-drill rows of their statistics record.
enum class StackDrillKind { CutPractice = 0, OtherCut = 1, Nicknames = 2 };

// The "Stack Position" buttons, by their control index.
enum class StackLayoutChoice { FlatVertical = 0, FlatHorizontal = 1, Random = 2, Standing = 3 };

// The option page of the shuffle-tracking drills as values.
struct StackDrillOptions {
    StackDrillKind Drill = StackDrillKind::CutPractice;
    bool BySegment = false;
    bool RandomLocations = false;
    bool FromBottom = false;
    bool AddOne = false;
    bool NoAnimation = false;
    StackLayoutChoice Layout = StackLayoutChoice::Standing;
    int TimerMode = 0;  // 0 "Auto", 1 "Count Down", 2 "Count Up"
    int Decks = 6;      // 1..8
    int Speed = 50;     // tenths of a second per round in Auto, alarm seconds otherwise
    int SegmentSize = 13;
    int Tolerance = 6;
    int Rounds = 25;
    int Thickness = 11;

    bool operator==(const StackDrillOptions&) const = default;
    int Cards() const { return Decks * 52; }
    bool CutDrill() const { return Drill != StackDrillKind::Nicknames; }
};

// The option word: sixteen controls, the first pushed in the highest bit.
std::int32_t PackStackDrillOptions(const StackDrillOptions& options);
// A set bit switches its control on, the later of a group wins; a word of 0 leaves only
// "Flat Vertical" chosen (a player who never closed the window).
StackDrillOptions UnpackStackDrillOptions(std::int32_t word);

// The page from the record, every setting brought within its control first (0 reads as the
// default; damaged decks read as 6, a damaged thickness as 11).
StackDrillOptions LoadStackDrillOptions(const PlayerRecord& record);
void StoreStackDrillOptions(const StackDrillOptions& options, PlayerRecord& record);

// The range of the speed bar in a timer mode: pace 5..100 in Auto, alarm 10..1000 otherwise.
int StackSpeedMinimum(int timerMode);
int StackSpeedMaximum(int timerMode);

// Which option controls a drill kind enables.
struct StackDrillEnabling {
    bool BySegment = true;   // "by Segment" and the segment size
    bool CutOptions = true;  // "Random Locations", "from Bottom", "Add 1", the layout, the tolerance
    bool NoAnimation = true;
};
StackDrillEnabling EnablingFor(StackDrillKind drill);

}  // namespace ovanta
