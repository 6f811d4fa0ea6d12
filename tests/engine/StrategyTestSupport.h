/*
 * Builds the strategies and players that the strategy tests start from. A test takes
 * UniformStrategy, changes single cells with SetCell and stores the result with WriteStrategy,
 * while TestPlayer supplies matching neutral settings.
 */
#pragma once

#include <cstdint>
#include <filesystem>

#include "BetCasinoTestFiles.h"
#include "engine/IndexCodes.h"
#include "engine/Options.h"
#include "engine/PlayStrategyRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyFiles.h"

namespace ovanta::testing {

// The ace sorts last: 2 is row 0, 10 is row 8, and 1 is row 9.
constexpr int RowOf(int upCard) {
    return upCard == 1 ? 9 : upCard - 2;
}

// A version-3 strategy whose rule variants hold `fill` everywhere and whose overlays hold no entry.
inline PlayStrategyRecord UniformStrategy(std::int16_t fill, const char* name = "Test") {
    PlayStrategyRecord r;
    for (int variant = 0; variant < PlayStrategyRecord::kVariants; ++variant)
        for (int kind = 0; kind < PlayStrategyRecord::kStoredKinds; ++kind)
            for (int row = 0; row < 11; ++row)
                for (int column = 0; column < 11; ++column)
                    r.SetVariantCell(variant, kind, column, row, variant >= 4 ? kNoEntry : fill);
    // The current version, so loading does not trigger an upgrade and rewrite.
    r.RecordVersion = 3;
    r.ConversionUnit = 1;
    r.InsuranceRule = kNeverInsure;
    r.StrategyName.Assign(name);
    r.DepthStartCards.fill(9999);
    // Hi-Lo tags in tenths: 2 to 6 are +10, ace and ten -10, and 7 to 9 are 0.
    for (int i = 1; i <= 10; ++i)
        r.TagValues[i] = (i >= 2 && i <= 6) ? 10 : (i == 1 || i == 10 ? -10 : 0);
    return r;
}

// Sets a cell addressed by TableKind and up card.
inline void SetCell(PlayStrategyRecord& r, int variant, int tableKind, int column, int upCard,
                    std::int16_t v) {
    // Records store the kinds in an order of their own, so the kind is mapped first.
    r.SetVariantCell(variant, kStoredKindOf[tableKind], column, RowOf(upCard), v);
}

inline PlayerRecord TestPlayer(int strategyNumber = 100, int decks = 6) {
    PlayerRecord p;
    p.PlayStrategyNumber = static_cast<std::int16_t>(strategyNumber);
    p.Decks = static_cast<std::int16_t>(decks);
    // These limits are wide enough to leave ordinary test indexes unclamped.
    p.IndexFloor = -99;
    p.IndexCeiling = 99;
    // Every rule starts switched off, so a test has to turn on the ones it needs.
    for (int n = 0; n <= 200; ++n) {
        p.RuleFlags.Set(static_cast<std::size_t>(n), 'N');
        p.EnvFlags.Set(static_cast<std::size_t>(n), 'N');
    }
    p.TrueCountSettings.Resolution = 3;  // exact
    p.TrueCountSettings.LastDeck = 3;
    return p;
}

inline void WriteStrategy(const std::filesystem::path& folder, int number, const PlayStrategyRecord& r) {
    WriteRecords(PlayStrategyPath(folder, number), std::vector<PlayStrategyRecord>{r});
}

}  // namespace ovanta::testing
