#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/CasinoRecord.h"

namespace ovanta {

struct PlayerRecord;

// The boxes and options of the data base editor.
struct CasinoEditorBoxes {
    std::string Name;
    std::string City;
    std::string Decks;
    std::string Tables;
    std::string LowerLimit;
    std::string UpperLimit;
    // The chosen penetration option's class letter: b u g v x 1 m.
    char Penetration = 'x';
    // The chosen area option's region code: 0 (Las Vegas) or 2..8.
    int Area = 0;
};

// The editor's boxes from a rule set: unknown classes show "Unknown", MapX below 2000 "Las Vegas".
CasinoEditorBoxes ShowCasinoRecord(const CasinoRecord& casino);

enum class EditorBox { Decks, Tables, LowerLimit, UpperLimit };

struct EditorBoxNumbers {
    std::int16_t Decks = 1;
    std::int16_t Tables = 0;
    std::int16_t LowerLimit = 1;
    std::int16_t UpperLimit = 5;
};

// Reads the four number boxes and makes the corrections (lower limit at least 1, upper limit
// above it or five times it, clamped to 32767; decks 1..8), writing them back into the boxes.
// A box that is no number or beyond 16 bits is named in `refused`; the boxes are then unchanged.
std::optional<EditorBoxNumbers> CheckCasinoBoxes(CasinoEditorBoxes& boxes, EditorBox* refused);

std::string EditorBoxMessage(EditorBox box);

// Builds the record in the buffer: the player's rule flags, the boxes, the class and the area.
// The name loses its leading blanks (a name starting with a blank counts as deleted). The map
// position is kept while the area stays the buffer's; otherwise MapX = area x 1000, MapY = 0.
// The second name and the reserved fields keep what the buffer holds.
void BuildCasinoRecord(const CasinoEditorBoxes& boxes, const EditorBoxNumbers& numbers,
                       const PlayerRecord& player, bool keepMapPosition, CasinoRecord& buffer);

// The area option a rule set's MapX stands for.
int EditorAreaOf(std::int16_t mapX);

// Update asks before a rename: true when the trimmed names differ.
bool NameChanged(const std::string& nameBox, const std::string& shownName);

// Add writes after the last whole record; a partial tail is overwritten. Empty beyond 16 bits.
std::optional<std::int16_t> RecordNumberForAdd(std::uint64_t fileLength);

// Update and Delete write only over a record the file holds.
bool NamesCasinoRecord(std::int64_t casinoNumber, std::uint64_t fileLength);

}  // namespace ovanta
