#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// The rule boxes of the Settings dialog and the few other controls their rules touch. The dialog
// keeps one board as the truth and mirrors it into its widgets after every change.
struct RuleBoard {
    std::array<bool, 100> Ticked{};
    std::array<bool, 100> Enabled;
    bool PeekDownCard = false;  // opte(118)
    int TournamentChoice = 2;   // optc(0..2); 2 is "Tournament Mode Off"
    int Decks = 1;
    // The tens of the shoe's eight decks: Spanish 21 takes them out. The dialog holds this copy of
    // the player's deck edits and writes it back only with the rules it belongs to.
    std::array<std::int16_t, 417> DeckEdits{};
    // Deepest nesting seen (1 = the change itself); a guard for cascades that must end.
    int DeepestRun = 0;

    RuleBoard() { Enabled.fill(true); }
};

inline constexpr std::array<int, 11> kSpecialtyGames{11, 14, 38, 39, 54, 55, 56, 64, 94, 96, 97};

// Reacts to rule box n having taken the value ticked: ticks, unticks, enables and disables other
// boxes depth first. A tick or untick that changes a box runs that box's own rules at once.
void RuleBoxChanged(RuleBoard& board, int n, bool ticked);
// Sets box n and, when its value changed, runs its rules: what a program-set value does.
void SetRuleBox(RuleBoard& board, int n, bool ticked);
// Sub-options enabled only with their game: 65..67 with 38, 84 with 39, 76 with 11.
void ApplySubOptionStates(RuleBoard& board);

}  // namespace ovanta
