#pragma once

#include <cstdint>

namespace ovanta {

// The pause bar's "Click to Continue": its caption turns grey at the first tick after the bar
// shows, blue at the next, and so on.
struct PauseBlink {
    static constexpr std::uint32_t kGrey = 0x808080;  // RGB(128,128,128), as 0xBBGGRR
    static constexpr std::uint32_t kBlue = 0xFF0000;  // RGB(0,0,255)
    bool BlinkState = true;                           // set by the bar's activation

    // The caption's colour for this tick.
    std::uint32_t Tick();
};

// The turn-taking prompt's colour at the next keep-alive tick: yellow turns green, any other
// colour yellow.
constexpr std::uint32_t kPromptYellow = 0x00FFFF;  // RGB(255,255,0), as 0xBBGGRR
constexpr std::uint32_t kPromptGreen = 0x00FF00;   // RGB(0,255,0)
constexpr std::uint32_t NextPromptColor(std::uint32_t color) {
    return color == kPromptYellow ? kPromptGreen : kPromptYellow;
}

// The bar's height over the table window: what the window's frame and bands add to the table
// picture, less 24 pixels; never below the bar's design height, so the button always fits.
int PauseBarHeight(int windowHeight, int tableHeight);
constexpr int kPauseBarDesignHeight = 34;

}  // namespace ovanta
