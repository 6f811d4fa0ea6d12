#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ovanta {

// A card stack seen from the side: a face of 80 rows and one edge row per card, 203 pixels wide.
inline constexpr int kStackWidth = 203;
inline constexpr int kStackFaceHeight = 80;
inline constexpr int kNoSlot = -1;

struct StackSlot {
    int Left = 0;
    int Top = 0;    // top of the face
    int Cards = 0;  // 0: the slot is free
    int Pile = 0;   // pile number the stack shows
    friend bool operator==(const StackSlot&, const StackSlot&) = default;
};

// The top of a stack that gains `added` cards while its bottom stays put; a stack that would
// reach above the picture stops at its top edge and grows downward instead.
inline int GrownTop(int top, int added) {
    return top - added < 0 ? 0 : top - added;
}

// The editor picture's 100 stack slots. Slot indices hold only until the next sort; piles are
// found by number, and a lookup that finds nothing answers kNoSlot.
struct StackTable {
    static constexpr int kSlots = 100;
    std::array<StackSlot, kSlots> Slots{};

    StackSlot& operator[](int slot) { return Slots[static_cast<std::size_t>(slot)]; }
    const StackSlot& operator[](int slot) const { return Slots[static_cast<std::size_t>(slot)]; }

    // First slot showing the pile with cards.
    int FindStackOfPile(int pile) const;
    // First slot of the pile, cards ignored.
    int FindSlotOfPile(int pile) const;
    int FindFreeSlot() const;
    void Clear() { Slots.fill({}); }
    // Slots with cards.
    int StackCount() const;
    // Drawing order: by Top, largest first, equal tops keeping their order; higher stacks are
    // then drawn over lower ones. Returns where slot `follow` went (kNoSlot stays kNoSlot).
    int SortForDrawing(int follow);
};

// The frames of one stack movement from (fromX, fromY) to (toX, toY): 8, 10, 15 or 25 steps by
// the distance, two thirds as many during a table shuffle, never more than the pixels along the
// longer axis. Empty when nothing moves.
struct StackMovePlan {
    double Steps = 0;
    double StepX = 0;
    double StepY = 0;
    int MarginX = 0;  // a step's size in whole pixels: the save-under's margin on each side
    int MarginY = 0;
    bool XLeads = false;
    std::vector<std::array<int, 2>> Frames;
};
StackMovePlan PlanStackMove(int fromX, int fromY, int cards, int toX, int toY, bool tableShuffle);

}  // namespace ovanta
