// libFuzzer entry: any bytes as bonuses.dat, the player's record read as the table reads it and
// every bonus row matched and paid over a few hands, as the settlement does.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Money.h"
#include "engine/PlayerCompanionFiles.h"
#include "fuzz/FuzzFolder.h"
#include "round/CustomBonus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    fuzz::WriteBytes(folder / CompanionFiles::kBonuses, std::span(data, size));
    BonusRecord record;
    if (!CompanionFiles::ReadBonuses(folder, 2, record).Ok) return 0;
    static constexpr std::array<std::array<std::int16_t, 10>, 3> kHands{{
        {7, 20, 33, 0, 0, 0, 0, 0, 0, 0},  // three sevens of mixed suits
        {1, 13, 0, 0, 0, 0, 0, 0, 0, 0},   // a blackjack of spades
        {6, 7, 8, 2, 0, 0, 0, 0, 0, 0},    // 6-7-8 suited and one more
    }};
    for (int set = 0; set < 3; ++set)
        for (const auto& codes : kHands)
            for (const bool split : {false, true}) {
                const BonusHand hand{HandPlaces(codes), 10, split};
                ApplyCustomBonuses(record, set, hand, Money::FromWhole(25), " Win ");
                ApplyCustomBonuses(record, set, hand, Money::FromWhole(5), " Lose ");
            }
    return 0;
}
