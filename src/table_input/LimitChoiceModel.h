#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The limits dialog without its window: the preset panels, the custom pair's checks and the
// refusals of the limit sign's click.

constexpr int kLimitPresets = 5;
constexpr int kCustomLimitPair = 5;
constexpr std::int64_t kCustomMinimumCeiling = 10000;
constexpr std::int64_t kCustomMaximumCeiling = 25000;
constexpr std::uint32_t kEmptyPresetColor = 0xC0C0C0;  // light grey

// One preset panel: an empty preset (minimum 0 or less) has no caption, is grey and cannot be chosen.
struct LimitPresetPanel {
    bool Enabled = false;
    std::string Caption;
    std::uint32_t BackColor = kEmptyPresetColor;  // 0xBBGGRR
    std::uint32_t ForeColor = 0;
};

LimitPresetPanel MakeLimitPresetPanel(const PlayerRecord& player, int preset);
std::array<LimitPresetPanel, kLimitPresets> MakeLimitPresetPanels(const PlayerRecord& player);

// The pair chosen when the dialog opens: LimitChoice, or pair 0 for a value outside 0..5.
int InitialLimitPair(const PlayerRecord& player);

// The custom boxes' starting texts: elements 10 and 11 as decimal integers.
std::array<std::string, 2> CustomLimitTexts(const PlayerRecord& player);

// "Use Custom": the boxes are normalised in place (trimmed, whole part of the magnitude, clamped)
// and the first failure stops with the box to focus and the message to show.
struct CustomLimitCheck {
    std::array<std::string, 2> Texts;  // the boxes as they read afterwards
    bool Accepted = false;
    int FocusBox = -1;
    std::string Message;
    std::int16_t Minimum = 0;
    std::int16_t Maximum = 0;
};

inline constexpr const char* kLimitNotNumeric = "Non-numeric character found in limit box";
inline constexpr const char* kLimitUpperBelowLower = "Upper limit lower than lower limit";

CustomLimitCheck CheckCustomLimits(std::string_view minimumText, std::string_view maximumText);

// Stores an accepted custom pair and chooses it.
void StoreCustomLimits(PlayerRecord& player, const CustomLimitCheck& check);

// What a click on the limit sign may do.
enum class LimitClickOutcome { NotReady, HandInProgress, Tournament, OpenDialog };
inline constexpr const char* kLimitHandInProgress =
    "You cannot change the limit while a hand is in progress.";
inline constexpr const char* kLimitInTournament = "You cannot change the limit during a tournament.";

LimitClickOutcome DecideLimitClick(bool tableReady, bool handInProgress, int tournamentMode);

}  // namespace ovanta
