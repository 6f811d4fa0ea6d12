#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// A multi-depth strategy: up to six rows, each a playing strategy and the card of the shoe from
// which it plays. Row 0 plays from the first card.
inline constexpr int kMultiRows = 6;
// The first card of the second to sixth deck: where rows 1 to 5 start until the player says else.
inline constexpr std::array<std::int16_t, kMultiRows> kMultiDefaultStart = {1, 53, 105, 157, 209, 261};
// The start-card boxes' range: eight decks.
inline constexpr std::int16_t kMultiFirstCard = 1;
inline constexpr std::int16_t kMultiLastCard = 416;
// Closes the saved rows in the record's start cards.
inline constexpr std::int16_t kMultiEndMark = 9999;

// New multi-depth numbers: from 25001 to the top of 16 bits.
inline constexpr int kFirstMultiStrategy = 25001;
inline constexpr int kLastMultiStrategy = 32767;

// Numbers above 20000 are multi-depth strategies, except the three included ones there.
bool IsMultiDepthNumber(int number);

struct MultiRow {
    std::optional<std::int16_t> Number;  // none: the row is empty
    std::string Name;                    // as shown
    std::int16_t StartCard = 0;          // rows 1..5; its box is enabled while the row holds a strategy

    bool Holds() const { return Number.has_value(); }
};

struct MultiRows {
    std::array<MultiRow, kMultiRows> Rows;
    MultiRows();
};

enum class MultiSaveCheck { Ok, StartCardsOutOfOrder, NoName, TooFewStrategies, NoStartingStrategy };

// The message of a failed check ("" for Ok).
std::string_view MultiSaveMessage(MultiSaveCheck check);

// The checks of a save, in order: start cards, name, two strategies, row 0.
MultiSaveCheck CheckMultiSave(const MultiRows& rows, std::string_view name);

// Writes the rows into the record: row 0 at position 0 with start card 1, then each further row
// that holds a strategy in row order, then the closing 9999. With six rows the mark goes after
// the sixth, which the engine still reads. Sets the flag and the name; the rest of the record is
// left as it is. Call only after CheckMultiSave gave Ok.
void WriteMultiDepth(const MultiRows& rows, std::string_view name, PlayStrategyRecord& record);

// The rows of a saved multi-depth record (numbers and start cards; names are the caller's), with
// start cards brought into the boxes' range.
MultiRows ReadMultiDepthRows(const PlayStrategyRecord& record);

// Why a strategy cannot take a row: the generator's strategies (negative numbers) cannot be
// loaded as members. Empty when it can.
std::string_view MultiRowRefusal(int number);

// The number a new multi-depth strategy takes: above the last one handed out (at least 25001),
// skipping numbers whose file exists and the included strategies, wrapping round once to 25001.
// Nothing when every number is taken.
std::optional<int> NextMultiStrategyNumber(int last, const std::function<bool(int)>& fileExists);

// Writes the record as record 1 of "USP" + n + ".dat" in the data folder, creating the file.
bool WriteMultiStrategyFile(const std::filesystem::path& dataFolder, int number,
                            const PlayStrategyRecord& record, std::string& error);

}  // namespace ovanta
