#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/DamagedFile.h"
#include "base/OwnFileNames.h"
#include "base/RecordFile.h"
#include "engine/NamesHeaderRecord.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The outcome of a player-file operation. Message is empty when all went well; otherwise it is a
// text for the user, also when Ok is true (the file was usable but something was skipped).
struct PlayerFileStatus {
    bool Ok = true;
    std::string Message;
};

struct PlayerListEntry {
    int PlayerNumber = 0;
    std::string Name;  // trimmed
};

// names.dat: record 1 is the NamesHeaderRecord (only its 252 bytes are ever written), records 2 and
// up one PlayerRecord each, numbered by their place in the file. A removed player keeps its
// record, so numbers never change. Only complete records are read; a damaged tail is left alone.
class PlayerFile {
  public:
    static constexpr const char* kFileName = OwnFiles::kPlayers;
    static constexpr std::size_t kRecordLength = PlayerRecord::kSize;
    static constexpr int kFirstPlayer = 2;
    static constexpr int kLastPlayer = 32767;  // player numbers are int16 elsewhere

    // Opens the file, creating it with a new header when it is missing or empty. A damaged file
    // (truncated, a first record that does not parse, an unreadable player name, no record of the
    // player the header names as started last, too large for its format) is first kept as
    // "names.dat.damaged-<date>-<time>" beside it, then still opens with the whole records it
    // holds (Ok, with a Message naming the copy and saying what will be ignored); a damaged first
    // record is then made new. A file that lost players (empty, missing or cut at a record's end
    // while their other files are there) is told too, and their numbers are taken by removed
    // records, so that a new player never gets their files and Log. Ok is false when the file
    // cannot be used at all or the copy cannot be made.
    PlayerFileStatus Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return m_players.IsOpen(); }
    const std::filesystem::path& Path() const { return m_players.Path(); }
    // What Open found damaged; empty for a sound file.
    const std::string& Warning() const { return m_warning; }
    // The copy Open kept of a damaged file; empty otherwise.
    const std::filesystem::path& DamagedCopy() const { return m_damagedCopy; }
    // Keeps a copy of the open file as found damaged later (a record out of range), once per
    // open; the copy's path, or empty when it could not be made.
    std::filesystem::path KeepDamagedCopyOnce();
    // The clock that stamps the damaged copies' names.
    void SetClock(const Clock& clock) { m_clock = &clock; }

    // The header as new-file values when record 1 is incomplete (Ok false, nothing written).
    PlayerFileStatus ReadHeader(NamesHeaderRecord& header);
    PlayerFileStatus WriteHeader(const NamesHeaderRecord& header);
    static NamesHeaderRecord NewHeader();

    // Players of records 2 and up that are not removed, in file order.
    PlayerFileStatus ListPlayers(std::vector<PlayerListEntry>& players);
    // The lowest-numbered player that is not removed whose trimmed name equals the trimmed name.
    std::optional<int> FindPlayer(std::string_view name);

    PlayerFileStatus ReadPlayer(int playerNumber, PlayerRecord& record);
    // Rewrites an existing player's record, or writes the next new one; never leaves a gap and
    // never touches the header. The online password is written as blanks.
    PlayerFileStatus WritePlayer(int playerNumber, const PlayerRecord& record);
    // Writes the record after the last one, past any incomplete record, and gives its number.
    PlayerFileStatus AppendPlayer(const PlayerRecord& record, int& playerNumber);
    // Blanks the name and marks the record removed; the record keeps its place.
    PlayerFileStatus RemovePlayer(int playerNumber);

    // The number a new player gets: one past every record, complete or not.
    int NextPlayerNumber() const;
    // The last complete player record's number (1 when there are no players).
    int LastCompletePlayer() const;

  private:
    PlayerFileStatus Fail(std::string message) const;
    bool HeaderParses();
    // The complete player records whose name cannot be read; lastPlayerFound is set when a record
    // is named lastPlayer (trimmed) or may have been (removed or unreadable).
    std::vector<int> UnreadablePlayers(const std::string& lastPlayer, bool& lastPlayerFound);

    RecordFile m_players;  // whole 8780-byte records
    RecordFile m_header;   // the 252 bytes of record 1
    std::string m_warning;
    std::filesystem::path m_damagedCopy;
    const Clock* m_clock = &SystemClock();
};

// Writes the whole record as player playerNumber and flushes it to disk.
PlayerFileStatus SavePlayer(PlayerFile& file, const PlayerRecord& record, int playerNumber);

}  // namespace ovanta
