#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ovanta
