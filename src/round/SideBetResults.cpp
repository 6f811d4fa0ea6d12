/*
 * Decides the side bets of one hand from its first two cards and the dealer's up card, without
 * touching the table or the bankroll. The options choose which games the two rings stand for; Win
 * and Lose then turn each decision into a payout, a signed log amount and a code. Win factors are
 * carried in halves throughout, so 3.5 stays a whole number.
 */
#include "round/SideBetResults.h"

#include <array>

#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "round/BetAmounts.h"

namespace ovanta {

namespace {

int RankOf(std::int16_t code) {
    // Codes run through 13 ranks per suit: 13 is a king (rank 13), 14 the next suit's ace (rank
    // 1).
    return (code - 1) % 13 + 1;
}
int ValueOf(std::int16_t code) {
    const int rank = RankOf(code);
    return rank > 10 ? 10 : rank;
}
int SuitOf(std::int16_t code) {
    return (code - 1) / 13;
}
bool IsBlack(std::int16_t code) {
    return code >= 1 && code <= 26;
}

// The ring becomes stake x F; F is given in halves (Royal Match pays 3.5 under option 84).
RingResult Win(Money stake, int halves, char code) {
    RingResult r;
    r.Settled = true;
    r.Won = true;
    r.FactorHalves = halves;
    r.Code = code;
    // The factor includes the stake itself, so two halves come off for the net gain: a stake of 10
    // at 7 halves gains 25, logged as 50 in doubled units, and pays out 35.
    r.LogMoney = DoubledMoney(stake.MulDiv(halves - 2, 2));
    r.Payout = TrimToHalf(stake.MulDiv(halves, 2));
    return r;
}

RingResult Lose(Money stake, char code) {
    RingResult r;
    r.Settled = true;
    r.Code = code;
    r.LogMoney = -DoubledMoney(stake);
    return r;
}

}  // namespace

int MadnessFactor(int n) {
    struct Band {
        int below;
        int factor;
    };
    static constexpr std::array<Band, 10> kBands = {{{200, 5},
                                                     {250, 6},
                                                     {270, 8},
                                                     {280, 10},
                                                     {286, 25},
                                                     {290, 50},
                                                     {292, 100},
                                                     {294, 250},
                                                     {295, 500},
                                                     {296, 1000}}};
    // The limits are exclusive and must stay in ascending order, since the first match wins: a
    // draw of 199 gives 5, 200 gives 6 and 295 gives 1000.
    for (const Band& b : kBands)
        if (n < b.below) return b.factor;
    return 1000;
}

SideBetResults SettleSideBets(Money secondStake, Money firstStake, std::int16_t code1, std::int16_t code2,
                              std::int16_t upCode, const OptionFlags& options, int madnessDraw) {
    SideBetResults out;
    const std::array<std::int16_t, 10> values = {static_cast<std::int16_t>(code1 > 0 ? ValueOf(code1) : 0),
                                                 static_cast<std::int16_t>(code2 > 0 ? ValueOf(code2) : 0)};
    const HandTotals totals = TotalHand(values, TotalFor::Player, options);
    const bool overUnder = options.On(Opt::OverUnder13);
    const bool redBlack = options.On(Opt::RedBlack);
    const int upValue = upCode > 0 ? ValueOf(upCode) : 0;

    if (secondStake > Money()) {
        // A hard total of exactly 13 loses Over here and Under below, and a two as the up card
        // loses both Black and Red.
        if ((overUnder && totals.Hard > 13) || (redBlack && IsBlack(upCode) && upValue != 2))
            out.Second = Win(secondStake, 4, '8');
        else if (overUnder || redBlack)
            out.Second = Lose(secondStake, '8');
    }

    // Under Super 7's the first ring stays unsettled, so the caller leaves its stake where it is.
    if (firstStake > Money() && !options.On(Opt::Super7s)) {
        const bool royal = options.On(Opt::RoyalMatch);
        const bool madness = options.On(Opt::TwentyOneMadness);
        // Hard 11 alone would also accept a 5 and a 6; asking for a best total of 21 as well
        // leaves only an ace with a ten-valued card.
        const bool win =
            (overUnder && totals.Hard < 13) || (madness && totals.Hard == 11 && totals.Best == 21) ||
            (royal && SuitOf(code1) == SuitOf(code2)) || (redBlack && !IsBlack(upCode) && upValue != 2);
        if (win) {
            int halves = 4;
            char code = '9';
            const bool long84 = options.On(Opt::RoyalMatchPays2_5And25);
            if (royal) {
                code = 'R';
                const int r1 = RankOf(code1), r2 = RankOf(code2);
                // Under Royal Match alone a win already means both cards share a suit, so
                // comparing ranks is enough. King and queen then pay 22 halves (10 to 1), or 52
                // (25 to 1) with the option.
                const bool kingQueen = (r1 == 12 && r2 == 13) || (r1 == 13 && r2 == 12);
                if (kingQueen)
                    halves = long84 ? 52 : 22;
                else
                    halves = long84 ? 7 : 8;
            } else if (madness) {
                code = 'M';
                halves = 2 * MadnessFactor(madnessDraw);
                out.ShowMadnessBonus = true;
            }
            // A pair of aces is hard 2 and so has already won Under; this raises the factor to 8,
            // so a stake of 10 comes back as 80, a gain of 70.
            if (overUnder && options.On(Opt::UnderPairOfAcesPays7To1) && ValueOf(code1) == 1 &&
                ValueOf(code2) == 1)
                halves = 16;
            out.First = Win(firstStake, halves, code);
        } else {
            char code = '9';
            if (royal) code = 'R';
            if (madness) code = 'M';
            out.First = Lose(firstStake, code);
        }
    }

    // An unsettled ring adds 0. With 10 on each ring and a hard 15, Over adds 20 and Under takes
    // off 20, so the sum is 0 and the code is '9'.
    out.logoverunder = out.Second.LogMoney + out.First.LogMoney;
    if (out.First.Settled)
        out.logsidebet = out.First.Code;
    else if (out.Second.Settled)
        out.logsidebet = out.Second.Code;
    return out;
}

}  // namespace ovanta
