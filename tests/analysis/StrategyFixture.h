#pragma once

#include <filesystem>
#include <string>

#include "StrategyTestSupport.h"
#include "engine/DecisionEngine.h"
#include "engine/Options.h"
#include "engine/StrategyCatalogue.h"
#include "engine/StrategyLoader.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"

namespace ovanta::testing {

// A data folder holding every included strategy as the build wrote it.
class IncludedStrategies {
  public:
    IncludedStrategies() {
        folders.DataFolder = m_scratch.Path();
        for (const CatalogueStrategy& s : StrategyCatalogue()) {
            const std::string name = "USP" + std::to_string(s.Number) + ".dat";
            std::filesystem::copy_file(test::StarterDataFolder() / name, folders.DataFolder / name);
        }
    }

    // Loads a strategy for the decks and rules; the message of a failed or warned load.
    std::string Load(StrategyState& state, int number, int decks, bool h17, bool das,
                     bool noHoleCard = false) {
        player = TestPlayer(number, decks);
        SetOption(player, 0, das);
        SetOption(player, 6, h17);
        SetOption(player, 23, noHoleCard);
        const StrategyLoadResult r = ReloadStrategy(state, player, IndexMaskBlocks{}, folders);
        return r.Ok ? r.Message : "failed: " + r.Message;
    }

    StrategyFolders folders;
    PlayerRecord player;

  private:
    TempFolder m_scratch;
};

// A two-card question with every play offered.
inline PlayQuestion TwoCards(int card1, int card2, int upCard) {
    PlayQuestion q;
    q.HardTotal = static_cast<std::int16_t>(card1 + card2);
    const bool soft = (card1 == 1 || card2 == 1) && card1 + card2 + 10 <= 21;
    q.Total = static_cast<std::int16_t>(soft ? card1 + card2 + 10 : card1 + card2);
    q.Card1 = static_cast<std::int16_t>(card1);
    q.Card2 = static_cast<std::int16_t>(card2);
    if (card2 == 1 && card1 != 1) {  // a soft hand passes the ace first
        q.Card1 = 1;
        q.Card2 = static_cast<std::int16_t>(card1);
    }
    q.UpCard = static_cast<std::int16_t>(upCard);
    q.HardDoubleAllowed = q.SoftDoubleAllowed = q.SplitAllowed = q.SurrenderAllowed = true;
    return q;
}

inline PlayAction Decide(StrategyState& state, const PlayerRecord& player, PlayQuestion q, int decks) {
    CountState count;
    CountInputs table;
    table.DecksInPlay = static_cast<std::int16_t>(decks);
    DecisionTrace trace;
    return DecidePlay(q, state, count, table, player, trace);
}

}  // namespace ovanta::testing
