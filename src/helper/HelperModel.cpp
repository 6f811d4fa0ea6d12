/*
 * Decides whether a screen's introduction is spoken, and works out in pixels where the figure and
 * its balloon go. Nothing is drawn or moved here, and the one lasting change is to the HelperState
 * handed to PlanIntroduction. The placement functions share the Overlap test and return nullopt
 * when no place is found, so a caller can fall back from HelperClearPlace to
 * HelperPlaceAmongControls, and from HelperBalloonClearPlace to HelperBalloonApartPlace. Both
 * balloon functions measure from the figure's box, so the figure has to be placed first.
 */
#include "helper/HelperModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Rounding.h"

namespace ovanta {

// Each early return hands back the plan as filled so far, so the order of the tests matters. With
// id -5, State[1] keeps its old screen, Place stays false, and screen 5 is spoken even if its
// introShown entry is -1.
IntroductionPlan PlanIntroduction(HelperState& state, const std::array<std::int16_t, 300>& introShown, int id,
                                  bool visible, bool noVoice) {
    IntroductionPlan plan;
    if (id == 0 || id == 100) return plan;
    // Recorded ahead of the tests below, so a screen that stays silent can still be repeated
    // later; a negative id leaves the record alone.
    if (id >= 0) state.State[1] = ClampTo16(id);
    if (state.Missing) return plan;
    // A set State[0] lets the call through although the character is not visible yet.
    if (state.State[0] == 0 && !visible) return plan;
    plan.Stop = true;
    plan.Place = id >= 0 && id != 102 && id != 103 && id != 104;
    const int n = std::abs(id);
    // Ids beyond the player's table of heard screens have no introduction to keep track of.
    if (n >= static_cast<int>(introShown.size())) return plan;
    // Stop and Place are already decided, so for a heard screen she still breaks off and moves.
    // State[0] also stays set here, since only a spoken introduction uses it up.
    if (id >= 0 && (noVoice || introShown[static_cast<std::size_t>(n)] == -1)) return plan;
    state.State[0] = 0;
    // Marked as heard by the caller once said where the user sees it.
    plan.Speak = true;
    plan.Greet = n == kGreetingScreen;
    plan.Screen = n;
    return plan;
}

int HelperBesideX(int screenWidth, int windowWidth, int helperWidth, bool maximised) {
    if (maximised) return screenWidth - helperWidth - 2;
    // Dividing by 2.0 keeps the half pixel for the rounding: a 601-pixel window on a 1024-pixel
    // screen gives 211.5 + 601 = 812.5, which becomes 812.
    int x = static_cast<int>(RoundHalfEven((screenWidth - windowWidth) / 2.0 + windowWidth));
    if (x + helperWidth > screenWidth) x = screenWidth - 250;
    // An 800-pixel screen leaves room for the figure's shadow.
    if (screenWidth == 800) x += 18;
    return x;
}

int HelperBesideY(int screenHeight, int helperHeight) {
    return (screenHeight - helperHeight) / 2;
}

namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap. The placements
// below rely on this when they set a box directly against a dialog's side.
bool Overlap(const HelperBox& a, const HelperBox& b) {
    return a.X < b.X + b.W && b.X < a.X + a.W && a.Y < b.Y + b.H && b.Y < a.Y + a.H;
}

}  // namespace

std::optional<HelperPlace> HelperClearPlace(const HelperBox& figure, const std::vector<HelperBox>& dialogs,
                                            int screenW, int screenH) {
    const auto clear = [&](const HelperBox& at) {
        if (at.X < 0 || at.Y < 0 || at.X + at.W > screenW || at.Y + at.H > screenH) return false;
        return std::none_of(dialogs.begin(), dialogs.end(),
                            [&](const HelperBox& d) { return Overlap(at, d); });
    };
    // Where it stands now may be partly off the screen (a table near the top): only the dialogs count.
    if (std::none_of(dialogs.begin(), dialogs.end(), [&](const HelperBox& d) { return Overlap(figure, d); }))
        return HelperPlace{figure.X, figure.Y};
    if (dialogs.empty()) return std::nullopt;
    // Only the first dialog suggests places; the others can just rule them out.
    const HelperBox& d = dialogs.front();
    // The inner max keeps the upper bound from falling below 0 when the figure is larger than the
    // screen, since std::clamp needs ordered bounds.
    const int y = std::clamp(figure.Y, 0, std::max(0, screenH - figure.H));
    const int x = std::clamp(figure.X, 0, std::max(0, screenW - figure.W));
    // For a dialog at 100,100 of 400x300 and a figure at 300,200 of 150x200 on 800x600, the first
    // try is 500,200; it ends at 650 and is taken if no other dialog is there.
    const HelperBox tries[] = {
        {d.X + d.W, y, figure.W, figure.H},
        {d.X - figure.W, y, figure.W, figure.H},
        {x, d.Y + d.H, figure.W, figure.H},
        {x, d.Y - figure.H, figure.W, figure.H},
    };
    for (const HelperBox& at : tries)
        if (clear(at)) return HelperPlace{at.X, at.Y};
    return std::nullopt;
}

std::optional<HelperPlace> HelperPlaceAmongControls(const HelperBox& wanted,
                                                    const std::vector<HelperBox>& controls, int screenW,
                                                    int screenH) {
    constexpr int kStep = 8;
    const auto clear = [&](int x, int y) {
        const HelperBox at{x, y, wanted.W, wanted.H};
        return std::none_of(controls.begin(), controls.end(),
                            [&](const HelperBox& c) { return Overlap(at, c); });
    };
    const int maxX = screenW - wanted.W;
    const int maxY = screenH - wanted.H;
    if (maxX < 0 || maxY < 0) return std::nullopt;
    const int x0 = std::clamp(wanted.X, 0, maxX);
    const int y0 = std::clamp(wanted.Y, 0, maxY);
    if (clear(x0, y0)) return HelperPlace{x0, y0};
    std::optional<HelperPlace> best;
    long long bestDistance = 0;
    // Starting at the remainder makes the grid pass through the wanted point: with x0 = 203 the
    // columns are 3, 11, ... 203, so the nearest candidates lie exactly 8 pixels away.
    for (int y = y0 % kStep; y <= maxY; y += kStep)
        for (int x = x0 % kStep; x <= maxX; x += kStep) {
            const long long dx = x - x0;
            const long long dy = y - y0;
            const long long distance = dx * dx + dy * dy;
            // The cheap distance test comes first and spares the scan of the controls. Being
            // strict, it keeps the upper, then the left, of two equally near places.
            if ((!best || distance < bestDistance) && clear(x, y)) {
                best = HelperPlace{x, y};
                bestDistance = distance;
            }
        }
    return best;
}

// Width is the outermost loop, so the balloon slides and changes sides at full width before it
// gets narrower.
std::optional<HelperBalloonPlace> HelperBalloonClearPlace(const HelperBox& figure, int width, int minWidth,
                                                          const std::function<int(int)>& heightFor,
                                                          const std::vector<HelperBox>& dialogs, int screenW,
                                                          int screenH) {
    const int centre = figure.X + figure.W / 2;
    const auto clearOfDialogs = [&](const HelperBox& at) {
        return std::none_of(dialogs.begin(), dialogs.end(),
                            [&](const HelperBox& d) { return Overlap(at, d); });
    };
    const auto placeAt = [&](int x, int y, int w, bool down) {
        // The tail stays inside the body's straight edge, as near the figure's middle as it can.
        return HelperBalloonPlace{x, y, w,
                                  std::clamp(centre - x, std::min(20, w / 2), std::max(w / 2, w - 20)), down};
    };
    // The step shrinks so that minWidth itself is tried: 250 down to 200 gives 250, 230, 210, 200.
    // The outer max(1, ...) ends the loop there, where the step would otherwise be 0.
    for (int w = width; w >= minWidth; w -= std::max(1, std::min(20, w - minWidth))) {
        const int h = heightFor(w);
        // Above the figure unless the screen's top cuts it off; then below.
        const bool aboveFits = figure.Y - h + figure.W / 8 >= 0;
        for (const bool above : {aboveFits, !aboveFits}) {
            // Above, the balloon reaches an eighth of the figure's width into her box, 26 pixels
            // for a width of 212; below, it starts at her lower edge.
            const int y = above ? figure.Y - h + figure.W / 8 : figure.Y + figure.H;
            if (y < 0 || y + h > screenH) continue;
            // About 62% of the balloon lies left of her middle: centre 400 and width 200 give x =
            // 276, unless a screen edge pushes it back.
            const int preferred = std::clamp(centre - w * 62 / 100, 0, std::max(0, screenW - w));
            // Its usual place first, then against each dialog's side, nearest first.
            std::vector<int> xs = {preferred};
            for (const HelperBox& d : dialogs) {
                xs.push_back(d.X - w);
                xs.push_back(d.X + d.W);
            }
            // Sorting from the second entry leaves the preferred place in front whatever its
            // distance.
            std::stable_sort(xs.begin() + 1, xs.end(),
                             [&](int a, int b) { return std::abs(a - preferred) < std::abs(b - preferred); });
            for (const int x : xs) {
                const HelperBox at{x, y, w, h};
                // A balloon slid along a dialog's side must still share some columns with the
                // figure.
                const bool beside = x < figure.X + figure.W && figure.X < x + w;
                if (x >= 0 && x + w <= screenW && beside && clearOfDialogs(at))
                    return placeAt(x, y, w, above);
            }
        }
    }
    return std::nullopt;
}

// The dialogs only suggest heights to try; what the balloon may not cover is the figure and
// `obstacles`. A dialog missing from `obstacles` can therefore be covered.
std::optional<HelperBalloonPlace> HelperBalloonApartPlace(const HelperBox& figure, int width,
                                                          const std::function<int(int)>& heightFor,
                                                          const std::vector<HelperBox>& dialogs,
                                                          const std::vector<HelperBox>& obstacles,
                                                          int screenW, int screenH) {
    constexpr int kStep = 8;
    const int centre = figure.X + figure.W / 2;
    const int middle = figure.Y + figure.H / 2;
    std::optional<HelperBalloonPlace> best;
    long long bestDistance = 0;
    // Wider before narrower: a strip under a dialog is short, and a wider balloon is lower.
    for (const int w : {width, width * 3 / 2, width * 2}) {
        if (w > screenW) break;
        const int h = heightFor(w);
        std::vector<int> ys = {0, screenH - h};
        for (const HelperBox& d : dialogs) {
            ys.push_back(d.Y + d.H);
            ys.push_back(d.Y - h);
        }
        // A gap among a dialog's controls too (a drill's options at 800x600), when only they count.
        for (int y = kStep; y < screenH - h; y += kStep)
            ys.push_back(y);
        for (const int y : ys) {
            if (y < 0 || y + h > screenH) continue;
            for (int x = 0; x + w <= screenW; x += kStep) {
                const HelperBox at{x, y, w, h};
                if (Overlap(at, figure) || std::any_of(obstacles.begin(), obstacles.end(),
                                                       [&](const HelperBox& o) { return Overlap(at, o); }))
                    continue;
                // Distance from her middle to the balloon's nearest point.
                const long long dx = std::max({0, x - centre, centre - (x + w)});
                // Zero while her middle lies within the balloon's height; a balloon from 100 to
                // 200 with her middle at 260 gives 60.
                const long long dy = std::max({0, y - middle, middle - (y + h)});
                const long long distance = dx * dx + dy * dy;
                // On a tie the earlier candidate stays, so the screen's edges come before the
                // dialogs' edges, and those before the 8-pixel steps.
                if (!best || distance < bestDistance) {
                    const bool down = y + h / 2 < middle;
                    best = HelperBalloonPlace{
                        x, y, w, std::clamp(centre - x, std::min(20, w / 2), std::max(w / 2, w - 20)), down};
                    bestDistance = distance;
                }
            }
        }
        // A wider balloon is tried only when this width found no place at all, even if it could
        // stand nearer.
        if (best) return best;
    }
    return best;
}

std::int16_t HelperSizeForClass(int sizeClass) {
    if (sizeClass >= 3) return 212;
    if (sizeClass == 2) return 179;
    return 143;
}

// Matches the exact sizes HelperSizeForClass returns; 212 and any other value get 35.
int HelperRaise(int size) {
    if (size == 143) return 25;
    if (size == 179) return 27;
    return 35;
}

}  // namespace ovanta
