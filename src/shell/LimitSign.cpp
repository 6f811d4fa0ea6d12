/*
 * Builds the look of the table-limit sign from a player's record and turns its caption into the
 * text to draw. MakeLimitSign picks the limits, words them as a caption, gets the background from
 * LimitSignBackColor and sets black or white lettering against it. LimitSignText reads the line
 * break out of the blanks in such a caption, so the spacing written by the one is a signal to the
 * other.
 */
#include "shell/LimitSign.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr int kOrdinaryPlay = 2;
constexpr int kPairs = 6;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 16777215;

}  // namespace

// Each bound belongs to the band it closes: a minimum of 20 is still red and 21 is green. The
// first match wins, so the tests must stay in rising order.
std::uint32_t LimitSignBackColor(std::int64_t minimum) {
    if (minimum <= 4) return 16776960;  // cyan
    if (minimum <= 20) return 255;      // red
    if (minimum <= 50) return 65280;    // green
    if (minimum <= 100) return kBlack;
    if (minimum <= 500) return 16711935;  // magenta
    return 65535;                         // yellow
}

LimitSignLook MakeLimitSign(const PlayerRecord& player, int pair, int dealerSide) {
    const bool tournament = player.TournamentMode != kOrdinaryPlay;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    if (tournament) {
        minimum = player.TournamentSettings.MinBet;
        maximum = player.TournamentSettings.MaxBet;
    } else {
        // A damaged record must not send the sign outside the six pairs.
        const auto k = static_cast<std::size_t>(pair >= 0 && pair < kPairs ? pair : 0);
        // The two limits of a pair lie side by side: pair 2 reads entries 4 and 5.
        minimum = player.TableLimits.at(2 * k);
        maximum = player.TableLimits.at(2 * k + 1);
    }
    LimitSignLook look;
    look.TableMinimum = Money::FromWhole(minimum);
    look.TableMaximum = Money::FromWhole(maximum);
    const std::string low = std::to_string(minimum);
    const std::string high = std::to_string(maximum);
    // The narrow sign of a side dealer or the Ultra-Real table wraps the spaced form.
    if (!tournament && (dealerSide != 0 || GetOption(player, Opt::UltraReal)))
        look.Caption = "   Limit     $" + low + "  -  $" + high + "  ";
    else
        look.Caption = "Limit $" + low + "-$" + high;
    look.BackColor = LimitSignBackColor(minimum);
    // Black lettering would vanish on the black sign, which stands for minimums from 51 to 100.
    look.ForeColor = look.BackColor == kBlack ? kWhite : kBlack;
    return look;
}

std::string LimitSignText(const std::string& caption) {
    std::string words;
    bool spaced = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != ' ') {
            words += caption[i];
            continue;
        }
        // Two blanks in a row mark the spaced form, even leading ones, which are themselves
        // dropped because words is still empty.
        if (i + 1 < caption.size() && caption[i + 1] == ' ') spaced = true;
        if (!words.empty() && words.back() != ' ') words += ' ';
    }
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    const std::string head = "Limit ";
    if (spaced && words.compare(0, head.size(), head) == 0) words[head.size() - 1] = '\n';
    return words;
}

}  // namespace ovanta
