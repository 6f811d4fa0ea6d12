#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ovanta {

// The helper character's run state.
struct HelperState {
    // The character failed to load or show: every helper operation does nothing.
    bool Missing = true;
    std::int16_t Size = 212;
    // [0] the caller has just shown the character; [1] the screen last introduced (for
    // "Explain (repeat)").
    std::array<std::int16_t, 2> State{};
};

inline constexpr int kGreetingScreen = 102;

// What IntroduceScreen does for one call, decided before anything moves.
struct IntroductionPlan {
    bool Stop = false;   // drop what the character is still doing
    bool Place = false;  // stand beside the calling window
    bool Speak = false;  // the screen's introduction is spoken (and marked as heard)
    bool Greet = false;  // the greeting of a new player comes first
    int Screen = 0;
};

// Decides one IntroduceScreen call and records it: the last screen and the "just shown" flag. The
// player's IntroShown entry is the caller's to set once the words are seen. A negative id repeats
// screen -id even when heard or voices are off.
IntroductionPlan PlanIntroduction(HelperState& state, const std::array<std::int16_t, 300>& introShown, int id,
                                  bool visible, bool noVoice);

// Left edge beside a window of windowWidth centred on the screen (pixels).
int HelperBesideX(int screenWidth, int windowWidth, int helperWidth, bool maximised);
int HelperBesideY(int screenHeight, int helperHeight);

// A rectangle on the screen, in pixels.
struct HelperBox {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};
struct HelperPlace {
    int X = 0;
    int Y = 0;
    friend bool operator==(const HelperPlace&, const HelperPlace&) = default;
};

// Where the figure stands clear of every dialog on a screen of screenW x screenH: where it stands
// when that is clear, else beside the first dialog (right, left, below, above) at a place clear of
// all of them; none when no place is clear (the figure then goes off screen). A dialog's controls
// are never covered: the figure would take their clicks.
std::optional<HelperPlace> HelperClearPlace(const HelperBox& figure, const std::vector<HelperBox>& dialogs,
                                            int screenW, int screenH);

// Where the figure stands when no place is clear of the dialogs (a dialog as large as the screen):
// `wanted` when none of their controls lies under it there, else the place nearest to it (in steps
// of 8 pixels) that covers no control and lies on the screen; none when every place covers one.
std::optional<HelperPlace> HelperPlaceAmongControls(const HelperBox& wanted,
                                                    const std::vector<HelperBox>& controls, int screenW,
                                                    int screenH);

// Where the speech balloon stands beside the figure: its left and top, its width (the text wrapped to
// it) and the tail's offset from its left edge, pointing down to the figure or up when below it.
struct HelperBalloonPlace {
    int X = 0;
    int Y = 0;
    int W = 0;
    int TailX = 0;
    bool TailDown = true;
    friend bool operator==(const HelperBalloonPlace&, const HelperBalloonPlace&) = default;
};

// The balloon of `width` (heightFor gives its height at a width) over the figure, below it when the
// screen's top leaves no room; when that would cover a dialog it slides sideways, stands on the other
// side of the figure, or narrows down to `minWidth`, always touching the figure's column. None when no
// place is clear of every dialog: a dialog's controls are never covered.
std::optional<HelperBalloonPlace> HelperBalloonClearPlace(const HelperBox& figure, int width, int minWidth,
                                                          const std::function<int(int)>& heightFor,
                                                          const std::vector<HelperBox>& dialogs, int screenW,
                                                          int screenH);

// Where the balloon stands when no place beside the figure is clear (a small screen with a large
// dialog): apart from her, against the top or bottom edge of a dialog or of the screen or in a gap
// among `obstacles`, nearest to her first, up to twice `width` wide, clear of `obstacles` and of the
// figure; the tail points toward her. None when no such place lies on the screen.
std::optional<HelperBalloonPlace> HelperBalloonApartPlace(const HelperBox& figure, int width,
                                                          const std::function<int(int)>& heightFor,
                                                          const std::vector<HelperBox>& dialogs,
                                                          const std::vector<HelperBox>& obstacles,
                                                          int screenW, int screenH);

// The figure's size for the table's size class (1..3), and how far it stands above the table.
std::int16_t HelperSizeForClass(int sizeClass);
int HelperRaise(int size);

}  // namespace ovanta
