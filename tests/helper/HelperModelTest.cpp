#include <gtest/gtest.h>

#include "helper/HelperIntroductions.h"
#include "helper/HelperModel.h"

namespace ovanta {
namespace {

using Shown = std::array<std::int16_t, 300>;

HelperState Loaded() {
    HelperState state;
    state.Missing = false;
    return state;
}

TEST(PlanIntroduction, OncePerPlayerThenOnlyPlaced) {
    HelperState state = Loaded();
    Shown player{};
    IntroductionPlan first = PlanIntroduction(state, player, 183, true, false);
    EXPECT_TRUE(first.Speak);
    EXPECT_TRUE(first.Place);
    // Heard once said where the user sees her, which the plan cannot know.
    EXPECT_EQ(player[183], 0);
    player[183] = -1;
    const IntroductionPlan again = PlanIntroduction(state, player, 183, true, false);
    EXPECT_FALSE(again.Speak);
    EXPECT_TRUE(again.Place);  // still moves beside the screen
    Shown other{};
    EXPECT_TRUE(PlanIntroduction(state, other, 183, true, false).Speak);
}

TEST(PlanIntroduction, RepeatNoVoiceAndEdges) {
    struct Case {
        const char* name;
        int id;
        bool missing, visible, justShown, noVoice, heard;
        bool stop, place, speak;
    };
    const Case cases[] = {
        {"zero", 0, false, true, false, false, false, false, false, false},
        {"hundred", 100, false, true, false, false, false, false, false, false},
        {"missing", 183, true, true, false, false, false, false, false, false},
        {"not visible", 183, false, false, false, false, false, false, false, false},
        {"just shown", 183, false, false, true, false, false, true, true, true},
        {"no voice", 183, false, true, false, true, false, true, true, false},
        {"repeat with no voice", -183, false, true, false, true, true, true, false, true},
        {"setup pages stay put", 103, false, true, false, false, false, true, false, true},
        {"screen without text", 20, false, true, false, false, false, true, true, true},
        {"beyond the table", 400, false, true, false, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        HelperState state = Loaded();
        state.Missing = c.missing;
        state.State[0] = c.justShown ? -1 : 0;
        Shown shown{};
        if (c.heard) shown[183] = -1;
        const IntroductionPlan plan = PlanIntroduction(state, shown, c.id, c.visible, c.noVoice);
        EXPECT_EQ(plan.Stop, c.stop) << c.name;
        EXPECT_EQ(plan.Place, c.place) << c.name;
        EXPECT_EQ(plan.Speak, c.speak) << c.name;
    }
}

TEST(PlanIntroduction, RememberedScreenAndJustShownFlag) {
    HelperState state = Loaded();
    Shown shown{};
    state.State[0] = -1;
    PlanIntroduction(state, shown, 102, false, false);
    EXPECT_EQ(state.State[1], 102);
    EXPECT_EQ(state.State[0], 0);  // cleared by the introduction that spoke
    // A repeat does not change the remembered screen; before any screen it does nothing.
    EXPECT_TRUE(PlanIntroduction(state, shown, -102, true, false).Greet);
    EXPECT_EQ(state.State[1], 102);
    HelperState fresh = Loaded();
    EXPECT_FALSE(PlanIntroduction(fresh, shown, -fresh.State[1], true, false).Stop);
}

TEST(HelperPlace, BesideTheWindow) {
    EXPECT_EQ(HelperBesideX(1024, 500, 212, true), 1024 - 212 - 2);
    EXPECT_EQ(HelperBesideX(1024, 400, 143, false), 712);         // centred window's right edge
    EXPECT_EQ(HelperBesideX(1024, 900, 212, false), 1024 - 250);  // no room on its right
    EXPECT_EQ(HelperBesideX(800, 300, 143, false), 550 + 18);
    EXPECT_EQ(HelperBesideX(1025, 400, 143, false), 712);  // 712.5 rounds to even
    EXPECT_EQ(HelperBesideY(768, 212), 278);
}

// Where the figure goes among dialogs on a 1280x1024 screen: it stays where it is clear, else it
// stands beside the dialog in front, else off the screen.
TEST(HelperPlace, ClearOfEveryDialog) {
    const HelperBox figure{1030, 406, 212, 212};  // a wide window's "250 from the right edge"
    struct Case {
        const char* what;
        std::vector<HelperBox> dialogs;
        std::optional<HelperPlace> want;
    };
    const Case cases[] = {
        {"no dialog", {}, HelperPlace{1030, 406}},
        {"a dialog elsewhere", {{100, 100, 500, 400}}, HelperPlace{1030, 406}},
        {"room on its right", {{800, 300, 250, 300}}, HelperPlace{1050, 406}},
        {"room on its left", {{400, 200, 700, 600}}, HelperPlace{188, 406}},
        {"room on its left only", {{240, 200, 1040, 600}}, HelperPlace{28, 406}},
        {"room below only", {{0, 100, 1280, 600}}, HelperPlace{1030, 700}},
        {"room above only", {{0, 300, 1280, 724}}, HelperPlace{1030, 88}},
        {"the whole screen", {{0, 0, 1280, 1024}}, std::nullopt},
        // Beside the front dialog but over the one under it: the next side is taken.
        {"a second dialog on the right", {{800, 300, 250, 300}, {1050, 0, 230, 1024}}, HelperPlace{588, 406}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelperClearPlace(figure, c.dialogs, 1280, 1024), c.want) << c.what;
}

// A dialog as large as a 1024x768 screen: the figure (160 square) stands 250 from the right edge
// when no control lies under it there, else at the nearest place clear of them.
TEST(HelperPlace, AmongADialogsControls) {
    const HelperBox wanted{774, 304, 160, 160};
    struct Case {
        const char* what;
        std::vector<HelperBox> controls;
        std::optional<HelperPlace> want;
    };
    const Case cases[] = {
        {"no control there", {{10, 10, 700, 700}, {940, 0, 84, 768}}, HelperPlace{774, 304}},
        {"a button under her: just below it", {{700, 200, 300, 150}}, HelperPlace{774, 352}},
        {"a column of buttons: just left of it", {{760, 0, 264, 768}}, HelperPlace{598, 304}},
        {"controls everywhere", {{0, 0, 1024, 300}, {0, 300, 1024, 468}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelperPlaceAmongControls(wanted, c.controls, 1024, 768), c.want) << c.what;
}

// Where the balloon goes over a figure 160 wide on a 1024x768 screen, its text taller when narrower.
TEST(HelperPlace, BalloonClearOfEveryDialog) {
    const auto heightFor = [](int width) { return 24000 / width; };
    struct Case {
        const char* what;
        HelperBox figure;
        std::vector<HelperBox> dialogs;
        std::optional<HelperBalloonPlace> want;
    };
    const Case cases[] = {
        {"no dialog: over her, at the screen's edge",
         {0, 278, 160, 160},
         {},
         HelperBalloonPlace{0, 198, 240, 80, true}},
        // User Setup centred on the screen leaves 182 beside her: the balloon narrows to fit.
        {"narrowed beside User Setup",
         {0, 278, 160, 160},
         {{182, 90, 640, 489}},
         HelperBalloonPlace{0, 165, 180, 80, true}},
        {"slides off a dialog",
         {600, 278, 160, 160},
         {{300, 100, 250, 150}},
         HelperBalloonPlace{550, 198, 240, 130, true}},
        {"below her near the top", {600, 50, 160, 160}, {}, HelperBalloonPlace{532, 210, 240, 148, false}},
        {"below her when a dialog is above",
         {600, 278, 160, 160},
         {{0, 0, 1024, 250}},
         HelperBalloonPlace{532, 438, 240, 148, false}},
        {"no room at all",
         {0, 278, 160, 160},
         {{0, 0, 1024, 278}, {0, 438, 1024, 330}, {150, 0, 874, 768}},
         std::nullopt},
        {"she is off the screen", {-160, 278, 160, 160}, {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelperBalloonClearPlace(c.figure, 240, 140, heightFor, c.dialogs, 1024, 768), c.want)
            << c.what;
}

// With no room beside her (a 212 figure left of User Setup at 800x600) the balloon stands apart, in
// the strip below the dialog, its tail up toward her; wider where the strip is short.
TEST(HelperPlace, BalloonApartFromHer) {
    const auto heightFor = [](int width) { return 24000 / width; };
    const HelperBox figure{0, 159, 212, 212};
    struct Case {
        const char* what;
        HelperBox dialog;
        std::optional<HelperBalloonPlace> want;
    };
    const Case cases[] = {
        {"below the dialog", {70, 25, 640, 470}, HelperBalloonPlace{0, 495, 240, 106, false}},
        {"a short strip: wider", {70, 25, 640, 520}, HelperBalloonPlace{0, 545, 480, 106, false}},
        {"the dialog fills the screen", {0, 0, 800, 600}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelperBalloonApartPlace(figure, 240, heightFor, {c.dialog}, {c.dialog}, 800, 600), c.want)
            << c.what;
}

// A dialog as large as an 800x600 screen, its controls above her, left of her and in a row at its
// foot (a drill's options): the balloon takes the gap on her right, clear of her.
TEST(HelperPlace, BalloonInAGapAmongTheControls) {
    const auto heightFor = [](int width) { return 24000 / width; };
    const HelperBox figure{326, 298, 212, 212};
    const std::vector<HelperBox> controls = {{60, 0, 707, 322}, {60, 322, 266, 230}, {60, 520, 707, 32}};
    EXPECT_EQ(HelperBalloonApartPlace(figure, 240, heightFor, {{60, 0, 707, 552}}, controls, 800, 600),
              (HelperBalloonPlace{544, 328, 240, 20, true}));
}

TEST(HelperSize, BySizeClass) {
    EXPECT_EQ(HelperSizeForClass(1), 143);
    EXPECT_EQ(HelperSizeForClass(2), 179);
    EXPECT_EQ(HelperSizeForClass(3), 212);
    EXPECT_EQ(HelperRaise(143), 25);
    EXPECT_EQ(HelperRaise(179), 27);
    EXPECT_EQ(HelperRaise(212), 35);
}

TEST(Introductions, Texts) {
    EXPECT_EQ(IntroductionTexts(30).size(), 2U);
    EXPECT_EQ(IntroductionTexts(43), IntroductionTexts(44));
    EXPECT_TRUE(IntroductionTexts(21).empty());
    EXPECT_TRUE(IntroductionTexts(122).empty());
    EXPECT_EQ(IntroductionTexts(173).front(), "Use this screen to define keyboard actions");
    // The journal's text names the data base this program uses.
    EXPECT_NE(IntroductionTexts(172).front().find("SQLite"), std::string::npos);
    EXPECT_EQ(IntroductionTexts(172).front().find("Access"), std::string::npos);
}

}  // namespace
}  // namespace ovanta
