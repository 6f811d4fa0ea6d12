#pragma once

#include <cstdint>

namespace ovanta {

// What a click on the deal control finds at the table.
struct DealClickState {
    bool InputPaused = false;
    bool Tournament = false;    // TournamentMode not 2
    bool GoReadsPause = false;  // the tournament's round is running
    bool GameStarted = false;
    bool HandInProgress = false;
    bool TableReady = true;
    bool StepAllowed = true;  // no betting phase running
    bool TurnTaking = false;
};

// What the click does, in this order.
struct DealClickPlan {
    bool ClearStatus = false;
    bool SetContinueRequested = false;
    bool SetTableReady = false;
    bool RunStep = false;  // StepRound
};

// A release on the deal control. Only the left button (1) acts. A click that cannot deal now
// either queues the request (the betting phase or the game's start runs it) or does nothing.
DealClickPlan DecideDealClick(int button, const DealClickState& state);

// The pointer over the deal control or near the top of the table: the pop-in menu band shows
// above y 28 and the table picture moves up by the band's height so it stays put on the screen.
struct MenuBandMove {
    bool ShowBand = false;
    bool HideBand = false;
    bool Moved = false;  // false: nothing at all changes
    int TableTop = 0;
    bool Shown = false;  // MenuBandShown afterwards
};
constexpr int kMenuBandHeight = 23;
MenuBandMove MoveOverDealControl(int y, bool ultraReal, bool handInProgress, bool bandShown);

}  // namespace ovanta
