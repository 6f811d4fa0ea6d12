#pragma once

#include <functional>
#include <string>

#include "base/Waits.h"
#include "graphics/CardFace.h"
#include "graphics/CardPlacement.h"
#include "graphics/TableSurfaces.h"
#include "layout/TableLayout.h"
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
    bool WarpedCards = false;        // options 151 and 150: warped tens and/or aces, Head-On
    bool PeekOnAce = false;          // option 18
    bool PeekOnTen = false;          // option 17
};

// Puts the frame just drawn on the screen; called before each wait of a card's animation. The table
// window shows its drawing layer; a drawing kept off the screen shows nothing (NoCardFrames).
class CardFrames {
  public:
    virtual ~CardFrames() = default;
    virtual void ShowFrame() = 0;
};

class NoCardFrames final : public CardFrames {
  public:
    void ShowFrame() override {}
};

// Everything DrawCard reads and writes, handed in by the table or a drill.
struct DrawCardContext {
    TableSurfaces& Surfaces;
    CardFaceLayout& Face;  // the players' size and grid in force between calls
    const TableLayout& Layout;
    const TableModel& Table;  // the cards on the table as the deal step left them
    ovanta::Waits& Waits;
    DrawCardOptions Options;
    // The animation wanted by the next call: 0 none, 1 turn in place, 2 hole-card turn, 3 move of a
    // dealer card from CardPos(slot + 10), 45 dealt from the shoe. Reset to 0 by every call.
    int CardAnim = 0;
    // Plays a sound file asynchronously; called only while card sounds are on.
    std::function<void(const std::string& file)> PlaySound;
    // What the face shows besides rank and suit (nickname, tracking mark, option 182).
    std::function<CardFaceInputs(int slot, int card)> FaceInputs;
    // A random number in [0, 1), for the warped card; unset: never warped.
    std::function<double()> Random;
    // Where each frame of a card's animation is shown.
    CardFrames& Frames;
};

// Draws card 1..52 at slot (-1..480) face up (1) or down (0), as the model holds it; the deal step
// (round/DealStep.h) took, turned and counted it. Drawing never changes the game. A slot out of
// range or a card outside 1..52 draws nothing.
void DrawCard(DrawCardContext& c, int slot, int card, int face);
// Draws card 1..52 of a hand already taken off the table face up at its old slot, without
// animation, though the model no longer holds a card there (the last hand shown again).
void DrawPastCard(DrawCardContext& c, int slot, int card);
// What decides where a card at slot lies as the table stands: its seat's fan, its hand doubled and
// the hand's fourth card, the card size and the table's layout.
CardPlaceInputs PlaceInputs(const DrawCardContext& c, int slot);

}  // namespace ovanta
