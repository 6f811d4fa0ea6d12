#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlayerRecord.h"
#include "shuffle/ShuffleEngine.h"
#include "shuffle/ShuffleRecord.h"

namespace ovanta {

// One number field of the step panel (optCards(0..4)).
struct PanelField {
    bool Visible = false;
    std::string Label;
    int Min = 0;
    int Max = 0;
    int Value = 0;
};

// What the shuffle-tracking window's detail panel shows for one step.
struct StepPanel {
    int Step = 1;
    char Type = '\0';
    std::string Title;  // "Step n: " + the kind's title
    std::string Explanation;
    bool PairVisible = false;
    std::string PairCaption, Option0, Option1;
    int Option = 0;  // ByCards: 0 first option, 1 second
    std::array<PanelField, 5> Fields{};
    bool TopFirstVisible = false;
    bool TopFirst = false;
    bool GridVisible = false;
    std::array<std::int16_t, 4> Drops{};
};

// The panel for a step. A riffle kind whose four drop values are all 0 gets 80, 17, 3, 0 in memory.
StepPanel BuildStepPanel(ShuffleRecord& shuffle, int step);

// What the user left in the panel.
struct PanelValues {
    int Option = 0;
    std::array<int, 5> Fields{};
    bool TopFirst = false;
};
// Copies the panel into the step. Only the fields the kind shows are written: a hidden field
// would otherwise carry another step's value into this one.
void StoreStepPanel(ShuffleRecord& shuffle, int step, const PanelValues& values);

// The first field after a click on the option pair of a Grab or Plug step.
PanelField RelabelForOption(const StepPanel& panel, int option);

// A new or erased shuffle starts with a Start step: the player's decks, 70 % and 13.
void MakeStartStepIfEmpty(ShuffleRecord& shuffle, int decks);
// One text per non-empty step, step 1 first: the step list.
std::vector<std::string> StepListTexts(const ShuffleRecord& shuffle);

// The step defaults of a player who never set them.
void ApplyFirstUseDefaults(PlayerRecord& player);

// A drop-grid cell: a whole number within 16 bits (halves to even); nothing for other text.
std::optional<std::int16_t> ParseDropCell(std::string_view text);

// The tool "Shuffle Anal"'s checks: one run from the Start step; an empty text when the final pile
// holds every card once, else the message to show.
std::string CheckShuffleForAnalysis(ShuffleRecord& shuffle, ShuffleEngine& engine, PileModel& piles,
                                    const ShuffleSettings& settings);
// Closing the window with tracking ticked: true when the run ends in one complete pile.
bool ShuffleEndsInOnePile(ShuffleRecord& shuffle, ShuffleEngine& engine, PileModel& piles,
                          const ShuffleSettings& settings);

// Clear erases user shuffles only (numbers from 2000).
inline bool CanClearShuffle(int number) {
    return number >= 2000;
}
// Every byte zero but the name.
ShuffleRecord ClearedShuffle(const ShuffleRecord& shuffle);

}  // namespace ovanta
