/*
 * Checks the small rules applied while the program starts: card names, accuracy and error panels,
 * the size menu, the small-screen option, chip values, table texts and the conversion of old
 * shuffle files. Most of them are plain functions tested with tables of inputs and results. The
 * shuffle cases work on real files in a temporary folder and need an open player file with a
 * header, since the conversion notes there that it has been done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "engine/ShuffleRecord.h"
#include "game/StartupState.h"
#include "shell/AccuracyPanels.h"
#include "shell/CardNames.h"
#include "shell/SizeMenu.h"
#include "shell/StartupFiles.h"
#include "shell/TableTexts.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Ranks run from 1 for the ace to 13 for the king, one ahead of the index into the list. A rank
// outside that range gives an empty name and not an error.
TEST(CardNames, NameEveryRankAndNothingElse) {
    const std::vector<std::string_view> expected = {"Ace", "Deuce", "3",   "4",    "5",     "6",   "7",
                                                    "8",   "9",     "Ten", "Jack", "Queen", "King"};
    for (int rank = 1; rank <= 13; ++rank)
        EXPECT_EQ(CardName(rank), expected[static_cast<std::size_t>(rank - 1)]);
    EXPECT_EQ(CardName(0), "");
    EXPECT_EQ(CardName(14), "");
    EXPECT_EQ(CardName(-1), "");
}

// The share is decisions less errors, over decisions: 30 with 2 errors is 28/30, or 93.3, shown as
// 93%. An exact half goes to the even number, so 87.5 shows as 88 but 98.5 as 98. Without
// decisions, or with a negative count, there is no text at all, which also avoids dividing by
// zero.
TEST(AccuracyPanels, ShowTheRoundedShareOfRightDecisions) {
    struct Case {
        int decisions;
        int errors;
        const char* text;  // nullptr: the designed text stays
    };
    const Case cases[] = {
        {0, 0, nullptr},  {-5, 0, nullptr}, {30, 2, "93%"},
        {40, 4, "90%"},   {8, 1, "88%"},    {200, 1, "100%"},  // 99.5 rounds half to even
        {600, 3, "100%"},                                      // 99.5 again
        {200, 3, "98%"},                                       // 98.5 to even
        {1, 0, "100%"},   {3, 3, "0%"},
    };
    for (const Case& c : cases) {
        const auto text = AccuracyText(c.decisions, c.errors);
        if (c.text == nullptr) {
            EXPECT_FALSE(text.has_value()) << c.decisions;
        } else {
            ASSERT_TRUE(text.has_value()) << c.decisions;
            EXPECT_EQ(*text, c.text) << c.decisions << "/" << c.errors;
        }
    }
}

// The two panels are decided apart. The first argument alone brings up pnlerr. PnlErrB appears
// with the second and last arguments on, the third at 0 and the fourth off; a third argument of 1
// or a fourth that is on takes it away again.
TEST(AccuracyPanels, TheBetPanelShowsOnlyOnTheRealisticTopTable) {
    EXPECT_FALSE(ErrorPanelsAtStart(false, false, 0, false, true).pnlerr);
    EXPECT_FALSE(ErrorPanelsAtStart(false, false, 0, false, true).PnlErrB);
    const auto warn = ErrorPanelsAtStart(true, false, 0, false, false);
    EXPECT_TRUE(warn.pnlerr);
    EXPECT_FALSE(warn.PnlErrB);
    EXPECT_TRUE(ErrorPanelsAtStart(false, true, 0, false, true).PnlErrB);
    EXPECT_FALSE(ErrorPanelsAtStart(true, true, 1, false, true).PnlErrB);
    EXPECT_FALSE(ErrorPanelsAtStart(true, true, 0, true, true).PnlErrB);
}

// The first argument is the current size, the second the largest the screen takes. With 3 and 2
// the sizes 0 to 2 are visible, and the check mark still sits on the hidden size 3, so visibility
// and check mark must not be derived from each other.
TEST(SizeMenu, HidesSizesTheScreenCannotTakeButChecksTheCurrentOne) {
    const SizeMenuState big = SizeMenuFor(3, 2);
    EXPECT_EQ(big.Visible, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(big.Checked, (std::array<bool, 4>{false, false, false, true}));
    const SizeMenuState small = SizeMenuFor(0, 0);
    EXPECT_EQ(small.Visible, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(small.Checked, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(SizeMenuFor(1, 3).Visible, (std::array<bool, 4>{true, true, true, true}));
}

// The limit is 1200 pixels: 1199 switches the option on, 1200 does not. Only 'Y' locks it; a blank
// and an 'N' both leave it open to the switch.
TEST(SmallScreen, ANarrowScreenSwitchesTheMaximiseOptionOnUnlessLocked) {
    const struct {
        int Width;
        char Locked;
        bool On;
    } cases[] = {{1199, ' ', true}, {1200, ' ', false}, {800, 'Y', false}, {800, 'N', true}};
    for (const auto& c : cases) {
        PlayerRecord player;
        player.Option162Locked.Set(0, c.Locked);
        SwitchOnSmallScreenOption(player, c.Width);
        EXPECT_EQ(GetOption(player, Opt::MaximiseOnSmallScreen), c.On) << c.Width << c.Locked;
    }
    // A wide screen leaves an option the player has alone.
    PlayerRecord on;
    SetOption(on, Opt::MaximiseOnSmallScreen, true);
    SwitchOnSmallScreenOption(on, 1600);
    EXPECT_TRUE(GetOption(on, Opt::MaximiseOnSmallScreen));
}

// Three things have to hold together: the option is on, the size class is the largest the screen
// takes, and the width is at most 1024. Largest is relative to the screen, so class 0 with a
// maximum of 0 is maximised, while class 1 with a maximum of 2 is not.
TEST(SmallScreen, MaximisesOnlyTheLargestSizeOnAScreenUnder1025Pixels) {
    const struct {
        bool Option;
        int SizeClass, MaxSizeClass, Width;
        bool Maximised;
    } cases[] = {
        {true, 2, 2, 1024, true},  {true, 2, 2, 1025, false}, {true, 1, 2, 1024, false},
        {false, 2, 2, 800, false}, {true, 0, 0, 640, true},
    };
    for (const auto& c : cases) {
        PlayerRecord player;
        SetOption(player, Opt::MaximiseOnSmallScreen, c.Option);
        player.SizeClass = static_cast<std::int16_t>(c.SizeClass);
        EXPECT_EQ(MaximisesOnSmallScreen(player, c.MaxSizeClass, c.Width), c.Maximised)
            << c.Option << " " << c.SizeClass << "/" << c.MaxSizeClass << " " << c.Width;
    }
}

// Chips are listed from the highest value down. The flag turns the last one, index 6, from 50
// cents into 2.50.
TEST(StartupState, ChipValuesAndAnimationSteps) {
    const auto plain = StandardChipValues(false);
    EXPECT_EQ(plain[0], Money::FromWhole(1000));
    EXPECT_EQ(plain[3], Money::FromWhole(25));
    EXPECT_EQ(plain[5], Money::FromWhole(1));
    EXPECT_EQ(plain[6], Money::FromCents(50));
    EXPECT_EQ(StandardChipValues(true)[6], Money::FromCents(250));
    EXPECT_EQ(StartupState::AnimStepsOf(0), 3);
    EXPECT_EQ(StartupState::AnimStepsOf(1), 3);
    EXPECT_EQ(StartupState::AnimStepsOf(2), 2);
    EXPECT_EQ(StartupState::AnimStepsOf(3), 2);
}

// The blanks around the betting strategy's name are trimmed, so its padding does not get into the
// window title.
TEST(TableTexts, CaptionNamesCasinoAndStrategies) {
    EXPECT_EQ(
        TableCaption("Golden Palms", "Basic", "  Hi-Lo ramp     "),
        "Casino Ovanta BJ, Casino: Golden Palms, Playing Strategy: Basic, Betting Strategy: Hi-Lo ramp");
}

// Label 0 of the card grid is blank, so its texts begin at row 1. The blank in "Segment Counts "
// belongs to the text. Grid 3 has a blank row 8 and then a block from "Aces" to "Segment Counts "
// in rows 9 to 24, sixteen rows like rows 1 to 16 of grid 0. An unknown grid number gives an empty
// list.
TEST(TableTexts, StatisticsGridsHaveTheirRowsAndLabels) {
    const auto cards = StatGridLabels(0);
    ASSERT_EQ(cards.size(), 17U);
    EXPECT_EQ(cards[0], "");
    EXPECT_EQ(cards[1], "Aces");
    EXPECT_EQ(cards[16], "Segment Counts ");
    const auto bets = StatGridLabels(1);
    ASSERT_EQ(bets.size(), 10U);
    EXPECT_EQ(bets[9], "Bankroll Average");
    const auto accuracy = StatGridLabels(2);
    ASSERT_EQ(accuracy.size(), 20U);
    EXPECT_EQ(accuracy[1], "Play Correct");
    EXPECT_EQ(accuracy[19], "Camouflage Bets");
    const auto counts = StatGridLabels(3);
    ASSERT_EQ(counts.size(), 25U);
    EXPECT_EQ(counts[8], "");
    EXPECT_EQ(counts[9], "Aces");
    EXPECT_EQ(counts[24], "Segment Counts ");
    EXPECT_TRUE(StatGridLabels(4).empty());
}

// User Setup rewrites shuffles of the older layout once per player file: the header remembers it,
// and a shuffle copied in later in the old layout stays as it is.
TEST(StartupFiles, OldShufflesAreConvertedOncePerPlayerFile) {
    testing::TempFolder data;
    PlayerFile players;
    ASSERT_TRUE(players.Open(data.Path() / PlayerFile::kFileName).Ok);
    // The header has to be there first, because the conversion records in it that it has run.
    ASSERT_TRUE(players.WriteHeader(PlayerFile::NewHeader()).Ok);
    const auto oldShuffle = [&data](const char* name) {
        std::ofstream out(data.Path() / name, std::ios::binary);
        // The size alone marks these zero bytes as the older layout, and the size checks below
        // tell a converted file from an untouched one.
        const std::vector<char> bytes(ShuffleRecordOld::kSize, 0);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    oldShuffle("USH7.dat");
    EXPECT_TRUE(ConvertOldShuffles(players, data.Path()).empty());
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "USH7.dat"), ShuffleRecord::kSize);
    NamesHeaderRecord header;
    ASSERT_TRUE(players.ReadHeader(header).Ok);
    // The mark is -1, not 1, so code testing it should not compare with 1.
    EXPECT_EQ(header.ShufflesConverted, -1);

    // Same content as the first file, under a new name: with the mark set it keeps its old size
    // and no message is given.
    oldShuffle("USH8.dat");
    EXPECT_TRUE(ConvertOldShuffles(players, data.Path()).empty());
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "USH8.dat"), ShuffleRecordOld::kSize);
}

// A damaged old shuffle is kept aside and named once; it does not hold the conversion open, so the
// message does not come back at the next start.
TEST(StartupFiles, ADamagedOldShuffleIsNamedWithItsCopyOnce) {
    testing::TempFolder data;
    PlayerFile players;
    ASSERT_TRUE(players.Open(data.Path() / PlayerFile::kFileName).Ok);
    ASSERT_TRUE(players.WriteHeader(PlayerFile::NewHeader()).Ok);
    {
        std::ofstream out(data.Path() / "USH9.dat", std::ios::binary);
        const std::vector<char> bytes(ShuffleRecordOld::kSize, 1);  // control bytes in its name
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<std::string> first = ConvertOldShuffles(players, data.Path());
    ASSERT_EQ(first.size(), 1U);
    // Only the fixed part of the copy's name is compared, as its ending is not known beforehand.
    EXPECT_NE(first[0].find("USH9.dat.damaged-"), std::string::npos) << first[0];
    // The second call is silent because the mark in the header was set despite the damaged file.
    EXPECT_TRUE(ConvertOldShuffles(players, data.Path()).empty());
}

}  // namespace
}  // namespace ovanta
