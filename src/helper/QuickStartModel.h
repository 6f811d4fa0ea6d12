#pragma once

#include <cstdint>
#include <string>

#include "base/Money.h"

namespace ovanta {

inline constexpr int kQuickStartSteps = 14;
inline constexpr int kQuickStartLastStep = 13;

// The wizard panel's caption before the first step.
extern const char* const kQuickStartIntro;

// One step: the helper's gesture (empty: none), the panel text and what the step demonstrates.
struct QuickStartStep {
    const char* Gesture;
    const char* Text;
};
const QuickStartStep& QuickStartStepAt(int step);
// The panel text of a step; the deal step names the player's own deal key.
std::string QuickStartPanelText(int step, char dealKey);

// The gesture arrows of steps 9 (hit: up and down) and 10 (stand: right and left): where the arrow
// lies at a counter of 0 to 70 on a table of the given inner size.
struct ArrowPlace {
    int X = 0;
    int Y = 0;
};
ArrowPlace QuickArrowPlace(int step, int counter, int tableWidth, int tableHeight);
// One tick of an arrow's sweep: the counter moves toward 70 while `up`, toward 0 after; the
// direction turns at either end.
struct ArrowSweep {
    int Counter = 0;
    bool Up = true;
};
ArrowSweep QuickArrowTick(ArrowSweep sweep);

enum class QuickButton { Next = 0, Back = 1, Exit = 2 };

// The step a button leads to; Back never goes below 0 and on a Head-On table skips step 3.
int QuickStartMove(int step, QuickButton button, bool headOn);

enum class QuickSide { Left, Right, Unchanged };
// Which edge of the table the wizard keeps to at this step, by table format.
QuickSide QuickStartSide(int tableFormat, int step);

// The shoe running down: six more cards, or a full shoe again past the penetration.
struct ShoeTickResult {
    int CardsDealt = 0;
    bool Refilled = false;
};
ShoeTickResult QuickShoeTick(int cardsDealt, int cardsPerDeck, int decksInPlay, int penetration,
                             bool ultraReal);

// The bankroll counting up $1,000 at a time to $12,000, then from $1,000 again.
Money QuickBankrollTick(Money shown);

// What the wizard borrows from the table and puts back.
struct QuickStartSaved {
    std::int16_t Decks = 0;
    std::int16_t DecksInPlay = 0;
    std::int16_t CardsDealt = 0;
    std::int16_t CountCardsDealt = 0;
    Money Bankroll;
    std::int16_t PlayerSpeed = 0;
    std::uint32_t SignBack = 0;
    std::uint32_t SignFore = 0;
};

}  // namespace ovanta
