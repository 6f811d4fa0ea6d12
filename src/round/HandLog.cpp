/*
 * Builds the Log row of a hand in steps that follow the round. A record is prepared at the deal
 * with the depth and the true count, then completed at settlement by StageHandLog, for which
 * HandLogStaged tells whether the result is final. RowBets and HandRow then turn the record into
 * one or more rows. The record carries the state between these steps; the table is only read, and
 * storing a row is left to the caller.
 */
#include "round/HandLog.h"

#include "base/Rounding.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// Clamping keeps an out-of-range number from wrapping in the byte: 300 becomes 255 where a bare
// cast would give 44.
std::uint8_t CharCode(int n) {
    return static_cast<std::uint8_t>(n < 0 ? 0 : (n > 255 ? 255 : n));
}

// Taking one off before the remainder keeps the thirteenth rank at 13 instead of 0: code 26 gives
// 13 and so 'T', code 14 gives 1 and so 'A'. The caller checks the range 1..52.
char CardLetter(std::int16_t code) {
    const int rank = (code - 1) % 13 + 1;
    if (rank == 1) return 'A';
    if (rank >= 10) return 'T';
    return static_cast<char>('0' + rank);
}

// Adds to the sum it is given, so the caller's bankroll stays in it. All six hands of the seat are
// walked to catch split hands; kinds 6 and 7, the tips, are left out.
void AddSeatMoney(const BetsTable& bets, int firstHand, bool withActionKinds, Money& sum) {
    static constexpr int kKinds[] = {9, 8, 5, 4, 3, 2, 1, 0};
    for (int hand = firstHand; hand < firstHand + 6; ++hand) {
        for (int kind : kKinds)
            sum += bets(kind, hand);
        if (withActionKinds)
            for (int kind = 10; kind <= 17; ++kind)
                sum += bets(kind, hand);
    }
}

}  // namespace

HandLogRecord PreparedHandLogRecord(std::int64_t trueCount, int cardsDealt, int decks, int shoeRound) {
    HandLogRecord r;
    r.logcounttrue_before = OffsetCount(trueCount);
    r.logdepth = ClampTo16(cardsDealt);
    r.logdecks = CharCode(decks);
    r.loghand = CharCode(shoeRound);
    return r;
}

std::string HandsText(HandPlaces codes, std::int16_t dealerUpCode) {
    std::string text;
    // Empty places are skipped, so codes 1 and 10 against up card 20 give "ATv7". The 'v' is
    // written even when a side has no cards.
    for (std::int16_t code : codes)
        if (code >= 1 && code <= 52) text += CardLetter(code);
    text += 'v';
    if (dealerUpCode >= 1 && dealerUpCode <= 52) text += CardLetter(dealerUpCode);
    return text;
}

char LogStatFor(std::string_view resultText, Money groupMainBet) {
    // Tested before the main bet, so a bonus gives 'X' even when that bet is already gone.
    if (resultText == " Bonus ") return 'X';
    if (groupMainBet == Money()) return 'L';
    // Result texts start with a space, so the letter is at index 1: " Bust " gives 'B'.
    return resultText.size() >= 2 ? resultText[1] : 'N';
}

bool HandLogStaged(const LogStageInputs& in, const OptionFlags& options) {
    if (in.Hand <= 0) return false;
    // A late surrender is not final while the hole card is unpeeked, since the dealer may still
    // have a blackjack.
    const bool surrenderFinal =
        in.ResultText == " Surrender " && !options.On(Opt::MultipleAction) &&
        (options.On(Opt::EarlySurrender) || (options.On(Opt::LateSurrender) && !in.UnpeekedHoleCard));
    const bool final =
        in.ResultText == " Bust " || in.ResultText == " 21 " || in.DealerHandNumber > 0 || surrenderFinal;
    if (!final) return false;
    return in.SeatKind == SeatKind::Human || (in.SeatKind == SeatKind::HumanSplit && in.LoggedBet > 0);
}

Money LoggedMoney(const TableModel& table, int hand) {
    Money sum;
    if (table.HumanPlayers < 2) {
        sum = table.Bankroll;
        const int seats[3] = {table.UserSpots.First, table.UserSpots.Second, table.UserSpots.Third};
        // An unused seat is 0 and fails the test. Only the first seat adds kinds 10..17, so they
        // are not counted for the others.
        for (int i = 0; i < 3; ++i)
            if (seats[i] >= kFirstSeatHand) AddSeatMoney(table.Bets, seats[i], i == 0, sum);
        return sum;
    }
    const int seat = SeatOfHand(hand);
    // Hand 48 gives seat 8 and a dealer place gives seat 0; both return zero money instead of
    // indexing outside the bankrolls.
    if (seat >= 1 && seat <= 7) {
        sum = table.SeatBankrolls[static_cast<std::size_t>(seat - 1)];
        AddSeatMoney(table.Bets, FirstHandOfSeat(seat), false, sum);
    }
    return sum;
}

void StageHandLog(HandLogRecord& record, const TableModel& table, const StageFacts& facts,
                  const OptionFlags& options) {
    for (std::size_t i = 0; i < 16; ++i) {
        const auto& t = facts.WorkingTallies[i];
        // Errors as a percentage of decisions: 3 errors in 8 decisions are 37.5, stored as 38. A
        // kind without decisions stores 0, which also avoids dividing by zero.
        record.LogErrArray[i] =
            t[0] != 0 ? CharCode(static_cast<int>(DivideRoundHalfEven(std::int64_t{t[1]} * 100, t[0]))) : 0;
    }
    const int hand = facts.Hand;
    record.logstat = LogStatFor(facts.ResultText, table.Bets(facts.SettleKindBase + 2, hand));
    // The range test guards the index into three bets. Dealer hand 2 with a bet of 25 sets logbet
    // to 50; in other cases logbet keeps what it held.
    if (options.On(Opt::MultipleAction) && facts.DealerHandNumber > 0 && facts.DealerHandNumber <= 3)
        record.logbet = 2 * facts.DealerHandBets[static_cast<std::size_t>(facts.DealerHandNumber - 1)];
    record.currentmoney = DoubledMoney(LoggedMoney(table, hand));
    record.logmarkers = DoubledMoney(table.MarkersOutstanding);
    if (table.Bets(facts.SettleKindBase, hand) > Money() &&
        table.Bets(facts.SettleKindBase + 1, hand) == Money()) {
        record.logdd = 'N';
        record.logsplit = 'N';
    }
    // Must come after the loop, which also fills place 0: that place carries the overall accuracy,
    // not a kind's error rate.
    record.LogErrArray[0] = CharCode(facts.PlayAccuracy);
    record.logcountwhole = OffsetCount(facts.DealRunningCount);
    record.LogCountTrue = OffsetCount(facts.DealTrueCount);
}

std::vector<std::int64_t> RowBets(const HandLogRecord& record, int dealerHandNumber,
                                  const std::array<std::int64_t, 3>& dealerHandBets,
                                  const OptionFlags& options) {
    if (!options.On(Opt::MultipleAction) || dealerHandNumber != 0) return {record.logbet};
    std::vector<std::int64_t> bets;
    // Bets of 10, 0 and 25 give rows of 20 and 50; with no bet above zero the list is empty and no
    // row results.
    for (std::int64_t bet : dealerHandBets)
        if (bet > 0) bets.push_back(2 * bet);
    return bets;
}

LogRow HandRow(const HandLogRecord& record, std::int64_t logbet, const std::string& hands,
               const RowIdentity& who, int humanPlayers, int hand) {
    LogRow row;
    row.currentmoney = record.currentmoney;
    row.tips = humanPlayers >= 2 ? SeatOfHand(hand) : record.tips;
    row.logmarkers = record.logmarkers;
    row.logoverunder = record.logoverunder;
    row.logbet = logbet;
    row.logbj = record.logbj;
    row.logins = record.logins;
    row.logsidebet = record.logsidebet;
    row.logdd = record.logdd;
    row.logsplit = record.logsplit;
    row.logstat = record.logstat;
    row.logerror = record.logerror;
    for (std::size_t i = 0; i < 16; ++i)
        row.LogErrArray[i] = static_cast<char>(record.LogErrArray[i]);
    row.LogCountTrue = record.LogCountTrue;
    row.logcountwhole = record.logcountwhole;
    row.logcounttrue_before = record.logcounttrue_before;
    row.logdecks = record.logdecks;
    row.logdepth = record.logdepth;
    row.loghand = record.loghand;
    row.logerrorMade = record.logerrorMade;
    row.Hands = hands;
    row.loguser = who.PlayerNumber;
    row.logsession = who.SessionCounter;
    row.trip = who.TripNumber;
    row.LogDate = who.Now;
    return row;
}

}  // namespace ovanta
