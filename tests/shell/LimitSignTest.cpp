/*
 * Checks how the limit sign is derived from a player record and which status texts the table holds
 * back. MakeLimitSign picks a pair of limits, or the tournament's own, and the minimum alone then
 * decides the background colour through LimitSignBackColor. The caption it makes has a one-line
 * and a widely spaced form, and LimitSignText turns the spaced form into the text shown.
 */
#include "shell/LimitSign.h"

#include <gtest/gtest.h>

#include "engine/Options.h"
#include "shell/StatusBox.h"

namespace ovanta {
namespace {

// The colours are packed with red in the lowest byte, then green, then blue. So 255 is red, 65280
// is green, and their sum 65535 is yellow.
constexpr std::uint32_t kCyan = 16776960, kRed = 255, kGreen = 65280, kBlack = 0, kWhite = 16777215,
                        kMagenta = 16711935, kYellow = 65535;

PlayerRecord Ordinary() {
    PlayerRecord p;
    p.TournamentMode = 2;
    // The limits lie as minimum and maximum side by side, so pair n is at 2n and 2n + 1. Pair 2
    // reads entries 4 and 5, which gives 100 and 5000.
    p.TableLimits = {5, 300, 25, 1000, 100, 5000, 4, 50, 500, 10000, 501, 20000};
    p.TournamentSettings.MinBet = 10;
    p.TournamentSettings.MaxBet = 200;
    return p;
}

TEST(LimitSign, ColoursFollowTheMinimumWithEachBoundInTheLowerBand) {
    // The rows stand on both sides of each band edge: 20 is still red and 21 is green, 100 is
    // still black and 101 is magenta.
    const struct {
        std::int64_t minimum;
        std::uint32_t back;
    } cases[] = {{0, kCyan},   {4, kCyan},    {5, kRed},       {20, kRed},      {21, kGreen},  {50, kGreen},
                 {51, kBlack}, {100, kBlack}, {101, kMagenta}, {500, kMagenta}, {501, kYellow}};
    for (const auto& c : cases)
        EXPECT_EQ(LimitSignBackColor(c.minimum), c.back) << c.minimum;
}

TEST(LimitSign, TakesThePairsLimitsAndCaption) {
    PlayerRecord p = Ordinary();
    // The one-line caption needs dealerSide 0 with option 184 off. Either a different side or the
    // option alone brings the spaced form.
    const struct {
        int pair;
        int dealerSide;
        bool ultraReal;
        std::int64_t min, max;
        const char* caption;
        std::uint32_t back, fore;
    } cases[] = {
        {0, 0, false, 5, 300, "Limit $5-$300", kRed, kBlack},
        {2, 0, false, 100, 5000, "Limit $100-$5000", kBlack, kWhite},
        {3, 0, false, 4, 50, "Limit $4-$50", kCyan, kBlack},
        {1, 1, false, 25, 1000, "   Limit     $25  -  $1000  ", kGreen, kBlack},
        {5, 2, false, 501, 20000, "   Limit     $501  -  $20000  ", kYellow, kBlack},
        {4, 0, true, 500, 10000, "   Limit     $500  -  $10000  ", kMagenta, kBlack},
        {9, 0, false, 5, 300, "Limit $5-$300", kRed, kBlack},  // a damaged choice: the first pair
        {-1, 0, false, 5, 300, "Limit $5-$300", kRed, kBlack},
    };
    for (const auto& c : cases) {
        // The record is shared by all rows, so the option is written both ways. Otherwise the row
        // that turns it on would change the captions of the rows after it.
        SetOption(p, 184, c.ultraReal);
        const LimitSignLook look = MakeLimitSign(p, c.pair, c.dealerSide);
        EXPECT_EQ(look.TableMinimum, Money::FromWhole(c.min)) << c.pair;
        EXPECT_EQ(look.TableMaximum, Money::FromWhole(c.max)) << c.pair;
        EXPECT_EQ(look.Caption, c.caption);
        EXPECT_EQ(look.BackColor, c.back) << c.pair;
        EXPECT_EQ(look.ForeColor, c.fore) << c.pair;
    }
}

TEST(LimitSign, TournamentShowsItsOwnLimitsOnOneLineWhateverTheTable) {
    PlayerRecord p = Ordinary();
    // Mode 0 selects the tournament limits. Pair 2, side 1 and the option would otherwise give a
    // spaced caption of $100 to $5000 on black; here the minimum of 10 gives red.
    p.TournamentMode = 0;
    SetOption(p, 184, true);
    const LimitSignLook look = MakeLimitSign(p, 2, 1);
    EXPECT_EQ(look.TableMinimum, Money::FromWhole(10));
    EXPECT_EQ(look.TableMaximum, Money::FromWhole(200));
    EXPECT_EQ(look.Caption, "Limit $10-$200");
    EXPECT_EQ(look.BackColor, kRed);
}

TEST(StatusBox, PlaceYourBetsIsHeldBackOnlyWhereTheTableSaysSo) {
    // In a tournament the text is held back until the start, elsewhere only with ultraReal.
    // Another text passes even with all three flags set.
    const struct {
        const char* text;
        bool tournament, notStarted, ultraReal, suppressed;
    } cases[] = {
        {" Place your bets ", false, false, false, false}, {" Place your bets ", false, false, true, true},
        {" Place your bets ", true, true, false, true},    {" Place your bets ", true, false, false, false},
        {" Place your bets ", false, true, false, false},  {" Dealer busts ", true, true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusSuppressed(c.text, c.tournament, c.notStarted, c.ultraReal), c.suppressed)
            << c.text << c.tournament << c.notStarted << c.ultraReal;
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

TEST(LimitSign, ShownTextBreaksTheNarrowFormAfterLimit) {
    // Outer blanks go, runs of blanks shrink to one, and the break follows "Limit". A caption
    // already in the one-line form comes back unchanged.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"   Limit     $10  -  $2000  ", "Limit\n$10 - $2000"},
        {"Limit $10-$2000", "Limit $10-$2000"},
        {"", ""},
        {"     ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitSignText(c.caption), c.shown) << '"' << c.caption << '"';
}

}  // namespace
}  // namespace ovanta
