#pragma once

#include <functional>
#include <string>

#include "graphics/CardFace.h"
#include "graphics/TableSurfaces.h"
#include "layout/TableLayout.h"
#include "platform/Waits.h"
#include "round/TableModel.h"

namespace ovanta {

// The options and settings a card drawing reads.
struct DrawCardOptions {
    bool UltraReal = false;          // option 184
    bool AnimateCards = false;       // option 152
    bool CardSounds = false;         // option 166
    bool FirstDealerCardUp = false;  // option 88
    int TournamentMode = 2;          // 2 = ordinary play
    int PlayerSpeed = 20;            // larger is slower
    bool SkipCardDrawing = false;    // count the cards but draw none
    bool WarpedCards = false;        // options 151 and 150: warped tens and/or aces, Head-On
    bool PeekOnAce = false;          // option 18
    bool PeekOnTen = false;          // option 17
};

// Everything DrawCard reads and writes, handed in by the table or a drill.
struct DrawCardContext {
    TableSurfaces& Surfaces;
    CardFaceLayout& Face;  // the players' size and grid in force between calls
    const TableLayout& Layout;
    TableModel& Table;  // the cards on the table: codes, values, seen and face-up flags
    ovanta::Waits& Waits;
    DrawCardOptions Options;
    // The animation wanted by the next call: 0 none, 1 turn in place, 2 hole-card turn, 3 move of a
    // dealer card from CardPos(slot + 10), 45 dealt from the shoe. Reset to 0 by every call.
    int CardAnim = 0;
    // Counts a card the first time it shows face up (the count itself honours CountingOff).
    std::function<void(int card)> CountCard;
    // Plays a sound file asynchronously; called only while card sounds are on.
    std::function<void(const std::string& file)> PlaySound;
    // What the face shows besides rank and suit (nickname, tracking mark, option 182).
    std::function<CardFaceInputs(int slot, int card)> FaceInputs;
    // A random number in [0, 1), for the warped card; unset: never warped.
    std::function<double()> Random;
};

// Puts card 1..52 on the table at slot (-1..480) face up (1) or down (0), counting it the first
// time it shows face up. A slot out of range or a card outside 1..52 draws nothing.
void DrawCard(DrawCardContext& c, int slot, int card, int face);

}  // namespace ovanta
