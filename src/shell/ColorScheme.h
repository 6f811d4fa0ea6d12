#pragma once

#include <cstdint>

#include "engine/PlayerRecord.h"

namespace ovanta {

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    // The stored form: red in the low byte.
    constexpr std::int32_t Stored() const { return Red | (Green << 8) | (Blue << 16); }
    // Each channel 16 darker, for the back tabs of an index tab.
    constexpr Rgb Darker16() const { return {Red - 16, Green - 16, Blue - 16}; }
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours every window takes when it is styled; windows already open keep theirs until they
// are styled again.
struct ColorScheme {
    Rgb FormColor{240, 232, 208};
    Rgb PanelColor{255, 224, 192};
    Rgb BarColor{184, 48, 56};
};

// What the common look of the windows reads besides the colours. LowColor and TwipsPerPixel are
// set once when User Setup first loads; TransitionTime by every StyleForm.
struct FormLook {
    ColorScheme Colors;
    bool LowColor = false;     // the display cannot show FormColor's beige exactly
    int TwipsPerPixel = 15;    // 12 on a large-font display
    int TransitionTime = 800;  // milliseconds of a wizard page transition
};

// The grey scheme under option 187 ("Old grey background") or on a low-colour display, else the
// normal beige one.
void SetColorScheme(FormLook& look, const PlayerRecord& record);
// 0 when the player turned the page transitions off (TransitionsOff -1), else 800 ms.
int PageTransitionTime(const PlayerRecord& record);

}  // namespace ovanta
