#include "engine/PlayerFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "base/AsciiCase.h"
#include "base/FileLookup.h"
#include "engine/PlayerCompanionFiles.h"

namespace ovanta {

namespace {

constexpr std::size_t kRemovedOffset = 3244;  // PlayerRemoved, int16

// A record is taken as torn or damaged when a text field the player typed holds bytes no save of
// ours writes. These fields lie from the record's start to past its middle, so that a record cut
// off by an older version's save (its first 4096 bytes new, the rest something else) shows here.
// `mend` blanks each such field, so that the mended record is found sound on the next open.
bool TextFieldsParse(PlayerRecord& r, bool mend) {
    bool sound = true;
    const auto check = [&sound, mend](auto& text) {
        if (text.HoldsText()) return;
        sound = false;
        if (mend) text.Assign("");
    };
    check(r.PlayerName);
    check(r.OnlineLogin.User);
    for (auto& name : r.SeatPlayers.Name)
        check(name);
    for (auto& nickname : r.Nicknames)
        check(nickname);
    return sound;
}

// The length of a names.dat too large for its format up to its last record, within the usable
// player numbers, that holds a player or a removed one (whose number stays taken). Only the name
// and the removed flag of each record are read, never the file whole.
std::uint64_t HeldLength(const std::filesystem::path& path) {
    constexpr std::size_t kNameOffset = 0;  // PlayerName, 30 bytes
    std::uint64_t held = NamesHeaderRecord::kSize;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return held;
    for (int n = PlayerFile::kLastPlayer; n >= PlayerFile::kFirstPlayer; --n) {
        const auto at = static_cast<off_t>(static_cast<std::uint64_t>(n - 1) * PlayerFile::kRecordLength);
        std::array<std::uint8_t, 30> name{};
        std::array<std::uint8_t, 2> removed{};
        if (::pread(fd, name.data(), name.size(), at + kNameOffset) != static_cast<ssize_t>(name.size()) ||
            ::pread(fd, removed.data(), removed.size(), at + kRemovedOffset) != 2)
            continue;
        const bool named =
            std::any_of(name.begin(), name.end(), [](std::uint8_t c) { return c != 0 && c != ' '; });
        if (named || (removed[0] == 0xFF && removed[1] == 0xFF)) {
            held = static_cast<std::uint64_t>(n) * PlayerFile::kRecordLength;
            break;
        }
    }
    ::close(fd);
    return held;
}

// The highest player number the player's other files know of: each player made has its record in
// errs.dat and in bonuses.dat and its drill statistics file, all written before its names.dat record.
// The number two of the three reach counts, so that one damaged file alone says nothing.
int PlayerNumberOfCompanions(const std::filesystem::path& folder) {
    const auto records = [&folder](const char* name, std::uint64_t length) {
        std::error_code ec;
        const std::uint64_t size = std::filesystem::file_size(ResolveFileNoCase(folder, name), ec);
        return ec ? 0 : static_cast<int>(std::min<std::uint64_t>(size / length, PlayerFile::kLastPlayer));
    };
    std::array<int, 3> known{records(CompanionFiles::kErrorTables, ErrorTablesRecord::kSize),
                             records(CompanionFiles::kBonuses, BonusRecord::kSize), 0};
    std::error_code ec;
    const std::string_view prefix = OwnFiles::kDrillStatsPrefix;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 5 ||
            !EqualsNoCaseAscii(std::string_view(name).substr(0, prefix.size()), prefix))
            continue;
        int number = 0;
        const char* digits = name.data() + prefix.size();
        const auto [end_, error] = std::from_chars(digits, name.data() + name.size(), number);
        if (error == std::errc() && end_ == name.data() + name.size())
            known[2] = std::max(known[2], std::min(number - 100, static_cast<int>(PlayerFile::kLastPlayer)));
    }
    std::sort(known.begin(), known.end());
    return known[1];
}

// A player the damage took from the list: its number (0 when unknown) and its name (empty when
// unknown).
struct LostPlayer {
    int Number = 0;
    std::string Name;
};

std::string ReadableName(const PlayerRecord& record) {
    return record.PlayerName.HoldsText() ? record.PlayerName.Trimmed() : std::string();
}

// The player started last, named by the header but found in no record, is one of the lost: the
// one of that name, the one lost player without a name, or one more known by name alone.
void NameThePlayerStartedLast(std::vector<LostPlayer>& lost, const std::string& name) {
    if (std::any_of(lost.begin(), lost.end(), [&name](const LostPlayer& l) { return l.Name == name; }))
        return;
    const auto unnamed = [](const LostPlayer& l) { return l.Name.empty(); };
    if (std::count_if(lost.begin(), lost.end(), unnamed) == 1) {
        std::find_if(lost.begin(), lost.end(), unnamed)->Name = name;
        return;
    }
    if (std::none_of(lost.begin(), lost.end(), unnamed)) lost.push_back({0, name});
}

std::string JoinedList(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// One sentence naming every lost player once, by name and number where known, runs of unnamed
// numbers as "players 5 to 9"; then whether their numbers stay taken and what is left.
std::string LostPlayersText(std::vector<LostPlayer> lost, int nextNumber, bool othersKept,
                            const std::string& lastPlayer) {
    if (lost.empty())
        return othersKept ? "The players that could be read are kept."
                          : "No player could be read from it, so the player list is empty.";
    std::sort(lost.begin(), lost.end(), [](const LostPlayer& a, const LostPlayer& b) {
        return (a.Number == 0) != (b.Number == 0) ? b.Number == 0 : a.Number < b.Number;
    });
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < lost.size(); ++i) {
        const LostPlayer& l = lost[i];
        if (l.Number == 0) {
            parts.push_back(l.Name);
        } else if (!l.Name.empty()) {
            parts.push_back(l.Name + " (player " + std::to_string(l.Number) + ")");
        } else {
            std::size_t last = i;
            while (last + 1 < lost.size() && lost[last + 1].Name.empty() &&
                   lost[last + 1].Number == lost[last].Number + 1)
                ++last;
            const std::string first = std::to_string(l.Number);
            const std::string end = std::to_string(lost[last].Number);
            parts.push_back(last == i       ? "player " + first
                            : last == i + 1 ? "players " + first + " and " + end
                                            : "players " + first + " to " + end);
            i = last;
        }
    }
    std::string text = JoinedList(parts);
    // A sentence opening with a number's word; a name stays as the player typed it.
    if (lost.front().Name.empty()) text[0] = 'P';
    const bool one = lost.size() == 1;
    text += " can no longer be chosen";
    const bool nameUntold =
        !lastPlayer.empty() &&
        std::none_of(lost.begin(), lost.end(), [&](const LostPlayer& l) { return l.Name == lastPlayer; });
    if (nameUntold) text += " (" + lastPlayer + ", the player started last, is one of them)";
    if (!othersKept) text += ", so no player is left to choose";
    // Every numbered one has a record again, removed, below the next new number.
    const bool numbered =
        std::any_of(lost.begin(), lost.end(), [](const LostPlayer& l) { return l.Number > 0; });
    const bool taken = numbered && std::all_of(lost.begin(), lost.end(), [nextNumber](const LostPlayer& l) {
                           return l.Number == 0 || l.Number < nextNumber;
                       });
    if (taken)
        text +=
            one ? "; the number stays taken, so that a new player does not get their statistics and Log."
                : "; their numbers stay taken, so that a new player does not get their statistics and Log.";
    else
        text += ".";
    if (othersKept) text += " The other players are kept.";
    return text;
}

}  // namespace

PlayerFileStatus PlayerFile::Fail(std::string message) const {
    return PlayerFileStatus{false, std::move(message)};
}

NamesHeaderRecord PlayerFile::NewHeader() {
    NamesHeaderRecord header;
    header.LastPlayerName.Assign("");
    header.Reserved30.bytes.fill(' ');
    // 300 as a little-endian int16, as a new file always had it.
    header.Reserved150.bytes = {0x2C, 0x01};
    return header;
}

PlayerFileStatus PlayerFile::Open(const std::filesystem::path& path) {
    Close();
    const std::string name = path.filename().string();
    std::string damage;
    const auto add = [&damage](const std::string& what) { damage += (damage.empty() ? "" : "; ") + what; };
    std::filesystem::path copy;
    const FileDamage size = SizeDamage(path, 0, static_cast<std::uint64_t>(kLastPlayer) * kRecordLength);
    if (size.What == FileDamage::Kind::Folder)
        return Fail(KeepDamagedFile(path, "The player file " + name, size, ""));
    if (size.What == FileDamage::Kind::TooLarge) {
        // Never read or copied whole: kept aside as it is, and its records that hold players go on
        // in a new file.
        std::string error;
        copy = KeepHeadOfTooLargeFile(path, HeldLength(path), m_clock->WallNow(), error);
        if (copy.empty())
            return Fail("The player file " + name + " is damaged (" + size.Text +
                        ") and it could not be kept aside (" + error + "); nothing was changed.");
        add(size.Text);
    }
    // A new file is made whole with its header, so that a kill leaves no file or this one.
    bool created = false;
    if (std::error_code ec; !std::filesystem::exists(path, ec)) {
        created = true;
        std::string error;
        if (!RecordFile::ReplaceWhole(path, EncodeRecord(NewHeader()), error))
            return Fail("The player file " + name + " could not be written (" + error + ").");
    }
    if (!m_players.Open(path, kRecordLength, RecordFile::OpenMode::ExistingOnly))
        return Fail("The player file " + name + " could not be opened (" + m_players.LastError() + ").");
    if (!m_header.Open(path, NamesHeaderRecord::kSize, RecordFile::OpenMode::ExistingOnly)) {
        const std::string error = m_header.LastError();
        Close();
        return Fail("The player file " + name + " could not be opened (" + error + ").");
    }

    const std::uint64_t length = m_players.ByteLength();
    // Players whose other files are there but whose records are not: the file lost them (emptied, or
    // cut at a record's end). Their numbers stay taken, so that a new player never gets their
    // statistics, errors and Log.
    const int lastKnown = PlayerNumberOfCompanions(path.parent_path());
    const int firstLost = NextPlayerNumber();
    const int lostByCompanions = std::max(0, lastKnown - firstLost + 1);
    if (length == 0 && damage.empty() && lostByCompanions == 0) {
        // Missing or empty with no player's files about: nothing to lose, so the file starts with
        // its header.
        const auto bytes = EncodeRecord(NewHeader());
        if (!m_header.Write(1, bytes)) {
            const std::string error = m_header.LastError();
            Close();
            return Fail("The player file " + name + " could not be written (" + error + ").");
        }
        return {};
    }
    const bool headerShort = length < NamesHeaderRecord::kSize;
    const bool headerDamaged = headerShort || !HeaderParses();
    // A new file holds only the header; any other length not of whole records is a torn append.
    const bool tailIncomplete =
        !headerShort && length != NamesHeaderRecord::kSize && length % kRecordLength != 0;
    NamesHeaderRecord header;
    if (!headerDamaged) ReadHeader(header);
    const std::string lastPlayer = headerDamaged ? std::string() : header.LastPlayerName.Trimmed();
    bool lastPlayerFound = lastPlayer.empty();
    const std::vector<int> unreadable = UnreadablePlayers(lastPlayer, lastPlayerFound);
    // Every player the damage takes from the list, each named once, by number and by name where
    // either is known.
    std::vector<LostPlayer> lost;
    for (const int n : unreadable) {
        PlayerRecord record;
        ReadPlayer(n, record);
        lost.push_back({n, ReadableName(record)});
    }
    if (tailIncomplete && length > kRecordLength) {
        // The torn record's name may lie in the part that is there; a removed one lost nobody.
        const int torn = LastCompletePlayer() + 1;
        std::vector<std::uint8_t> bytes(kRecordLength);
        const std::size_t held = m_players.ReadAvailable(torn, bytes);
        const PlayerRecord record = DecodeRecord<PlayerRecord>(bytes);
        const bool removed = held >= kRemovedOffset + 2 && record.PlayerRemoved == -1;
        if (!removed) lost.push_back({torn, held >= record.PlayerName.kSize ? ReadableName(record) : ""});
    }
    for (int n = firstLost; n <= lastKnown; ++n)
        lost.push_back({n, {}});
    if (!lastPlayerFound) NameThePlayerStartedLast(lost, lastPlayer);
    if (headerShort && length != 0) add("its first record is incomplete");
    if (!headerShort && headerDamaged) add("its first record cannot be read");
    if (tailIncomplete) add("its last record is incomplete");
    if (!unreadable.empty())
        add(unreadable.size() == 1 ? "a player's record cannot be read"
                                   : std::to_string(unreadable.size()) + " player records cannot be read");
    if (lostByCompanions > 0) {
        const std::string players = lostByCompanions == 1
                                        ? "a player whose other files are"
                                        : std::to_string(lostByCompanions) + " players whose other files are";
        if (created)
            add("it held " + players + " still there");
        else if (length == 0)
            add("it is empty, and it held " + players + " still there");
        else
            add(lostByCompanions == 1 ? "it lacks the record of " + players + " still there"
                                      : "it lacks the records of " + players + " still there");
    }
    // The player started last is written before the header names it, and a removed one keeps its
    // record: a name with no record is a file cut short at a record's end.
    if (std::any_of(lost.begin(), lost.end(), [](const LostPlayer& l) { return l.Number == 0; }))
        add("it lacks the record of the player started last");
    if (!damage.empty()) {
        // The file as found is kept before anything can write to it (one too large was kept whole);
        // one just made in place of a missing one holds nothing to keep.
        std::string error;
        if (copy.empty() && !created) copy = KeepDamagedCopy(path, m_clock->WallNow(), error);
        if (copy.empty() && !created) {
            Close();
            return Fail("The player file " + name + " is damaged (" + damage +
                        ") and a copy of it could not be kept (" + error + "); nothing was changed.");
        }
        // Mended, so that the next start does not find the same damage again.
        std::error_code ec;
        if (tailIncomplete)
            std::filesystem::resize_file(
                path, length < kRecordLength ? NamesHeaderRecord::kSize : length - length % kRecordLength,
                ec);
        // An unreadable record stays in its place, removed, its unreadable texts blanked.
        for (const int n : unreadable) {
            PlayerRecord record;
            if (!ReadPlayer(n, record).Ok) continue;
            TextFieldsParse(record, true);
            record.PlayerName.Assign("");
            record.PlayerRemoved = -1;
            WritePlayer(n, record);
        }
        if (!headerDamaged && !lastPlayerFound) {
            header.LastPlayerName.Assign("");
            if (!m_header.Write(1, EncodeRecord(header))) {
                const std::string writeError = m_header.LastError();
                Close();
                return Fail("The player file " + name + " could not be written (" + writeError + ").");
            }
        }
        if (headerDamaged && !m_header.Write(1, EncodeRecord(NewHeader()))) {
            const std::string writeError = m_header.LastError();
            Close();
            return Fail("The player file " + name + " could not be written (" + writeError + ").");
        }
        // The lost players' numbers are taken by removed records, in order, so that no gap is left.
        PlayerRecord taken;
        taken.PlayerName.Assign("");
        taken.PlayerRemoved = -1;
        for (int n = NextPlayerNumber(); n <= lastKnown; ++n)
            if (const PlayerFileStatus written = WritePlayer(n, taken); !written.Ok) {
                Close();
                return Fail(written.Message);
            }
        m_damagedCopy = copy;
        std::vector<PlayerListEntry> kept;
        ListPlayers(kept);
        m_warning =
            "The player file " + name + (created ? " is missing: " : " is damaged: ") + damage +
            (created ? ". A new one was made. "
                     : ". The file as it was is kept as " + copy.filename().string() + " beside it. ") +
            LostPlayersText(lost, NextPlayerNumber(), !kept.empty(), lastPlayerFound ? "" : lastPlayer);
    }
    return {true, m_warning};
}

void PlayerFile::Close() {
    m_players.Close();
    m_header.Close();
    m_warning.clear();
    m_damagedCopy.clear();
}

bool PlayerFile::HeaderParses() {
    std::array<std::uint8_t, NamesHeaderRecord::kSize> bytes{};
    if (!m_header.Read(1, bytes)) return false;
    const auto header = DecodeRecord<NamesHeaderRecord>(bytes);
    return header.LastPlayerName.HoldsText() && header.LastUserStrategyNumber >= 0 &&
           header.LastTestScriptNumber >= 0 && header.LastBetStrategyNumber >= 0 &&
           header.LastShuffleNumber >= 0 && header.LastMultiStrategyNumber >= 0;
}

std::filesystem::path PlayerFile::KeepDamagedCopyOnce() {
    if (m_damagedCopy.empty() && IsOpen()) {
        std::string error;
        m_damagedCopy = KeepDamagedCopy(Path(), m_clock->WallNow(), error);
    }
    return m_damagedCopy;
}

std::vector<int> PlayerFile::UnreadablePlayers(const std::string& lastPlayer, bool& lastPlayerFound) {
    std::vector<int> numbers;
    const int last = LastCompletePlayer();
    PlayerRecord record;
    for (int n = kFirstPlayer; n <= last; ++n) {
        const bool readable = ReadPlayer(n, record).Ok && TextFieldsParse(record, false);
        if (!readable) numbers.push_back(n);
        // A removed or unreadable record may be the one the header names.
        if (!readable || record.PlayerRemoved == -1 || record.PlayerName.Trimmed() == lastPlayer)
            lastPlayerFound = true;
    }
    return numbers;
}

int PlayerFile::LastCompletePlayer() const {
    const std::uint64_t records = m_players.ByteLength() / kRecordLength;
    return static_cast<int>(std::clamp<std::uint64_t>(records, 1, kLastPlayer));
}

int PlayerFile::NextPlayerNumber() const {
    const std::uint64_t length = m_players.ByteLength();
    // Round up so that an incomplete last record is never written over.
    const std::uint64_t slots = (length + kRecordLength - 1) / kRecordLength;
    return static_cast<int>(std::clamp<std::uint64_t>(slots + 1, kFirstPlayer, kLastPlayer + 1));
}

PlayerFileStatus PlayerFile::ReadHeader(NamesHeaderRecord& header) {
    header = NewHeader();
    if (!IsOpen()) return Fail("The player file is not open.");
    if (m_header.ByteLength() < NamesHeaderRecord::kSize)
        return Fail("The player file's first record is incomplete.");
    std::array<std::uint8_t, NamesHeaderRecord::kSize> bytes{};
    if (!m_header.Read(1, bytes))
        return Fail("The player file could not be read (" + m_header.LastError() + ").");
    header = DecodeRecord<NamesHeaderRecord>(bytes);
    return {};
}

PlayerFileStatus PlayerFile::WriteHeader(const NamesHeaderRecord& header) {
    if (!IsOpen()) return Fail("The player file is not open.");
    const auto bytes = EncodeRecord(header);
    if (!m_header.Write(1, bytes))
        return Fail("The player file could not be written (" + m_header.LastError() + ").");
    return {};
}

PlayerFileStatus PlayerFile::ReadPlayer(int playerNumber, PlayerRecord& record) {
    record = PlayerRecord{};
    if (!IsOpen()) return Fail("The player file is not open.");
    if (playerNumber < kFirstPlayer || playerNumber > LastCompletePlayer())
        return Fail("Player " + std::to_string(playerNumber) + " is not in the player file.");
    std::vector<std::uint8_t> bytes(kRecordLength);
    if (!m_players.Read(playerNumber, bytes))
        return Fail("The player file could not be read (" + m_players.LastError() + ").");
    record = DecodeRecord<PlayerRecord>(bytes);
    return {};
}

PlayerFileStatus PlayerFile::WritePlayer(int playerNumber, const PlayerRecord& record) {
    if (!IsOpen()) return Fail("The player file is not open.");
    if (playerNumber < kFirstPlayer || playerNumber > kLastPlayer)
        return Fail("Player number " + std::to_string(playerNumber) + " is outside the player file.");
    // Only existing players or the next new one: a gap or an incomplete record stays as it is.
    if (playerNumber > LastCompletePlayer() && playerNumber != NextPlayerNumber())
        return Fail("Player " + std::to_string(playerNumber) + " is not in the player file.");

    // The password of the online service lives in memory only.
    PlayerRecord onDisk = record;
    onDisk.OnlineLogin.Password.Assign("");
    const auto bytes = EncodeRecord(onDisk);
    if (!m_players.Write(playerNumber, bytes))
        return Fail("The player file could not be written (" + m_players.LastError() + ").");
    return {};
}

PlayerFileStatus PlayerFile::AppendPlayer(const PlayerRecord& record, int& playerNumber) {
    playerNumber = 0;
    if (!IsOpen()) return Fail("The player file is not open.");
    const int next = NextPlayerNumber();
    if (next > kLastPlayer) return Fail("The player file is full: no more players can be added.");
    PlayerFileStatus status = WritePlayer(next, record);
    if (status.Ok) playerNumber = next;
    return status;
}

PlayerFileStatus PlayerFile::RemovePlayer(int playerNumber) {
    PlayerRecord record;
    PlayerFileStatus status = ReadPlayer(playerNumber, record);
    if (!status.Ok) return status;
    record.PlayerName.Assign("");
    record.PlayerRemoved = -1;
    return WritePlayer(playerNumber, record);
}

PlayerFileStatus PlayerFile::ListPlayers(std::vector<PlayerListEntry>& players) {
    players.clear();
    if (!IsOpen()) return Fail("The player file is not open.");
    const int last = LastCompletePlayer();
    PlayerRecord record;
    for (int n = kFirstPlayer; n <= last; ++n) {
        PlayerFileStatus status = ReadPlayer(n, record);
        if (!status.Ok) return status;
        // An unreadable name belongs to a damaged record; it cannot be chosen anyway.
        // An all-zero record (a gap, or one never written) is no player.
        if (record.PlayerRemoved != -1 && record.PlayerName.HoldsText() &&
            !record.PlayerName.Trimmed().empty())
            players.push_back({n, record.PlayerName.Trimmed()});
    }
    // The damage found at the open is told by the open, once.
    return {};
}

std::optional<int> PlayerFile::FindPlayer(std::string_view name) {
    // Compare as stored: Windows-1252, cut to the field's width, trimmed.
    FixedText<30> key;
    key.Assign(name);
    const std::string wanted = key.Trimmed();
    if (wanted.empty() || !IsOpen()) return std::nullopt;
    const int last = LastCompletePlayer();
    PlayerRecord record;
    for (int n = kFirstPlayer; n <= last; ++n) {
        if (!ReadPlayer(n, record).Ok) return std::nullopt;
        if (record.PlayerRemoved != -1 && record.PlayerName.Trimmed() == wanted) return n;
    }
    return std::nullopt;
}

PlayerFileStatus SavePlayer(PlayerFile& file, const PlayerRecord& record, int playerNumber) {
    return file.WritePlayer(playerNumber, record);
}

}  // namespace ovanta
