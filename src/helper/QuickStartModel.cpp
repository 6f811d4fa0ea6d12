/*
 * Holds the wizard's texts and works out its next step, the table edge it keeps to, and each tick
 * of the shoe and bankroll it demonstrates. The functions keep no state: the caller passes in the
 * present value and stores what comes back. A step is an index into kSteps, and the step numbers
 * tested in QuickStartMove and QuickStartSide mean particular rows, so moving a row means changing
 * those tests too.
 */
#include "helper/QuickStartModel.h"

#include <algorithm>

namespace ovanta {

const char* const kQuickStartIntro =
    "The Quick Start Wizard is used to provide basic instructions on playing this game. Press the NEXT "
    "button below "
    "to step through the wizard. You can invoke the wizard later by selecting FILE then Quick Start Wizard "
    "from the "
    "menu.";

namespace {

// Row 3 is the limit sign and row 4 the discard tray, the two steps singled out by number below.
// The last row, 13, is where Next stops. A row left out would still compile, leaving null pointers
// at the end.
const QuickStartStep kSteps[kQuickStartSteps] = {
    {"GestureDown",
     "Just below me you will see the Quick Start Wizard. It is used to provide basic instructions on playing "
     "this "
     "game. Press the NEXT button below to step through the wizard. You can invoke the wizard later by "
     "selecting "
     "FILE then Quick Start Wizard from the menu."},
    {"GestureUp",
     "The menu is normally hidden. To use it, simply move the cursor to the top of the screen. Alt-M can "
     "also be "
     "used to call up a menu."},
    {"GestureLeft",
     "As the cards are dealt, you will see a shoe that contains the cards that have not yet been played."},
    {"GestureRight", "You can change the limits by clicking on the Table Limit Sign with the mouse."},
    {"GestureRight",
     "The discard tray can be used to determine the number of cards that have been removed from the table. "
     "This is "
     "important for card counters."},
    {"GestureDown",
     "Your bankroll is displayed in chips and text. The denominations shown depend on the table limits."},
    {"",
     "To bet, pick up chips by clicking on them with the mouse. Then, drag the chips to one of the betting "
     "circles. "
     "When you reach the circle, release the mouse button to drop them. You can bet in any circle that "
     "contains "
     "'$0'."},
    {"", "To remove a chip stack from the table, just  click on it. It will float back to your bankroll."},
    {"",
     "To make an insurance bet, drag the chips to the Insurance Line. Clicking anywhere in the bankroll will "
     "automatically pick up the correct number of chips."},
    {"RestPose",
     "To hit a hand, scratch the table vertically. That is, push down the mouse button and drag the mouse "
     "up, down "
     "or both, then release the button. You can also use the keyboard or the control bar at the bottom of "
     "the "
     "screen."},
    {"",
     "Standing is performed by waving the hand. Push the mouse button and move the mouse horizontally, once "
     "or back "
     "and forth, and release the button."},
    {"GestureDown",
     "Popup stats can be displayed by moving the cursor over one of the four hot spots on the control bar at "
     "the "
     "bottom of the screen. There is no need to click."},
    {"RestPose",
     "You can start the Deal by double-clicking the table, hitting D, clicking Deal on the control bar at "
     "the "
     "bottom, or just wait and I'll deal when the bets have been made."},
    {"", "DONE"},
};

}  // namespace

// Out-of-range steps get the nearest row: -1 gives the first, 20 gives "DONE".
const QuickStartStep& QuickStartStepAt(int step) {
    return kSteps[std::clamp(step, 0, kQuickStartLastStep)];
}

int QuickStartMove(int step, QuickButton button, bool headOn) {
    switch (button) {
        case QuickButton::Next:
            return std::min(step + 1, kQuickStartLastStep);
        case QuickButton::Back: {
            const int back = std::max(step - 1, 0);
            // On a Head-On table, Back from step 4 lands on 2 instead of 3.
            return headOn && back == 3 ? 2 : back;
        }
        case QuickButton::Exit:
            break;
    }
    // Exit leaves the step as it is; ending the wizard is up to the caller.
    return step;
}

// The wizard changes edges for step 4 alone, the discard tray, and returns at step 5. Formats
// other than 1, 2, 4 and 5 give Unchanged at every step.
QuickSide QuickStartSide(int tableFormat, int step) {
    if (tableFormat == 1 || tableFormat == 4) return step == 4 ? QuickSide::Right : QuickSide::Left;
    if (tableFormat == 2 || tableFormat == 5) return step == 4 ? QuickSide::Left : QuickSide::Right;
    return QuickSide::Unchanged;
}

ShoeTickResult QuickShoeTick(int cardsDealt, int cardsPerDeck, int decksInPlay, int penetration,
                             bool ultraReal) {
    const int dealt = cardsDealt + 6;
    const int cards = cardsPerDeck * decksInPlay;
    // Multiplying before dividing keeps the integer percentage exact enough: 6 decks of 52 at 75
    // give 312 * 75 / 100 - 1 = 233. From 222 the tick gives 228; from 228 it would reach 234, so
    // the shoe is refilled to 0. With ultraReal the penetration is ignored and the limit is 311.
    const int limit = ultraReal ? cards - 1 : cards * penetration / 100 - 1;
    if (limit >= dealt) return {dealt, false};
    return {0, true};
}

// 11,000 goes to 12,000, which is still shown; the next tick would be 13,000 and wraps to 1,000.
// An odd start such as 11,500 wraps at once, and from then on the amounts are whole thousands.
Money QuickBankrollTick(Money shown) {
    const Money next = shown + Money::FromWhole(1000);
    return next > Money::FromWhole(12000) ? Money::FromWhole(1000) : next;
}

}  // namespace ovanta
