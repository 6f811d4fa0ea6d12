#include "shell/PlayerStart.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "base/FileLookup.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "engine/CasinoRules.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerRecordCheck.h"
#include "engine/SeatDefaults.h"
#include "engine/SessionStart.h"
#include "engine/TableSettings.h"
#include "engine/TournamentOwnOptions.h"
#include "game/Game.h"
#include "layout/LayoutScale.h"
#include "round/HandMoney.h"
#include "round/HandSlots.h"
#include "shell/NewPlayer.h"
#include "shell/SizeMenu.h"

namespace ovanta {

namespace {

constexpr std::int16_t kTournamentOff = 2;
constexpr std::int16_t kNoCasinoRecord = -1;
// SettledBankrollKept: written by the table's close, then taken by a start.
constexpr std::int16_t kKeptAtClose = -1;
constexpr std::int16_t kKeptTaken = 1;

PlayerStartResult Failed(std::string message) {
    return {PlayerStartOutcome::Failed, std::move(message)};
}

std::int32_t WholeMoney(Money amount) {
    return ClampTo32(amount.RoundedWhole());
}

// The money a session opens with: the starting money, or, when the Log the money would be resumed
// from was found damaged (a new one started or none used), the money the player last left with.
Money OpeningMoney(const PlayerRecord& player, bool logLost) {
    return logLost && player.SettledBankrollKept != 0 ? player.SettledBankroll : player.StartingMoney;
}

// SettledLogRow's values beside a row's IDNL.
constexpr std::int32_t kNoOwnRow = 0;
constexpr std::int32_t kRowUnknown = -1;

// The IDNL of the player's last own-money row, as SettledLogRow keeps it.
std::int32_t LastOwnMoneyRow(PlayerStartLog& log, std::int16_t user) {
    std::optional<LogRow> row;
    if (!log.IsOpen() || !log.LastRowOfUser(user, PlayerStartLog::RowKind::OwnMoney, row)) return kRowUnknown;
    if (!row) return kNoOwnRow;
    return NarrowTo32(row->IDNL).value_or(kRowUnknown);
}

// The money kept at the close belongs to the Log as it is now: the player's last own-money row
// (none: kNoOwnRow) is still the one it was kept after. Log Maintenance deletes rows and starts the
// money afresh without writing one, so the Log's last money may be older than the money kept.
bool SettledAfter(const PlayerRecord& player, std::int32_t lastRow) {
    return player.SettledBankrollKept == kKeptAtClose && player.SettledLogRow != kRowUnknown &&
           player.SettledLogRow == lastRow;
}

}  // namespace

PlayerFileStatus KeepSettledBankroll(Game& game, PlayerFile& players, PlayerStartLog& log) {
    PlayerRecord& p = game.Player();
    const TableModel& t = game.Table;
    if (game.PlayerNumber() < PlayerFile::kFirstPlayer || !t.GameStarted) return {};
    // The deal counted the round under way: cut short, it folds the money left with, so that every
    // counted round has its bankroll in the session figures.
    if (t.HandInProgress)
        FoldRoundEndBankroll(p, DoubledMoney(UserMoney(t)) - DoubledMoney(t.MarkersOutstanding));
    if (p.TournamentMode == kTournamentOff)
        KeepOwnBankroll(p, UserMoney(t), log, static_cast<std::int16_t>(game.PlayerNumber()));
    return SavePlayer(players, p, game.PlayerNumber());
}

void KeepOwnBankroll(PlayerRecord& player, Money own, PlayerStartLog& log, std::int16_t user) {
    player.SettledBankroll = own;
    player.SettledBankrollKept = kKeptAtClose;
    player.SettledLogRow = LastOwnMoneyRow(log, user);
}

std::optional<Money> OwnBankrollFromLog(const PlayerRecord& player, PlayerStartLog& log, std::int16_t user) {
    std::optional<LogRow> row;
    if (!log.IsOpen() || !log.LastRowOfUser(user, PlayerStartLog::RowKind::OwnMoney, row) || !row)
        return std::nullopt;
    // A restart in the tournament marks the money taken; the row alone tells whether it still holds.
    const std::optional<std::int32_t> idnl = NarrowTo32(row->IDNL);
    if (player.SettledBankrollKept != 0 && idnl && player.SettledLogRow == *idnl)
        return player.SettledBankroll;
    return FromDoubledMoney(row->currentmoney);
}

namespace {

// The row that opens a session when the log has nothing to resume from.
bool WriteOpeningRow(PlayerStartState& state, PlayerStartServices& services, std::int16_t user,
                     std::optional<LogRow>& current, bool logLost) {
    const PlayerRecord& player = state.Player;
    const Money opening = OpeningMoney(player, logLost);
    LogRow row;
    row.currentmoney = DoubledMoney(opening);
    row.logsidebet = 'N';
    row.logdd = 'N';
    row.logsplit = 'N';
    row.logins = 'N';
    row.logbj = 'N';
    row.LogDate = LogTimestamp{services.Today.year, services.Today.month, services.Today.day, 0, 0, 0};
    row.loguser = user;
    row.trip = player.TripNumber;
    row.logsession = player.SessionCounter;
    if (!services.Log.AppendRow(row, &row.IDNL)) return false;
    current = row;
    state.Bankroll = opening;
    state.SessionStartMoney = WholeMoney(player.StartingMoney);
    return true;
}

// The Log holds no money of a player whose record says they left a session with money: a Log lost
// or replaced (a missing file is made new without a word), told as a damaged one is.
std::string LostLogNote(const PlayerRecord& player) {
    const std::string name = player.PlayerName.Trimmed();
    return "The Log holds no hand of " + name + ", who left the last session with " +
           FormatNumber(player.SettledBankroll, "$##,##0") +
           ": it was lost or replaced. The session opens with that money, not with the starting money.";
}

// The money of the player's last own rows; the row the money came from goes to `current`. A Log
// found lost from the record sets `lostNote`.
bool ResumeFromLog(PlayerStartMode mode, PlayerStartState& state, PlayerStartServices& services,
                   std::int16_t user, std::optional<LogRow>& current, bool logLost, std::string& lostNote) {
    PlayerStartLog& log = services.Log;
    PlayerRecord& player = state.Player;
    const auto opening = [&] {
        // A reset or a new session opens with the starting money, as it always does.
        if (mode != PlayerStartMode::Play) return WriteOpeningRow(state, services, user, current, false);
        // The player left with no row of their own in the Log (Log Maintenance deleted them all):
        // nothing was lost.
        const bool keptWithoutRows = SettledAfter(player, kNoOwnRow);
        if (!logLost && !keptWithoutRows && player.SettledBankrollKept != 0) lostNote = LostLogNote(player);
        return WriteOpeningRow(state, services, user, current,
                               logLost || keptWithoutRows || !lostNote.empty());
    };
    bool any = false;
    if (!log.HasRows(any)) return false;
    if (mode != PlayerStartMode::Play || !any) return opening();

    // The player's own last row numbers the session, whoever else wrote after it.
    std::optional<LogRow> last;
    if (!log.LastRowOfUser(user, PlayerStartLog::RowKind::AnyRow, last)) return false;
    if (last) player.SessionCounter = last->logsession;

    if (player.TournamentMode == kTournamentOff) {
        std::optional<LogRow> hand;
        // A tournament's hands played with its chips are not the player's money.
        if (!log.LastRowOfUser(user, PlayerStartLog::RowKind::OwnMoney, hand)) return false;
        if (!hand) return opening();
        // The Log keeps half dollars: the money kept at the close after this row is exact.
        state.Bankroll = SettledAfter(player, NarrowTo32(hand->IDNL).value_or(kRowUnknown))
                             ? player.SettledBankroll
                             : FromDoubledMoney(hand->currentmoney);
        current = hand;
        return true;
    }

    for (std::size_t seat = 0; seat < state.SeatBankrolls.size(); ++seat)
        if (player.SeatEnabled[seat] != 0)
            state.SeatBankrolls[seat] = Money::FromWhole(player.TournamentSettings.BuyIn);
    std::optional<LogRow> checkpoint;
    if (!log.LastRowOfUser(user, PlayerStartLog::RowKind::CheckpointOrTournament, checkpoint)) return false;
    current = checkpoint;
    if (checkpoint && checkpoint->logbj == 'X') {
        for (std::size_t seat = 0; seat < state.SeatBankrolls.size(); ++seat)
            state.SeatBankrolls[seat] = FromDoubledMoney(checkpoint->logseatsmoney[seat]);
        state.Bankroll = state.SeatBankrolls[3];
    }
    return true;
}

void ReadPlayersCasino(PlayerStartState& state) {
    CasinoState& casino = state.Casino;
    const PlayerRecord& player = state.Player;
    casino.CasinoFileName = player.CasinoBaseChoice != 0 ? kCasinoFileAlternate : kCasinoFileDefault;
    casino.CasinoName = player.OnlineLogin.LastCasino.Trimmed();
    if (player.CasinoNumber == kNoCasinoRecord) return;
    RecordFile file;
    if (!OpenCasinoFile(file, state.DataFolder, casino)) return;
    if (ReadCasino(casino, file, player.CasinoNumber) == CasinoReadStatus::Read)
        casino.CasinoName = casino.CasinoBuffer.CasinoTitle.Trimmed();
}

}  // namespace

void ApplySizeClass(PlayerStartState& state) {
    PlayerRecord& player = state.Player;
    if (player.SizeClass == 0 && GetOption(player, Opt::UltraReal)) player.SizeClass = 1;
    const int maxClass = std::clamp(state.MaxSizeClass, 0, kSizeClassCount - 1);
    // A damaged class is fitted too: it indexes the scale tables.
    player.SizeClass = static_cast<std::int16_t>(std::clamp<int>(player.SizeClass, 0, maxClass));
}

PlayerFileStatus PreparePlayerFiles(PlayerStartState& state, PlayerStartServices& services) {
    if (services.ReloadStrategy) services.ReloadStrategy();
    if (state.Player.SeatPlayers.Play[0] == 0) SetSeatDefaults(state.Player);
    return CompanionFiles::PrepareDrillStats(state.DataFolder, state.PlayerNumber);
}

PlayerStartResult StartPlayer(PlayerStartMode mode, PlayerStartState& state, PlayerStartServices& services) {
    PlayerFile& players = services.Players;
    state.PlayerNumber = 1;
    if (!players.IsOpen()) {
        const PlayerFileStatus opened =
            players.Open(ResolveFileNoCase(state.DataFolder, PlayerFile::kFileName));
        if (!opened.Ok) return Failed(opened.Message);
    }
    const std::optional<int> found = players.FindPlayer(state.ChosenName);
    if (!found) {
        state.PlayerNumber = -1;
        return {PlayerStartOutcome::NoPlayer, kNoPlayerMessage};
    }
    state.PlayerNumber = *found;
    PlayerRecord& player = state.Player;
    if (const PlayerFileStatus read = players.ReadPlayer(state.PlayerNumber, player); !read.Ok)
        return Failed(read.Message);
    // Unreadable bonuses leave the player without custom bonuses rather than without a table.
    const PlayerFileStatus bonuses =
        CompanionFiles::ReadBonuses(state.DataFolder, state.PlayerNumber, state.Bonuses);
    // Strategy 4 was retired; 6 took its place.
    if (player.PlayStrategyNumber == 4) player.PlayStrategyNumber = 6;

    const std::int32_t session = player.SessionCounter;
    // Every file found damaged (and mended) on the way is told, each naming the copy kept of it.
    std::string notes;
    const auto note = [&notes](const std::string& text) {
        if (!text.empty()) notes += (notes.empty() ? "" : "\n\n") + text;
    };
    if (mode == PlayerStartMode::Reset) {
        const PlayerFileStatus reset = ResetPlayerDefaults(state, services, player.PlayerName.Trimmed());
        if (!reset.Ok) return Failed(reset.Message);
        note(reset.Message);
    }
    // Refused before anything is written back or sized from it (a reset has mended it by now);
    // User Setup stays up for another choice.
    if (std::string refusal = CheckPlayerRecordRanges(player); !refusal.empty()) {
        player = PlayerRecord{};
        state.PlayerNumber = -1;
        if (const std::filesystem::path copy = players.KeepDamagedCopyOnce(); !copy.empty())
            refusal += " The player file as it is now is kept as " + copy.filename().string() + ".";
        return Failed(std::move(refusal));
    }
    if (mode == PlayerStartMode::Reset || mode == PlayerStartMode::AfterCasino) {
        if (GetOption(player, Opt::AutoDeleteLogs)) {
            const std::string oldLog =
                "L" + std::to_string(session) + "." + std::to_string(state.PlayerNumber + 100);
            std::error_code ignored;
            std::filesystem::remove(ResolveFileNoCase(state.DataFolder, oldLog), ignored);
        }
        if (GetOption(player, Opt::LogAllHands)) player.SessionCounter = ClampTo32(std::int64_t{session} + 1);
        // A tournament left for User Setup ends here. A reset record keeps its defaults; after a
        // casino its rules stand and only the player's own table habits come back.
        PlayerFileStatus saved;
        const PlayerFileStatus ended = EndTournamentMode(
            player, state.DataFolder, state.PlayerNumber,
            mode == PlayerStartMode::Reset ? OwnOptionsBack::None : OwnOptionsBack::TableHabits, [&] {
                saved = SavePlayer(players, player, state.PlayerNumber);
                return saved.Ok;
            });
        if (!saved.Ok) return Failed(saved.Message);
        note(ended.Message);
    } else if (player.TournamentMode == kTournamentOff) {
        // A program ended between a tournament's end and the release of its holding: the record
        // has what the end gave it already.
        note(EndTournamentMode(player, state.DataFolder, state.PlayerNumber, OwnOptionsBack::None, {})
                 .Message);
    }
    state.Bankroll = player.StartingMoney;
    state.SessionStartMoney = WholeMoney(player.StartingMoney);
    if (player.SeatPlayers.Name[0].IsBlank()) player.SeatPlayers.Name[0].Assign("Player 1");

    PlayerStartLog& log = services.Log;
    std::string logNote;
    bool logLost = false;
    if (!log.IsOpen() && !log.Open(state.DataFolder)) {
        logLost = true;
        const std::string error = "The log data base could not be opened: " + log.LastError();
        const LogDamageChoice choice =
            services.AskAboutDamagedLog ? services.AskAboutDamagedLog(error) : LogDamageChoice::BackToSetup;
        if (choice == LogDamageChoice::BackToSetup) return Failed(error);
        if (choice == LogDamageChoice::PlayWithoutLog) {
            log.PlayWithoutLog();
        } else {
            std::string keptAs;
            if (!log.StartNew(state.DataFolder, keptAs))
                return Failed("A new log data base could not be started: " + log.LastError());
            if (!keptAs.empty())
                logNote = "The damaged log data base is kept as " + keptAs + "; a new log was started.";
        }
    }
    if (player.TripNumber == 0) {
        std::int32_t trip = 0;
        // The trip goes to disk with the record, so that the next start does not make another.
        if (log.AddTrip(trip, "Trip1")) {
            player.TripNumber = trip;
            SavePlayer(players, player, state.PlayerNumber);
        }
    }

    const auto user = static_cast<std::int16_t>(state.PlayerNumber);
    std::optional<LogRow> current;
    if (GetOption(player, Opt::LogAllHands)) {
        if (!ResumeFromLog(mode, state, services, user, current, logLost, logNote))
            return Failed("The log data base could not be read: " + log.LastError());
    } else if (!log.LastRowOfUser(user, PlayerStartLog::RowKind::AnyRow, current)) {
        return Failed("The log data base could not be read: " + log.LastError());
    }
    state.MarkersOutstanding = current ? FromDoubledMoney(current->logmarkers) : Money();
    // Play may log on from here without a close that keeps the money again (a kill).
    if (player.SettledBankrollKept == kKeptAtClose) player.SettledBankrollKept = kKeptTaken;

    players.ReadHeader(state.NamesHeader);  // a damaged header is replaced by a sound one
    state.NamesHeader.LastPlayerName = player.PlayerName;
    ApplyTableSettings(player, state.Run);
    if (const PlayerFileStatus header = players.WriteHeader(state.NamesHeader); !header.Ok)
        return Failed(header.Message);

    PlayerFileStatus errorTables;
    if (player.ErrorTablesSetting > 0)
        errorTables =
            CompanionFiles::ReadErrorTables(state.DataFolder, state.PlayerNumber, state.ErrorTables);
    ApplySizeClass(state);
    SwitchOnSmallScreenOption(player, state.ScreenWidth);
    if (!GetOption(player, Opt::MultipleAction1To3Bets) && !GetOption(player, Opt::MultipleAction1Or2Bets) &&
        !GetOption(player, Opt::MultipleAction2Or3Bets))
        SetOption(player, Opt::MultipleAction2Or3Bets, true);

    if (player.NewPlayerFlags.At(1) == 'Y') return {PlayerStartOutcome::TableFormatPage, notes};
    if (player.NewPlayerFlags.At(0) == 'Y') return {PlayerStartOutcome::CasinoPage, notes};

    ReadPlayersCasino(state);
    note(PreparePlayerFiles(state, services).Message);
    // Told also when the start went on (an empty file kept aside and started again).
    note(bonuses.Message);
    note(errorTables.Message);
    note(logNote);
    if (!notes.empty()) return {PlayerStartOutcome::Ready, notes};
    return {};
}

}  // namespace ovanta
