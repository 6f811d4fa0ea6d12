#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/RecordCodec.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/TournamentOwnOptions.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// Held, then Y or N per option in the list's order (Multiple Action twelfth, the dealer's wait
// last), then blanks to the record's end.
std::vector<std::uint8_t> Fixture() {
    std::vector<std::uint8_t> bytes{0xFF, 0xFF};
    const std::string own = "NNYNNNNNNNNYN";
    bytes.insert(bytes.end(), own.begin(), own.end());
    bytes.resize(TournamentOwnOptionsRecord::kSize, ' ');
    return bytes;
}

TEST(TournamentOwnOptions, RecordRoundTripsItsBytes) {
    const auto record = DecodeRecord<TournamentOwnOptionsRecord>(Fixture());
    EXPECT_TRUE(record.Held);
    EXPECT_EQ(record.Own.At(11), 'Y');
    EXPECT_EQ(EncodeRecord(record), Fixture());
}

// A Multiple Action player who tips and whose dealer waits for bets.
PlayerRecord OwnPlayer() {
    PlayerRecord p;
    for (const int option : kTournamentSetOptions)
        SetOption(p, option, false);
    SetOption(p, Opt::MultipleAction, true);
    SetOption(p, Opt::TippingAllowed, true);
    return p;
}

TEST(TournamentOwnOptions, KeptValuesComeBackFromTheFileAfterTheTournamentSetItsOwn) {
    testing::TempFolder folder;
    PlayerRecord p = OwnPlayer();
    ASSERT_TRUE(CompanionFiles::WriteTournamentOwnOptions(folder.Path(), 3, KeepOwnOptions(p)).Ok);
    // The tournament's options, and the player choosing Royal Match again meanwhile.
    for (const int option : kTournamentSetOptions)
        SetOption(p, option, false);
    SetOption(p, Opt::DealerDoesntWaitForBet, true);
    SetOption(p, Opt::RoyalMatch, true);

    TournamentOwnOptionsRecord kept;
    ASSERT_TRUE(CompanionFiles::ReadTournamentOwnOptions(folder.Path(), 3, kept).Ok);
    GiveBackOwnOptions(p, kept);
    EXPECT_TRUE(GetOption(p, Opt::MultipleAction));
    EXPECT_TRUE(GetOption(p, Opt::TippingAllowed));
    EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet));
    EXPECT_TRUE(GetOption(p, Opt::RoyalMatch)) << "chosen anew, kept";
    // Another player's record holds nothing.
    ASSERT_TRUE(CompanionFiles::ReadTournamentOwnOptions(folder.Path(), 2, kept).Ok);
    EXPECT_FALSE(kept.Held);
}

// The seating of two humans turns the dealer's wait off too: the own value still comes back.
TEST(TournamentOwnOptions, TheDealersWaitComesBackWhateverTheSeatingLeft) {
    PlayerRecord p = OwnPlayer();
    SetOption(p, Opt::DealerDoesntWaitForBet, true);
    const TournamentOwnOptionsRecord kept = KeepOwnOptions(p);
    SetOption(p, Opt::DealerDoesntWaitForBet, false);
    GiveBackOwnOptions(p, kept);
    EXPECT_TRUE(GetOption(p, Opt::DealerDoesntWaitForBet));
    // Nothing held: nothing changes.
    SetOption(p, Opt::DealerDoesntWaitForBet, false);
    GiveBackOwnOptions(p, TournamentOwnOptionsRecord{});
    EXPECT_FALSE(GetOption(p, Opt::DealerDoesntWaitForBet));
}

// The end of a tournament gives back what `back` names, and ends the holding only once the record
// was written.
TEST(TournamentOwnOptions, TheEndGivesBackWhatItNamesAndReleasesOnceSaved) {
    const struct {
        const char* what;
        OwnOptionsBack back;
        bool saved;
        bool multipleAction;  // the casino's rule: given back or not
        bool tipping;         // a table habit
        bool heldAfter;
    } cases[] = {
        {"all", OwnOptionsBack::All, true, true, true, false},
        {"after a casino", OwnOptionsBack::TableHabits, true, false, true, false},
        {"after a reset", OwnOptionsBack::None, true, false, false, false},
        {"the record not written", OwnOptionsBack::All, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        PlayerRecord p = OwnPlayer();
        ASSERT_TRUE(CompanionFiles::WriteTournamentOwnOptions(folder.Path(), 3, KeepOwnOptions(p)).Ok);
        for (const int option : kTournamentSetOptions)
            SetOption(p, option, false);
        p.TournamentMode = 1;
        int saves = 0;
        const PlayerFileStatus ended = EndTournamentMode(p, folder.Path(), 3, c.back, [&] {
            ++saves;
            return c.saved;
        });
        EXPECT_TRUE(ended.Ok) << ended.Message;
        EXPECT_EQ(p.TournamentMode, 2);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(GetOption(p, Opt::MultipleAction), c.multipleAction);
        EXPECT_EQ(GetOption(p, Opt::TippingAllowed), c.tipping);
        TournamentOwnOptionsRecord kept;
        ASSERT_TRUE(CompanionFiles::ReadTournamentOwnOptions(folder.Path(), 3, kept).Ok);
        EXPECT_EQ(static_cast<bool>(kept.Held), c.heldAfter);
    }
}

// A tournament under way reads its record however the file lost it: what the file still holds of
// the player's own values stays, the rest comes back off, the file as it was is kept, the loss is
// told, and the record is mended at once, so that a second read finds it whole and says nothing.
TEST(TournamentOwnOptions, AHeldRecordCutAtAnyLengthKeepsWhatItStillHolds) {
    const struct {
        const char* what;
        long size;            // bytes of the file left; -1 no file
        bool tipping;         // third in the list: Y in the fixture
        bool multipleAction;  // twelfth: Y in the fixture
        bool told;
        bool kept;  // a copy of the file as it was
    } cases[] = {
        {"whole", 64, true, true, false, false},
        {"no file", -1, false, false, true, false},
        {"emptied", 0, false, false, true, true},
        {"cut at the record's start", 32, false, false, true, true},
        {"cut after three options", 32 + 2 + 3, true, false, true, true},
        {"cut in the record's unused end", 32 + 20, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        const std::filesystem::path file = folder.Path() / TournamentOwnOptionsRecord::kFileName;
        if (c.size >= 0) {
            std::vector<std::uint8_t> bytes = Fixture();
            const std::vector<std::uint8_t> second = Fixture();
            bytes.insert(bytes.end(), second.begin(), second.end());
            bytes.resize(static_cast<std::size_t>(c.size));
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        TournamentOwnOptionsRecord kept;
        const PlayerFileStatus read = CompanionFiles::ReadHeldTournamentOwnOptions(folder.Path(), 2, kept);
        EXPECT_TRUE(read.Ok);
        EXPECT_EQ(!read.Message.empty(), c.told) << read.Message;
        EXPECT_TRUE(kept.Held);
        EXPECT_EQ(kept.Own.At(2), c.tipping ? 'Y' : 'N');
        EXPECT_EQ(kept.Own.At(11), c.multipleAction ? 'Y' : 'N');
        EXPECT_EQ(kept.Own.At(12), 'N');  // the dealer waits: never the tournament's own
        bool copied = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            copied = copied || entry.path().filename().string().starts_with("tourown.dat.damaged-");
        EXPECT_EQ(copied, c.kept);
        TournamentOwnOptionsRecord again;
        const PlayerFileStatus second = CompanionFiles::ReadHeldTournamentOwnOptions(folder.Path(), 2, again);
        EXPECT_TRUE(second.Ok);
        EXPECT_EQ(second.Message, "");
        EXPECT_EQ(again, kept);
    }
}

}  // namespace
}  // namespace ovanta
