/*
 * Holds the decisions of the limits dialog apart from its window. Presets and the custom pair
 * share the player's TableLimits, two elements per pair, minimum first. CheckCustomLimits turns
 * the two typed texts into a checked result without touching the player, and StoreCustomLimits
 * writes that result only if it was accepted.
 */
#include "table_input/LimitChoiceModel.h"

#include <algorithm>
#include <cmath>

#include "base/NumberParse.h"
#include "shell/LimitSign.h"

namespace ovanta {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Far above both ceilings and well inside int64: what a huge magnitude becomes before the clamp.
constexpr double kMagnitudeCap = 1e15;

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The whole part of the magnitude, or -1 when the text is not a number.
std::int64_t WholeMagnitude(std::string_view text) {
    // The result is a magnitude and so never negative, which leaves -1 free to mean failure.
    if (!IsNumeric(text)) return -1;
    const std::optional<double> value = ParseNumber<double>(text);
    // A numeric text too large for a double counts as huge rather than as an error, so the caller
    // clamps it to the ceiling.
    if (!value || !std::isfinite(*value)) return static_cast<std::int64_t>(kMagnitudeCap);
    // The sign goes before rounding: "-12.7" gives 12, where flooring first would give 13. The cap
    // comes before the cast because converting a double beyond the int64 range is undefined.
    return static_cast<std::int64_t>(std::min(std::floor(std::fabs(*value)), kMagnitudeCap));
}

}  // namespace

LimitPresetPanel MakeLimitPresetPanel(const PlayerRecord& player, int preset) {
    LimitPresetPanel panel;
    if (preset < 0 || preset >= kLimitPresets) return panel;
    // Preset 2 reads elements 4 and 5; the last preset ends at element 9, just before the custom
    // pair at 10 and 11.
    const std::int16_t minimum = player.TableLimits[2 * preset];
    const std::int16_t maximum = player.TableLimits[2 * preset + 1];
    if (minimum <= 0) return panel;
    panel.Enabled = true;
    panel.Caption = "$" + std::to_string(minimum) + "-$" + std::to_string(maximum);
    panel.BackColor = LimitSignBackColor(minimum);
    panel.ForeColor = panel.BackColor == kBlack ? kWhite : kBlack;
    return panel;
}

std::array<LimitPresetPanel, kLimitPresets> MakeLimitPresetPanels(const PlayerRecord& player) {
    std::array<LimitPresetPanel, kLimitPresets> panels;
    for (int i = 0; i < kLimitPresets; ++i)
        panels[i] = MakeLimitPresetPanel(player, i);
    return panels;
}

int InitialLimitPair(const PlayerRecord& player) {
    const int choice = player.LimitChoice;
    // The upper bound is inclusive, since 5 stands for the custom pair and not for a preset.
    return choice >= 0 && choice <= kCustomLimitPair ? choice : 0;
}

std::array<std::string, 2> CustomLimitTexts(const PlayerRecord& player) {
    return {std::to_string(player.TableLimits[10]), std::to_string(player.TableLimits[11])};
}

CustomLimitCheck CheckCustomLimits(std::string_view minimumText, std::string_view maximumText) {
    CustomLimitCheck check;
    check.Texts = {std::string(TrimBlanks(minimumText)), std::string(TrimBlanks(maximumText))};
    std::array<std::int64_t, 2> whole{};
    for (int box = 0; box < 2; ++box) {
        whole[box] = WholeMagnitude(check.Texts[box]);
        // A failure in the second box still leaves the first one normalised: "25.5" and "abc" come
        // back as "25" and "abc", with the focus on box 1.
        if (whole[box] < 0) {
            check.FocusBox = box;
            check.Message = kLimitNotNumeric;
            return check;
        }
        check.Texts[box] = std::to_string(whole[box]);
    }
    const std::array<std::int64_t, 2> ceiling = {kCustomMinimumCeiling, kCustomMaximumCeiling};
    for (int box = 0; box < 2; ++box) {
        if (whole[box] > ceiling[box]) {
            whole[box] = ceiling[box];
            check.Texts[box] = std::to_string(whole[box]);
        }
    }
    // Compared after clamping, so 30000 and 26000 become 10000 and 25000 and pass. Equal limits
    // pass too.
    if (whole[1] < whole[0]) {
        check.FocusBox = 0;
        check.Message = kLimitUpperBelowLower;
        return check;
    }
    check.Accepted = true;
    // The casts lose nothing, because the ceilings of 10000 and 25000 fit in 16 bits.
    check.Minimum = static_cast<std::int16_t>(whole[0]);
    check.Maximum = static_cast<std::int16_t>(whole[1]);
    return check;
}

void StoreCustomLimits(PlayerRecord& player, const CustomLimitCheck& check) {
    if (!check.Accepted) return;
    player.TableLimits[10] = check.Minimum;
    player.TableLimits[11] = check.Maximum;
    player.LimitChoice = kCustomLimitPair;
}

LimitClickOutcome DecideLimitClick(bool tableReady, bool handInProgress, int tournamentMode) {
    // The order decides which refusal is given when several apply. Any tournament mode other than
    // 2 is refused as a tournament.
    if (!tableReady) return LimitClickOutcome::NotReady;
    if (handInProgress) return LimitClickOutcome::HandInProgress;
    if (tournamentMode != 2) return LimitClickOutcome::Tournament;
    return LimitClickOutcome::OpenDialog;
}

}  // namespace ovanta
