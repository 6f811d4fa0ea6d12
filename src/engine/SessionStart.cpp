/*
 * Opens a session: builds its checkpoint row, appends it to the log and prepares the figures
 * gathered during play. The row builders only fill and return a row; StartSessionLog alone touches
 * the store and advances the session counter. FoldRoundEndBankroll then updates the bankroll
 * figures round by round, relying on the values the reset left.
 */
#include "engine/SessionStart.h"

#include "base/Rounding.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr std::int16_t kTournamentOff = 2;
// Stands for "none yet" in the low bet and bankroll low figures.
constexpr std::int64_t kNoneYet = 99999999;

}  // namespace

LogRow SessionCheckpointRow(const PlayerRecord& record, std::int16_t playerNumber, std::int32_t session,
                            const LogTimestamp& today, std::optional<Money> opening) {
    LogRow row;
    // A kept bankroll opens the session with the money the table holds, not the starting money:
    // the session's result is reckoned from this row.
    const Money start = record.TournamentMode != kTournamentOff
                            ? Money::FromWhole(record.TournamentSettings.BuyIn)
                            : opening.value_or(record.StartingMoney);
    row.currentmoney = DoubledMoney(start);
    row.logsidebet = 'N';
    row.logdd = 'N';
    row.logsplit = 'N';
    row.logins = 'N';
    row.logbj = 'C';
    row.logcasnam = record.CasinoNumber;
    row.loguser = playerNumber;
    row.logsession = session;
    row.LogDate = LogTimestamp{today.year, today.month, today.day, 0, 0, 0};
    row.trip = record.TripNumber;
    return row;
}

LogRow StartupCheckpointRow(const PlayerRecord& record, std::int16_t playerNumber, const LogTimestamp& now) {
    LogRow row;
    row.loguser = playerNumber;
    // Uses the counter as it stands, whereas StartSessionLog gives its row the counter plus one.
    row.logsession = record.SessionCounter;
    row.trip = record.TripNumber;
    row.LogDate = now;
    row.logcasnam = record.CasinoNumber;
    row.logbj = 'C';
    return row;
}

void ResetSessionExtremes(PlayerRecord& record) {
    auto& figures = record.SessionExtremes;
    figures.Rounds = 0;
    figures.BetSum = Money();
    figures.TopBet = Money();
    // The low figures start high so that the first ordinary amount replaces them; starting at 0
    // would hide every positive low.
    figures.LowBet = Money::FromWhole(kNoneYet);
    figures.BankrollHigh = Money();
    figures.BankrollLow = Money::FromWhole(kNoneYet);
    figures.BankrollSum = Money();
}

void FoldRoundEndBankroll(PlayerRecord::SessionExtremesGroup& figures, std::int64_t roundEndBankroll) {
    // Halves go to the even neighbour: 5 becomes 2 and 7 becomes 4.
    const Money b = Money::FromWhole(DivideRoundHalfEven(roundEndBankroll, 2));
    figures.BankrollSum += b;
    if (b > figures.BankrollHigh) figures.BankrollHigh = b;
    if (b < figures.BankrollLow) figures.BankrollLow = b;
}

SessionStartResult StartSessionLog(PlayerRecord& record, int playerNumber, const LogTimestamp& today,
                                   LogStore& log, std::optional<Money> opening) {
    SessionStartResult result;
    if (GetOption(record, Opt::LogAllHands)) {
        const std::optional<std::int16_t> user = NarrowTo16(playerNumber);
        // Widening to 64 bits before adding lets a full counter come back as no value instead of
        // overflowing.
        const std::optional<std::int32_t> session = NarrowTo32(std::int64_t{record.SessionCounter} + 1);
        if (!user || *user < 2) return {false, false, "No player is started: the session cannot be logged."};
        if (!session) return {false, false, "The session counter is full: the session cannot be logged."};
        // Deletion waits until both numbers have passed, so a start refused for either leaves the
        // old rows in place.
        if (GetOption(record, Opt::AutoDeleteLogs) && !log.DeleteUserRows(*user))
            return {false, false, log.LastError()};
        if (!log.AppendRow(SessionCheckpointRow(record, *user, *session, today, opening)))
            return {false, false, log.LastError()};
        // Counted only once the row is stored, so a failed append leaves the number free for the
        // next try.
        record.SessionCounter = *session;
        result.CheckpointWritten = true;
    }
    // Reached with logging off too, where the result stays Ok with no checkpoint written; the
    // failure returns above skip it.
    ResetSessionExtremes(record);
    return result;
}

}  // namespace ovanta
