/*
 * Checks the rules behind the table options pages without opening a window: the seat panels for a
 * table format, the stored seat choices, the choice of a table picture, and the removal of single
 * cards from the decks. A SeatScreen laid out from format and Ultra-Real mode decides which seats
 * count when choices are loaded or stored. Choosing a picture writes the format into the
 * PlayerRecord and drops the earlier seat choice. Where a choice can be refused, the tests also
 * check that the record stays as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Options.h"
#include "settings/BalloonTexts.h"
#include "settings/DeckEdits.h"
#include "settings/SeatChoices.h"
#include "settings/TableFormatChoice.h"
#include "shell/SetupPages.h"

namespace ovanta {
namespace {

using namespace SeatChoices;

// One letter per seat 1..7: '-' panel hidden, 'h' human offered, 'd' human disabled, 'x' human hidden.
std::string Shape(const SeatScreen& s) {
    std::string out;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const SeatPanel& p = s.Panels[static_cast<std::size_t>(seat)];
        // The tests go from strongest to weakest: a hidden panel hides its human button too, and a
        // hidden button makes its enabled state irrelevant.
        out += !p.Shown ? '-' : !p.HumanShown ? 'x' : !p.HumanEnabled ? 'd' : 'h';
    }
    return out;
}

// Joins the captions of the shown seats in seat order. Hidden seats add nothing, so the text also
// reveals whether numbering starts at the first seat that is shown: in Ultra-Real mode seat 2
// carries the caption Seat 1.
std::string Captions(const SeatScreen& s) {
    std::string out;
    for (int seat = 1; seat <= kSeats; ++seat)
        if (s.Panels[static_cast<std::size_t>(seat)].Shown)
            out += s.Panels[static_cast<std::size_t>(seat)].Caption + "|";
    return out;
}

TEST(SeatScreenTest, PanelsAndCaptionsFollowTheTable) {
    struct Case {
        int format;
        bool ultra;
        const char* shape;
        const char* captions;
    } cases[] = {
        {0, false, "xhhhdx-", "Seat 1|Seat 2|Seat 3|Seat 4|Seat 5|Seat 6|"},
        {3, false, "xhhhhhx", "Seat 1|Seat 2|Seat 3|Seat 4|Seat 5|Seat 6|Seat 7|"},
        {0, true, "-hhhd--", "Seat 1|Seat 2|Seat 3|Seat 4|"},
        {3, true, "-hhhhh-", "Seat 1|Seat 2|Seat 3|Seat 4|Seat 5|"},
        {4, false, "xhhhhhx", "1|2|3|4|5|6|7|"},
        {12, false, "xhhhhhx", "1|2|3|4|5|6|7|"},  // a format out of range keeps the numbers
    };
    for (const Case& c : cases) {
        const SeatScreen s = LayOutSeatScreen(c.format, c.ultra);
        EXPECT_EQ(Shape(s), c.shape) << c.format << c.ultra;
        EXPECT_EQ(Captions(s), c.captions) << c.format << c.ultra;
        // Depends on the format alone, so it also holds for format 0 in Ultra-Real mode, where
        // only four panels are shown.
        EXPECT_EQ(s.SixSeatsAtTop, c.format == 0);
    }
}

Choices Seats(std::initializer_list<std::pair<int, int>> marks) {
    Choices c;
    // Seats that a case does not mention count as empty, so each case lists only the occupied
    // ones.
    c.fill(kNoPlayer);
    for (auto [seat, kind] : marks)
        c[static_cast<std::size_t>(seat)] = kind;
    return c;
}

TEST(SeatChoicesTest, OkStoresOneToThreeHumansAndCountsShownComputers) {
    struct Case {
        const char* name;
        int format;
        bool ultra;
        Choices chosen;
        const char* message;
        // Indexed by seat, with place 0 unused. A human is stored as 0, an empty seat as 1 and a
        // computer player as 2, so the case with seat 6 human and seats 1 and 7 computer gives 2,
        // 1, 1, 1, 1, 0, 2. Occupants of hidden seats are stored as 1 and left out of the computer
        // count.
        std::array<std::int16_t, 8> stored;
        int computers;
    } cases[] = {
        {"four humans",
         3,
         false,
         Seats({{2, kHuman}, {3, kHuman}, {4, kHuman}, {6, kHuman}}),
         "Maximum of three human players allowed.",
         {},
         0},
        {"none", 3, false, Seats({{2, kComputer}}), "Must have at least one human player.", {}, 0},
        {"seat 6 alone",
         3,
         false,
         Seats({{6, kHuman}, {1, kComputer}, {7, kComputer}}),
         "",
         {0, 2, 1, 1, 1, 1, 0, 2},
         2},
        {"ultra five: seats 1 and 7 hidden",
         3,
         true,
         Seats({{1, kComputer}, {2, kComputer}, {3, kHuman}, {7, kHuman}}),
         "",
         {0, 1, 2, 0, 1, 1, 1, 1},
         1},
        {"ultra four: seat 6 hidden too",
         0,
         true,
         Seats({{3, kHuman}, {6, kComputer}, {5, kComputer}}),
         "",
         {0, 1, 1, 0, 1, 2, 1, 1},
         1},
        // A human on a hidden seat is not the one the dialog needs.
        {"only human hidden", 0, true, Seats({{6, kHuman}}), "Must have at least one human player.", {}, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord player;
        // A value no case would store, so a refused choice that still wrote the count would be
        // noticed.
        player.SeatSelectionCount = 9;
        const StoreResult r = StoreChoices(player, c.chosen, LayOutSeatScreen(c.format, c.ultra));
        EXPECT_EQ(r.Message, c.message) << c.name;
        EXPECT_EQ(r.Accepted, std::string(c.message).empty()) << c.name;
        if (!r.Accepted) {
            // A refusal leaves no seat choice in force, and the rest of this case is skipped
            // because nothing was stored to compare.
            EXPECT_EQ(player.SeatSelectionUsed, 0) << c.name;
            EXPECT_EQ(player.SeatSelectionCount, 9) << c.name;
            continue;
        }
        EXPECT_EQ(player.SeatSelectionUsed, -1) << c.name;
        for (int seat = 1; seat <= kSeats; ++seat)
            EXPECT_EQ(player.SeatSelection[static_cast<std::size_t>(seat)],
                      c.stored[static_cast<std::size_t>(seat)])
                << c.name << " seat " << seat;
        EXPECT_EQ(player.SeatSelectionCount, c.computers) << c.name;
    }
}

TEST(SeatChoicesTest, LoadShowsTheStoredChoiceOrTheDefaults) {
    // Format 3 shows all seven seats but offers no human on seats 1 and 7, which matters for the
    // damaged values below.
    const SeatScreen seven = LayOutSeatScreen(3, false);
    PlayerRecord player;
    player.SeatSelection = {0, 2, 0, 1, 1, 2, 0, 1};
    // The stored seats are ignored until SeatSelectionUsed is set, however valid they look.
    EXPECT_EQ(LoadChoices(player, seven), DefaultChoices());  // no choice in force
    player.SeatSelectionUsed = -1;
    // The seven seats come back as stored. Place 0 differs from the record because it stands for
    // no seat and keeps its default.
    EXPECT_EQ(LoadChoices(player, seven), (Choices{1, 2, 0, 1, 1, 2, 0, 1}));
    // Out of range, or a human on a seat that offers none: that seat keeps its default.
    player.SeatSelection = {0, 0, 7, -3, 2, 0, 1, 0};
    EXPECT_EQ(LoadChoices(player, seven), (Choices{1, 1, 1, 0, 2, 0, 1, 1}));
    // The same record on the six-seat table: seat 5 is shown there with its human button disabled,
    // so its stored human is dropped for the default of 1, where the seven-seat table kept the 0.
    EXPECT_EQ(LoadChoices(player, LayOutSeatScreen(0, false)), (Choices{1, 1, 1, 0, 2, 1, 1, 1}));
}

TEST(TableFormatChoiceTest, EachPictureAtEachTableWidthAndColourDepth) {
    // Stored format per picture, or the start of the refusal.
    struct Expect {
        int picture;
        int format;
        bool ultra;
    };
    // Format alone does not identify a picture: 0, 8 and 9 all store format 0, and 3 and 10 both
    // store format 3. Option 150 marks picture 8 and option 184 marks the Ultra-Real ones.
    const Expect stored[] = {{0, 0, false}, {1, 4, false}, {2, 1, false}, {3, 3, false},
                             {4, 2, false}, {5, 5, false}, {6, 6, false}, {7, 7, false},
                             {8, 0, false}, {9, 0, true},  {10, 3, true}};
    for (const int width : {640, 800, 1024, 1280}) {
        for (const bool fullColor : {true, false}) {
            for (const Expect& e : stored) {
                PlayerRecord player;
                // The record starts with a format, a seat choice, option 150 and flags that an
                // accepted choice has to replace, so both a missing write and an unwanted one can
                // be seen.
                player.TableFormat = 5;
                player.SeatSelectionUsed = -1;
                player.NewPlayerFlags.Assign("YYYY");
                SetOption(player, 150, true);
                const auto choice = TableFormatChoice::Choose(player, e.picture, width, fullColor);
                std::string refusal;
                // The order of these branches is the order in which refusals win. Picture 9 at
                // width 640 in low colour is refused for its width, not its colours, and picture 8
                // at 1280 gets the general message for that width.
                if (e.ultra && width < 800)
                    refusal = "Ultra-Real modes are not valid";
                else if (!e.ultra && width > 1024)
                    refusal = "Only Ultra-Real modes are valid at 1280x1024 resolution.";
                else if (e.ultra && !fullColor)
                    refusal = "The Ultra-Real modes require";
                else if (e.picture == 8 && width < 800)
                    refusal = "Head-On mode is not valid";
                const std::string where = std::to_string(e.picture) + "@" + std::to_string(width) +
                                          (fullColor ? "" : " low colour");
                ASSERT_EQ(choice.Accepted, refusal.empty()) << where;
                // Compares only the start of the message. An empty refusal matches any text, so
                // for accepted choices this line says nothing about the message.
                EXPECT_EQ(choice.Message.rfind(refusal, 0), 0u) << where << ": " << choice.Message;
                // Only the Head-On refusal is shown in the error box; the others are reported in
                // the other way.
                EXPECT_EQ(choice.InErrorBox, refusal.rfind("Head-On", 0) == 0) << where;
                if (!choice.Accepted) {
                    EXPECT_EQ(player.TableFormat, 5) << where;
                    EXPECT_TRUE(GetOption(player, 150)) << where;
                    EXPECT_EQ(player.SeatSelectionUsed, -1) << where;
                    EXPECT_EQ(player.NewPlayerFlags.At(1), 'Y') << where;
                    continue;
                }
                EXPECT_EQ(player.TableFormat, e.format) << where;
                EXPECT_EQ(GetOption(player, 184), e.ultra) << where;
                EXPECT_EQ(GetOption(player, 150), e.picture == 8) << where;
                // Seats chosen for the earlier table may not exist on the new one, so the stored
                // choice is no longer in force.
                EXPECT_EQ(player.SeatSelectionUsed, 0) << where;
                EXPECT_EQ(player.NewPlayerFlags.At(1), 'N') << where;
            }
        }
    }
}

TEST(TableFormatChoiceTest, HeadOnSwitchesItsOptionsOffAndLeavesOption130) {
    PlayerRecord player;
    // All of these are switched on first, so that finding them off afterwards proves that picture
    // 8 cleared them.
    for (const int n : {111, 38, 105, 104, 184})
        SetOption(player, n, true);
    player.TournamentMode = 0;
    ASSERT_TRUE(TableFormatChoice::Choose(player, 8, 800, true).Accepted);
    for (const int n : {111, 38, 105, 104, 184})
        EXPECT_FALSE(GetOption(player, n)) << n;
    EXPECT_FALSE(GetOption(player, 130));  // only the User Setup page turns it on
    // Started at 0 above, so the 2 was written by the choice.
    EXPECT_EQ(player.TournamentMode, 2);
    EXPECT_EQ(TableFormatChoice::Pictures().size(), 11u);
}

// Where the player sits at a table is told in one wording wherever its picture is shown: under the
// picture in Table Format and in User Setup, and in both windows' balloons.
TEST(TableFormatChoiceTest, EveryPictureTellsTheSameSeats) {
    // Cuts out the part from You sit up to the next full stop, so captions may differ around it. A
    // text without those words gives an empty string, and then the other places must lack them
    // too. If no stop follows, substr limits the length to the rest of the text.
    const auto seats = [](std::string_view text) {
        const std::size_t from = text.find("You sit");
        return from == std::string_view::npos ? std::string()
                                              : std::string(text.substr(from, text.find('.', from) - from));
    };
    for (const TableFormatChoice::Picture& picture : TableFormatChoice::Pictures()) {
        SCOPED_TRACE(picture.Number);
        const std::string told = seats(picture.Caption);
        const SetupPages::FormatPicture* setup = SetupPages::FindFormatPicture(picture.Number);
        // Has to stop the test here, since the caption is read through this pointer on the next
        // line.
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(seats(setup->Caption), told);
        // Both windows name their table pictures by the same pattern, so one key, for example
        // tab1pic(2), serves both lookups.
        const std::string key = "tab1pic(" + std::to_string(picture.Number) + ")";
        for (const BalloonWindow window : {BalloonWindow::frmtabf3, BalloonWindow::frmwho})
            EXPECT_EQ(seats(BalloonText(window, key, {})), told) << BalloonWindowName(window);
    }
}

using namespace DeckEditing;

TEST(DeckEditingTest, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> clicks;  // deck, suit, rank
        int deck;
        // The advantage in ten-thousandths of a percent: 6923 is shown as .69% and -6077 rounds to
        // -.61%. Taking out one card of each rank nearly cancels, leaving -1, which is shown as
        // .00% without a sign.
        std::int64_t raw;
        const char* shown;
    } cases[] = {
        {"one five", {{0, 0, 5}}, 0, 6923, ".69%"},
        {"one ace", {{0, 2, 1}}, 0, -6077, "-.61%"},
        {"a full rank set",
         {{0, 0, 1},
          {0, 1, 2},
          {0, 2, 3},
          {0, 3, 4},
          {0, 0, 5},
          {0, 0, 6},
          {0, 0, 7},
          {0, 0, 8},
          {0, 0, 9},
          {0, 0, 10},
          {0, 0, 11},
          {0, 0, 12},
          {0, 0, 13}},
         0,
         -1,
         ".00%"},
        {"a cell clicked twice", {{3, 1, 9}, {3, 1, 9}}, 3, 0, ".00%"},
        {"another deck does not count", {{1, 0, 5}}, 0, 0, ".00%"},
        {"outside the grid", {{8, 0, 5}, {0, 4, 5}, {0, 0, 0}, {0, 0, 14}}, 0, 0, ".00%"},
    };
    for (const Case& c : cases) {
        PlayerRecord player;
        // Decks and suits count from 0 and ranks from 1 to 13. A click outside the grid, such as
        // deck 8, suit 4, or rank 0 or 14, must change nothing, and a second click on a cell puts
        // its card back.
        for (const auto& [deck, suit, rank] : c.clicks)
            Toggle(player, deck, suit, rank);
        const Money advantage = DeckAdvantage(player, c.deck);
        EXPECT_EQ(advantage.Raw(), c.raw) << c.name;
        EXPECT_EQ(FormatAdvantage(advantage), c.shown) << c.name;
    }
}

TEST(DeckEditingTest, SpanishTensOfEveryDeckAndReset) {
    PlayerRecord player;
    // Marks the tens directly in the record instead of clicking them, which also ties Position to
    // the places that DeckAdvantage reads.
    for (int deck = 0; deck < kDecks; ++deck)
        for (int suit = 0; suit < kSuits; ++suit)
            player.DeckEdits[static_cast<std::size_t>(Position(deck, suit, 10))] = -1;
    for (int deck = 0; deck < kDecks; ++deck) {
        // Four tens are out of each deck, at -5077 apiece. The result stays the same for each deck
        // although all of them are marked, because only the asked deck is counted.
        EXPECT_EQ(DeckAdvantage(player, deck).Raw(), -20308) << deck;
        EXPECT_EQ(FormatAdvantage(DeckAdvantage(player, deck)), "-2.03%");
    }
    // Eight decks of 52 cards fill places 0 to 415, so 416 belongs to no card. Reset has to clear
    // the whole array and not just the card places.
    player.DeckEdits[416] = -1;
    Reset(player);
    for (const std::int16_t mark : player.DeckEdits)
        EXPECT_EQ(mark, 0);
}

TEST(DeckEditingTest, StrayMarksCountAsOutAndOneClickPutsThemBack) {
    PlayerRecord player;
    // The normal mark is -1, but any value other than 0 counts as a removed card.
    player.DeckEdits[4] = 5;  // deck 0, suit 0, the five
    EXPECT_TRUE(Removed(player, 0, 0, 5));
    EXPECT_EQ(DeckAdvantage(player, 0).Raw(), 6923);
    // Toggle returns whether the card is out after the click. The stray 5 is cleared to 0 in one
    // click, and the next click writes the normal -1.
    EXPECT_FALSE(Toggle(player, 0, 0, 5));
    EXPECT_EQ(player.DeckEdits[4], 0);
    EXPECT_TRUE(Toggle(player, 0, 0, 5));
    EXPECT_EQ(player.DeckEdits[4], -1);
}

}  // namespace
}  // namespace ovanta
