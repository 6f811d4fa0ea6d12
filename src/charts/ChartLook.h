#pragma once

#include <cstdint>
#include <string_view>

namespace ovanta {

struct LookColour {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const LookColour&, const LookColour&) = default;
};

namespace LookColours {
inline constexpr LookColour Yellow{255, 255, 0};
inline constexpr LookColour White{255, 255, 255};
inline constexpr LookColour Black{0, 0, 0};
inline constexpr LookColour Blue{0, 0, 255};
inline constexpr LookColour Red{255, 0, 0};
inline constexpr LookColour Grey{192, 192, 192};
inline constexpr LookColour PaleYellow{255, 255, 192};
inline constexpr LookColour Green{0, 255, 0};
}  // namespace LookColours

// The angles of the three-dimensional view, in degrees: rotation 90 faces the plot from straight in
// front, elevation 0 is eye level.
struct ViewAngles {
    int Rotation = 60;
    int Elevation = 30;
    friend bool operator==(const ViewAngles&, const ViewAngles&) = default;
};

// Everything the chart's look decides, as values. Sizes in points.
struct ChartLook {
    bool Flat = false;
    enum class Page : std::uint8_t { Gradient, Solid, None } PageFill = Page::Gradient;
    LookColour PageColour = LookColours::Grey;  // solid fill; the gradient is green to black
    int TitlePoints = 12;
    LookColour TitleText = LookColours::White;
    bool TitlePicture = true;  // title5.bmp tiled on red
    bool TitleFill = true;
    bool TitleThickFrame = false;
    std::string_view TitleSuffix;  // appended by the print look
    int LegendPoints = 10;
    LookColour LegendText = LookColours::Yellow;
    bool LegendFill = false;
    int AxisPoints = 12;
    LookColour AxisTitleText = LookColours::Yellow;
    LookColour AxisLabelText = LookColours::Yellow;
    bool AxisBold = true;
    bool ValueGridlines = true;
    bool PlotFill = true;
    LookColour WallColour = LookColours::Grey;
    int WallPoints = 6;
    ViewAngles View;
    friend bool operator==(const ChartLook&, const ChartLook&) = default;
};

// The inputs of the look.
struct ChartLookInputs {
    std::int16_t ChartsFlat = 0;   // -1 flat, anything else three-dimensional
    std::int16_t BackdropOn = -1;  // the window's switch
    int WindowWidthPixels = 1024;  // wide above 810
    int DotsPerInch = 96;          // title 12 points at 96, else 10
};

// The default look with the finishing steps of every build. The flat look turns the backdrop
// switch off (backdropOn becomes 0), as the window then shows it.
ChartLook DefaultLook(const ChartLookInputs& in, std::int16_t& backdropOn);
// The look for paper, on top of the screen look.
ChartLook PrintLook(ChartLook screen);

}  // namespace ovanta
