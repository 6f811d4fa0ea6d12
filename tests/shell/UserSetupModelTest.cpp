/*
 * Checks the rules behind the setup window and the files read when the program starts. The
 * UserSetupModel tests work on a player file in a temporary folder and follow the list of names,
 * the selected name and the page switches. The SetupPages tests pass a choice to a static function
 * and look at what it wrote into a PlayerRecord, or at the message with which it refused. The
 * start-up tests put files into the folder, call LoadStartupFiles, and compare the filled state,
 * the returned messages and what is left on disk; a second call then shows what the first one
 * stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/NewPlayerDefaults.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "layout/PlayerLayoutInputs.h"
#include "layout/SeatModel.h"
#include "settings/BalloonTexts.h"
#include "settings/TableFormatChoice.h"
#include "shell/SetupPages.h"
#include "shell/SetupPictures.h"
#include "shell/ShellTestFixture.h"
#include "shell/StartupFiles.h"
#include "shell/UserSetupModel.h"
#include "support/ReadOnlyPath.h"

namespace ovanta::testing {
namespace {

// The player file, the folder and NewPlayer come from the base class. Googletest builds a new
// fixture for each test, so no names carry over.
class UserSetupModelTest : public PlayerFolderTest {
  protected:
    UserSetupModel m_model;
};

TEST_F(UserSetupModelTest, AnEmptyFolderIsFirstUse) {
    ASSERT_TRUE(m_model.LoadPlayerList(m_players, m_folder.Path(), BonusRecord{}).Ok);
    EXPECT_TRUE(m_model.FirstUse());
    EXPECT_TRUE(m_model.Names().empty());
    EXPECT_EQ(m_model.SelectedName(), "Type Name Here");
    // Loading the list also creates the bonus file when it is absent, holding exactly one record.
    EXPECT_EQ(std::filesystem::file_size(m_folder / "bonuses.dat"), BonusRecord::kSize);
    EXPECT_EQ(m_model.FirstUseRefusal(true, false),
              "You must initialize OV by entering OVBJ before you can use the drills.");
    EXPECT_EQ(m_model.FirstUseRefusal(false, false), "");
}

TEST_F(UserSetupModelTest, TheListShowsTheLastPlayerUnlessRemoved) {
    NewPlayer("Alice");
    NewPlayer("Bob");
    ASSERT_TRUE(m_model.LoadPlayerList(m_players, m_folder.Path(), BonusRecord{}).Ok);
    EXPECT_FALSE(m_model.FirstUse());
    EXPECT_EQ(m_model.Names(), (std::vector<std::string>{"Alice", "Bob"}));
    EXPECT_EQ(m_model.SelectedName(), "Bob");

    ASSERT_TRUE(m_model.RemovePlayer(m_players, m_folder.Path(), "Bob").Ok);
    EXPECT_EQ(m_model.Names(), (std::vector<std::string>{"Alice"}));
    EXPECT_EQ(m_model.SelectedName(), "Type Name Here");
    PlayerRecord removed;
    // Removal blanks the name and sets PlayerRemoved to -1 but leaves the record in its place, so
    // the numbers of other players stay valid. The first player added has number 2, which makes
    // Bob 3.
    ASSERT_TRUE(m_players.ReadPlayer(3, removed).Ok);
    EXPECT_EQ(removed.PlayerRemoved, -1);
    EXPECT_TRUE(removed.PlayerName.IsBlank());
}

TEST_F(UserSetupModelTest, RemovingOneOfTwoEqualNamesRemovesTheFirst) {
    NewPlayer("Ann");
    // A second "Ann" as an older file may hold it.
    PlayerRecord twin;
    ASSERT_TRUE(m_players.ReadPlayer(2, twin).Ok);
    int number = 0;
    ASSERT_TRUE(m_players.AppendPlayer(twin, number).Ok);
    // The match is by name and the first one found goes, so FindPlayer then returns the number of
    // the appended twin. The list was not loaded beforehand: RemovePlayer refreshes Names()
    // itself.
    ASSERT_TRUE(m_model.RemovePlayer(m_players, m_folder.Path(), "Ann").Ok);
    EXPECT_EQ(m_model.Names(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(m_players.FindPlayer("Ann"), number);
}

TEST(UserSetupScreenTest, MaxSizeClassFollowsTheScreenHeight) {
    // The heights stand on both sides of each limit: 600, 768 and 1024 start classes 1, 2 and 3.
    // Above 9000 the answer falls back to 0, the same as for a screen lower than 600.
    const std::pair<int, int> cases[] = {{599, 0},  {600, 1},  {767, 1},  {768, 2},
                                         {1023, 2}, {1024, 3}, {9000, 3}, {9001, 0}};
    for (const auto& [height, sizeClass] : cases)
        EXPECT_EQ(UserSetupModel::MaxSizeClassFor(height), sizeClass) << height;
}

TEST(UserSetupScreenTest, PageSwitchesAreFirstForwardOrBack) {
    UserSetupModel model;
    using T = UserSetupModel::Transition;
    EXPECT_EQ(model.SwitchTo(1), T::First);
    EXPECT_EQ(model.SwitchTo(2), T::Forward);
    // Switching to the page already shown counts as Forward; a lower page number is what makes it
    // Back.
    EXPECT_EQ(model.SwitchTo(2), T::Forward);
    EXPECT_EQ(model.SwitchTo(1), T::Back);
    EXPECT_EQ(model.CurrentPage(), 1);
}

// A picture's number is not the format that gets stored: picture 1 becomes format 4 and picture 9
// becomes format 0. A refusal must leave the record as it was, so TableFormat starts at -1 and has
// to be -1 still, and the flag keeps its 'Y'.
TEST(SetupPagesTest, TableFormatPicturesAndTheirRefusals) {
    const struct {
        int picture;
        int width;
        bool fullColor;
        bool accepted;
        std::string messageStart;
        int format;
    } cases[] = {
        {9, 640, true, false, "Ultra-Real modes are not valid", -1},
        {10, 800, false, false, "The Ultra-Real modes require", -1},
        {0, 1280, true, false, "Only Ultra-Real modes are valid at 1280x1024 resolution.", -1},
        {8, 1280, true, false, "Only Ultra-Real modes", -1},
        {8, 640, true, false, "Head-On mode is not valid", -1},
        {9, 1280, true, true, "", 0},
        {1, 640, true, true, "", 4},
        {2, 640, true, true, "", 1},
        {7, 1024, false, true, "", 7},
    };
    for (const auto& c : cases) {
        PlayerRecord player;
        player.TableFormat = -1;
        player.NewPlayerFlags.Assign("YYYY");
        const SetupPages::FormatChoice choice =
            SetupPages::ChooseTableFormat(player, c.picture, c.width, c.fullColor);
        EXPECT_EQ(choice.Accepted, c.accepted) << c.picture << "@" << c.width;
        // rfind with position 0 tests whether the message begins with the given text. An empty
        // text matches any message, so the accepted rows say nothing about theirs.
        EXPECT_EQ(choice.Message.rfind(c.messageStart, 0), 0U) << choice.Message;
        EXPECT_EQ(player.TableFormat, c.format) << c.picture;
        EXPECT_EQ(player.NewPlayerFlags.At(1), c.accepted ? 'N' : 'Y');
    }
}

// The seats a format text names ("You sit at seats two and three."): none when it names none.
std::vector<int> SetupSeatsNamed(const std::string& text) {
    static const std::map<std::string, int> kNumbers = {{"one", 1},  {"two", 2}, {"three", 3}, {"four", 4},
                                                        {"five", 5}, {"six", 6}, {"seven", 7}};
    const std::size_t at = text.find("sit at seats ");
    if (at == std::string::npos) return {};
    // The searched phrase is 13 characters long, so the rest begins at the first number. From "two
    // and three." the words are "two", "and" and "three."; the full stop is cut off and the result
    // is {2, 3}. A word that is not in the map makes at() throw.
    std::istringstream words(text.substr(at + 13));
    std::string first, conjunction, second;
    words >> first >> conjunction >> second;
    if (!second.empty() && second.back() == '.') second.pop_back();
    return {kNumbers.at(first), kNumbers.at(second)};
}

TEST(SetupPagesTest, CaptionsBalloonsAndPicturesSeatTheUserWhereTheTableDoes) {
    for (const SetupPages::FormatPicture& format : SetupPages::FormatPictures()) {
        if (format.Picture == 6 || format.Picture == 7 || format.Picture == 8) continue;  // no seats named
        SCOPED_TRACE("picture " + std::to_string(format.Picture));
        PlayerRecord player;
        ApplyNewPlayerDefaults(player, "Ann", 3, false);
        ASSERT_TRUE(SetupPages::ChooseTableFormat(player, format.Picture, 1024, true).Accepted);
        const LayoutInputs in = LayoutInputsFromPlayer(player, 2, player.TableFormat);
        const SeatAssignment seats = AssignSeats(in);
        // The Ultra-Real tables leave the layout's first and last seat empty: seat 1 is its seat 2.
        const bool ultraReal = format.Picture == 9 || format.Picture == 10;
        // Formats up to 2 show six seats and the others seven, less the two that stay empty at an
        // Ultra-Real table. Format 3 as an Ultra-Real table thus shows 7 - 2 = 5.
        const int shown = (player.TableFormat <= 2 ? 6 : 7) - (ultraReal ? 2 : 0);
        std::vector<int> user;
        // The entry for a table seat is at index 6 * seat, from 6 for seat 1 to 42 for seat 7, and
        // the value 1 marks the user. At an Ultra-Real table, layout seat 2 is counted as seat 1.
        for (int seat = 1; seat <= 7; ++seat)
            if (seats.SeatKinds[static_cast<std::size_t>(6 * seat)] == 1)
                user.push_back(seat - (ultraReal ? 1 : 0));
        ASSERT_FALSE(user.empty());

        const QList<int> drawn = SetupPictures::UserSeats(format.Picture);
        EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.end()), user) << "the picture";

        std::string tableFormatCaption;
        for (const TableFormatChoice::Picture& p : TableFormatChoice::Pictures())
            if (p.Number == format.Picture) tableFormatCaption = p.Caption;
        const std::string key = "tab1pic(" + std::to_string(format.Picture) + ")";
        // Four texts describe the same picture, and each has to agree with the seats worked out
        // above.
        for (const std::string& text : {std::string(format.Caption), tableFormatCaption,
                                        FindBalloonEntry(BalloonWindow::frmwho, key)->Text,
                                        FindBalloonEntry(BalloonWindow::frmtabf3, key)->Text}) {
            const std::vector<int> named = SetupSeatsNamed(text);
            if (!named.empty()) {
                EXPECT_EQ(named, user) << text;
            } else {
                // "In the middle": as many seats to the left of the user's as to the right.
                ASSERT_NE(text.find("in the middle"), std::string::npos) << text;
                // With seven seats shown and the user at seat 4, this compares 4 - 1 = 3 seats on
                // the left with 7 - 4 = 3 on the right.
                EXPECT_EQ(user.front() - 1, shown - user.back()) << text;
            }
        }
    }
}

TEST(SetupPagesTest, HeadOnSetsItsOptionsAndOtherPicturesClearIt) {
    PlayerRecord player;
    // These three values are set to the opposite of what Head-On needs, so the checks below can
    // tell that the choice changed them.
    SetOption(player, 38, true);
    player.TournamentMode = 0;
    player.SeatSelectionUsed = -1;
    ASSERT_TRUE(SetupPages::ChooseTableFormat(player, 8, 800, true).Accepted);
    EXPECT_EQ(player.SeatSelectionUsed, 0);  // the format's own seating again
    EXPECT_EQ(player.TableFormat, 0);
    EXPECT_TRUE(GetOption(player, 150));
    EXPECT_FALSE(GetOption(player, 38));
    EXPECT_EQ(player.TournamentMode, 2);
    ASSERT_TRUE(SetupPages::ChooseTableFormat(player, 10, 800, true).Accepted);
    EXPECT_FALSE(GetOption(player, 150));
    EXPECT_TRUE(GetOption(player, 184));
    EXPECT_EQ(player.TableFormat, 3);
}

// Level 1 sets option 172 and level 3 sets option 109, and neither sets the other's option.
TEST(SetupPagesTest, ExpertiseBringsItsOption) {
    PlayerRecord novice;
    SetupPages::ChooseExpertise(novice, 1);
    EXPECT_EQ(novice.Expertise, 1);
    EXPECT_TRUE(GetOption(novice, 172));
    EXPECT_FALSE(GetOption(novice, 109));
    PlayerRecord maven;
    SetupPages::ChooseExpertise(maven, 3);
    EXPECT_TRUE(GetOption(maven, 109));
    EXPECT_FALSE(GetOption(maven, 172));
}

TEST(SetupPagesTest, CasinoSelectionNeedsAGame) {
    EXPECT_EQ(SetupPages::CheckCasinoSelection(std::nullopt).Message, "Select a casino game from the tree.");
    EXPECT_EQ(SetupPages::CheckCasinoSelection("folder:Reno").Message,
              "You have selected a folder. Open the folder and select a game.");
    // A key is a record number written as text. Zero names no game, so it gives no number, just as
    // a folder key does.
    EXPECT_EQ(SetupPages::CheckCasinoSelection("0").RecordNumber, std::nullopt);
    EXPECT_EQ(SetupPages::CheckCasinoSelection("12").RecordNumber, 12);
}

TEST_F(UserSetupModelTest, TheCasinoTreeGroupsGamesByCity) {
    RecordFile file;
    ASSERT_TRUE(
        file.Open(m_folder / "back3b.rle", CasinoRecord::kSize, RecordFile::OpenMode::CreateIfMissing));
    // The ASSERT inside leaves just this lambda when a write fails, not the test around it.
    const auto add = [&](int n, const char* title, const char* city) {
        CasinoRecord casino;
        casino.CasinoTitle.Assign(title);
        casino.CasinoCity.Assign(city);
        ASSERT_TRUE(file.Write(n, EncodeRecord(casino)));
    };
    add(1, "Silver Spur $5", "Reno");
    add(2, "Harbor Club", "Atlantic Shore");
    add(3, "Silver Spur $25", "Reno");
    const auto tree = SetupPages::LoadCasinoTree(m_folder.Path(), "back3b.rle");
    // Cities are in alphabetical order although Reno comes first in the file. Games within a city
    // keep their file order: "$5" from record 1 stands before "$25" from record 3, which sorting
    // by title would reverse.
    ASSERT_EQ(tree.size(), 2U);
    EXPECT_EQ(tree[0].Text, "Atlantic Shore");
    ASSERT_EQ(tree[1].Children.size(), 2U);
    EXPECT_EQ(tree[1].Children[1].Key, "3");
    EXPECT_FALSE(SetupPages::CheckCasinoSelection(tree[1].Key).RecordNumber);
}

TEST_F(UserSetupModelTest, StartupFilesAreReadOrCreated) {
    std::vector<std::uint8_t> tray(1456, 0);
    // The table holds 16-bit numbers with the low byte first, so bytes 2 and 3 form entry 1,
    // 0x1234.
    tray[2] = 0x34;
    tray[3] = 0x12;
    m_folder.WriteFile("adjfile.bbb", tray);
    std::vector<std::uint8_t> overUnder(7 * 158, 0);
    const std::string name = "Slot five name that is longer";
    // Records are 158 bytes long and the slot names start at record 5, so slot 0 reads from 4 *
    // 158 and slot 2 from 6 * 158. The text has 29 characters, of which the name field keeps 25.
    std::copy(name.begin(), name.end(), overUnder.begin() + 4 * 158);
    overUnder[6 * 158] = 'Z';  // record 7's name
    // The points are 16-bit numbers from offset 26 on, so entry 1 lies at 28 and 29, and two 0xFF
    // bytes make it -1. The divisor 9 is not accepted and is read as 2.
    overUnder[26 + 2] = 0xFF;  // record 1: ace -1, Over >= 3, a damaged divisor 9
    overUnder[26 + 3] = 0xFF;
    overUnder[48] = 3;
    overUnder[56] = 9;
    m_folder.WriteFile("OU.DAT", overUnder);

    StartupFileState state;
    // Set before the first start, which writes the masks to a new PMask.dat. Finding -1 in a new
    // state after the second start proves that it came from the file.
    state.IndexMask.SetCell(0, 0, -1);
    EXPECT_TRUE(LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, state).empty());
    EXPECT_EQ(state.TrayAdjustTable[1], 0x1234);
    EXPECT_EQ(state.OverUnderSlotNames[0], name.substr(0, 25));
    EXPECT_EQ(state.OverUnderSlotNames[2].substr(0, 1), "Z");
    EXPECT_EQ(state.OverUnderStrategy.OverUnderPoints[1], -1);
    EXPECT_EQ(state.OverUnderStrategy.OverThreshold, 3);
    EXPECT_EQ(state.OverUnderStrategy.OverUnderDivisor, 2);
    EXPECT_EQ(std::filesystem::file_size(m_folder / "PMask.dat"), 2U * 1600);
    EXPECT_EQ(std::filesystem::file_size(m_folder / "errs.dat"), 3U * ErrorTablesRecord::kSize);

    // Second start: the masks come from the file, errs.dat is left alone.
    StartupFileState again;
    EXPECT_TRUE(LoadStartupFiles(m_folder.Path(), m_folder.Path(), 9, again).empty());
    EXPECT_EQ(again.IndexMask.Cell(0, 0), -1);
    // The count passed is now 9, yet the file keeps the three records it was created with.
    EXPECT_EQ(std::filesystem::file_size(m_folder / "errs.dat"), 3U * ErrorTablesRecord::kSize);

    // Three bytes in place of 1456 are reported with one message.
    m_folder.WriteFile("adjfile.bbb", {1, 2, 3});
    EXPECT_EQ(LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, again).size(), 1U);

    // A short ou.dat: no record 1, so the strategy in use stays all zero.
    m_folder.WriteFile("OU.DAT", std::vector<std::uint8_t>(100, 7));
    StartupFileState shortFile;
    // The messages are not compared here, since the short adjfile.bbb is still in the folder.
    LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, shortFile);
    EXPECT_EQ(EncodeRecord(shortFile.OverUnderStrategy), EncodeRecord(OverUnderRecord{}));
}

// ou.dat, PMask.dat and errs.dat found damaged at the start: each is told by name, kept byte for
// byte (a folder left alone, a file too large moved aside), and the start goes on with defaults.
TEST_F(UserSetupModelTest, DamagedStartupFilesAreToldKeptAndReplacedByDefaults) {
    // The seed is a parameter changed by each step and wraps at 32 bits, so equal seeds give equal
    // bytes on every run. The top byte of the state is used because the low bits of such a
    // generator repeat sooner.
    const auto random = [](std::size_t size, std::uint32_t seed) {
        std::vector<std::uint8_t> bytes(size);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
        return bytes;
    };
    enum class Damage { Random, Folder, TooLarge };
    const struct {
        const char* File;
        std::size_t Size;
    } files[] = {{"ou.dat", 7 * 158}, {"PMask.dat", 2 * 1600}, {"errs.dat", 3 * ErrorTablesRecord::kSize}};
    for (const auto& f : files)
        for (const Damage damage : {Damage::Random, Damage::Folder, Damage::TooLarge}) {
            SCOPED_TRACE(std::string(f.File) + " " + std::to_string(static_cast<int>(damage)));
            // The folder is emptied for each combination, so the single message expected below can
            // only concern the file damaged in this round. Files that are merely absent cause no
            // message.
            for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
                std::filesystem::remove_all(entry.path());
            const std::filesystem::path path = m_folder / f.File;
            // The length is the correct one, so the damage has to be recognised from the content
            // alone.
            const std::vector<std::uint8_t> bytes = random(f.Size, 77);
            if (damage == Damage::Random) m_folder.WriteFile(f.File, bytes);
            if (damage == Damage::Folder) std::filesystem::create_directory(path);
            if (damage == Damage::TooLarge) {
                // resize_file needs an existing file, so an empty one is written first. 2ull << 30
                // is 2147483648 bytes, one more than a signed 32-bit number can hold.
                m_folder.WriteFile(f.File, {});
                std::filesystem::resize_file(path, 2ull << 30);  // sparse: nothing is written
            }
            StartupFileState state;
            const std::vector<std::string> messages =
                LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, state);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(f.File), std::string::npos) << messages[0];
            EXPECT_NE(messages[0].find("damaged"), std::string::npos) << messages[0];
            // The defaults are in use.
            EXPECT_EQ(EncodeRecord(state.OverUnderStrategy), EncodeRecord(OverUnderRecord{}));
            EXPECT_EQ(state.IndexMask, StartupFileState{}.IndexMask);
            EXPECT_EQ(state.DrillCellMask, StartupFileState{}.DrillCellMask);
            std::vector<std::filesystem::path> kept;
            for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
                if (entry.path().filename().string().starts_with(std::string(f.File) + ".damaged-"))
                    kept.push_back(entry.path());
            if (damage == Damage::Folder) {
                EXPECT_TRUE(kept.empty());
                EXPECT_TRUE(std::filesystem::is_directory(path));
                // The folder still stands where the file belongs, so the check for a quiet second
                // start does not apply to it.
                continue;
            }
            ASSERT_EQ(kept.size(), 1u);
            if (damage == Damage::Random) {
                EXPECT_EQ(m_folder.ReadFile(kept[0].filename().string()), bytes);
            }
            // The next start finds nothing more to tell.
            StartupFileState again;
            const std::vector<std::string> later =
                LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, again);
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(later.empty()) << later.front();
        }
}

// Files the start only reads do not stop it when they cannot be written.
TEST_F(UserSetupModelTest, ReadOnlyCompanionFilesOnlyReadAtTheStartDoNotStopIt) {
    StartupFileState first;
    // The first start and PrepareDrillStats create the three files, so both must run before the
    // files are made read-only. The ReadOnlyPath objects are named variables and therefore last
    // until the end of the test, through the second round of calls.
    ASSERT_TRUE(LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, first).empty());
    ASSERT_TRUE(CompanionFiles::PrepareDrillStats(m_folder.Path(), 2).Ok);
    const test::ReadOnlyPath errors(m_folder / "errs.dat");
    const test::ReadOnlyPath masks(m_folder / "PMask.dat");
    const test::ReadOnlyPath drills(m_folder / CompanionFiles::DrillStatsName(2));
    StartupFileState again;
    const std::vector<std::string> messages = LoadStartupFiles(m_folder.Path(), m_folder.Path(), 3, again);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const PlayerFileStatus drillStats = CompanionFiles::PrepareDrillStats(m_folder.Path(), 2);
    EXPECT_TRUE(drillStats.Ok) << drillStats.Message;
}

}  // namespace
}  // namespace ovanta::testing
