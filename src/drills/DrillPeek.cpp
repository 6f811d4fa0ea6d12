/*
 * Builds the text lines of the counts panel and works out the over/under answer from a drill's
 * count and shoe. DrillPeekLines estimates the remaining decks once, derives the true, bet, play
 * and insurance counts from that estimate, and writes them back into the caller's CountState as
 * well as into the lines. DrillOverUnderAnswer makes its own estimate on a copy, so it can be
 * asked at any time without changing the count. The Strategy, Table and Player pointers must be
 * set.
 */
#include "drills/DrillPeek.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Rounding.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

std::vector<std::string> DrillPeekLines(CountState& c, const DrillPeekInputs& in) {
    std::vector<std::string> lines(in.OtherSideLine ? 9 : 8);
    const int decks = in.Decks;
    const int left = in.ShoeUsedUp ? 0 : in.CardsLeft;
    // A used-up shoe counts as nothing dealt, so the conversions below work with a dealt figure of
    // 0.
    const int dealt = in.ShoeUsedUp ? 0 : decks * 52 - left;
    const int conversion = in.Strategy->CountConversion;
    const float r = GetRemainingDecks(decks, dealt, c, *in.Table, *in.Player, conversion);
    // Conversion 2 keeps the points undivided, as does a shoe with no decks left to divide by.
    // Otherwise 0 divides by half decks, 3 by quarter decks and the rest by decks: 6 points with 3
    // decks left give 1, 0 (from 0.5) and 2.
    const auto convert = [&](double points) -> std::int16_t {
        if (conversion == 2 || dealt >= decks * 52 || r <= 0) return ClampTo16(RoundHalfEven(points));
        const double per = conversion == 0 ? 2.0 * r : (conversion == 3 ? 4.0 * r : r);
        return ClampTo16(RoundHalfEven(points / per));
    };
    if (in.ShoeUsedUp) {
        lines[0] = "Remaining Cards: None";
    } else if (left < 3) {
        lines[0] = "Remaining Cards: " + std::to_string(left);
    } else if (c.ResolutionInForce == 0) {
        lines[0] = "Remaining Decks: " + FormatNumber(r, "0");
    } else if (c.ResolutionInForce == 3) {
        lines[0] = "Remaining Decks: " + FormatNumber(r, "0.0");
    } else {
        const int whole = static_cast<int>(r);
        const double fraction = r - whole;
        static const char* kQuarters[] = {"", "\xC2\xBC", "\xC2\xBD", "\xC2\xBE"};
        // Rounds down to a quarter: 2.6 decks gives q = 2. The small addend keeps a fraction just
        // short of a quarter step, through float error, from falling to the one below.
        const int q = fraction < 0.25 ? 0 : std::clamp(static_cast<int>(fraction * 4 + 1e-6), 1, 3);
        lines[0] =
            "Remaining Decks: " + (q == 0 ? FormatNumber(r, "0") : std::to_string(whole) + kQuarters[q]);
    }
    c.TrueCount = convert(c.RunningCount);
    c.PlayCount = c.InsuranceCount = c.BetCount = c.TrueCount;
    // Four aces are expected per deck gone, so e is the surplus of aces still to come: 2 decks
    // gone and 5 aces counted gives 8 - 5 = 3.
    const double e = (decks - r) * 52.0 / 13.0 - c.AceCount;
    const double t = std::abs(in.Strategy->CountTags[10]);
    const bool aceNeutral = in.Strategy->CountTags[1] == 0;
    const bool aceSide = in.Player->AceSideCount != 0;
    // Tags are divided by 10 here. With a running count of 4, e = 3 and t = 10, an ace-neutral
    // count bets on 7 points; otherwise play uses 1 and insurance -2, before conversion.
    if (aceSide && aceNeutral) c.BetCount = convert(RoundHalfEven(c.RunningCount + e * t / 10.0));
    if (aceSide && !aceNeutral) {
        c.PlayCount = convert(RoundHalfEven(c.RunningCount - e * t / 10.0));
        c.InsuranceCount = convert(RoundHalfEven(c.RunningCount - 2.0 * e * t / 10.0));
    }
    lines[1] = "Running Count: " + FormatNumber(c.RunningCount, "##0.#");
    lines[2] = conversion == 2 ? "True count: " : "True count: " + std::to_string(c.TrueCount);
    lines[3] =
        aceSide ? "Ace count: " + std::to_string(c.AceCount) + ", " + FormatNumber(e, "##0") : "Ace count: ";
    if (!aceSide)
        lines[4] = "Bet count: ";
    else
        lines[4] = aceNeutral ? "Bet count: " + std::to_string(c.BetCount)
                              : "Play count: " + std::to_string(c.PlayCount);
    // The over/under true count of the cards dealt, not what the table's engine left behind.
    c.OverUnderTrueCount = DrillOverUnderAnswer(c, in);
    // The full-table panel shows lines 5 to 7 only where the player keeps those counts.
    const bool full = !in.OtherSideLine;
    const bool tenSide = in.Player->TenSideCount != 0;
    const bool insShown = !full || (aceSide && !aceNeutral && !tenSide);
    const bool ouShown = !full || (GetOption(*in.Player, Opt::OverUnder13) &&
                                   GetOption(*in.Player, Opt::WarningOnOverUnderError));
    lines[5] = insShown ? "Ins. count: " + std::to_string(c.InsuranceCount) : "Ins. count: ";
    lines[6] = !full || tenSide ? "Ten count: " + std::to_string(c.TenCount) : "Ten count: ";
    lines[7] = ouShown ? "O/U count: " + std::to_string(c.OverUnderTrueCount) : "O/U count: ";
    if (full) return lines;
    int sum = 0;
    int n = 0;
    for (int rank : {1, 2, 7, 8, 9})
        if (in.SideCards[static_cast<std::size_t>(rank)]) {
            sum += c.RankTallies[static_cast<std::size_t>(rank)];
            ++n;
        }
    // The second number is the surplus still in the shoe: two ranks ticked and 2 decks gone expect
    // 16 cards, so a sum of 13 shows 3.
    lines[8] = "Other SC count: " + std::to_string(sum) + ", " +
               FormatNumber((decks - r) * 52.0 * n / 13.0 - sum, "##0");
    return lines;
}

std::int16_t DrillOverUnderAnswer(const CountState& count, const DrillPeekInputs& in) {
    const int mode = in.Table->OverUnder.CountMode;
    const int dealt = in.Decks * 52 - in.CardsLeft;
    if (mode == 2 || dealt >= in.Decks * 52) return count.OverUnderCount;
    // The flag is set on a copy, so the caller's count does not stay in over/under mode.
    CountState scratch = count;
    scratch.OverUnderComputing = true;
    const double r = GetRemainingDecks(in.Decks, dealt, scratch, *in.Table, *in.Player, mode == 0 ? 0 : 1);
    if (r <= 0) return count.OverUnderCount;
    // Mode 0 counts per half deck: 6 points with 3 decks left give 1, against 2 per full deck.
    return ClampTo16(RoundHalfEven(count.OverUnderCount / (mode == 0 ? 2.0 * r : r)));
}

}  // namespace ovanta
