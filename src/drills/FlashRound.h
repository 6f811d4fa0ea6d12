#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "drills/FlashOptions.h"
#include "engine/CountState.h"
#include "engine/DecisionEngine.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// The cards of one situation: 0 the dealer's up card, 1..5 the player's.
struct FlashHand {
    std::array<int, 6> Values{};   // point values 1..10, ace = 1
    std::array<int, 6> Numbers{};  // card numbers 1..52 (suit x 13 + rank)
    int CardCount = 2;             // the player's cards
    int Total = 0;                 // aces as 11 while that stays at most 21
    int HardTotal = 0;             // every ace as 1
    FlashSituation Situation;

    bool Soft() const { return Total != HardTotal; }
};

// Composes the player's cards 2.. after the first so that all of them, aces as 1, add up to total,
// with at most maxCards cards (as the drill's GetCards does). False after 300 failed tries.
bool ComposeFlashCards(FlashHand& hand, int total, int maxCards, RandomEngine& random);

// Draws card numbers for the values and works out the totals.
void NumberFlashCards(FlashHand& hand, RandomEngine& random);

// The cards of one situation, or none when its "Situations" box is not checked.
std::optional<FlashHand> ComposeSituation(const FlashSituation& situation, const FlashDrillOptions& options,
                                          RandomEngine& random);

// The engine the drill asks: copies, so nothing of the table changes.
struct FlashEngine {
    StrategyState Strategy;
    CountState Count;
    CountInputs Table;
    PlayerRecord Player;
    DecisionTrace Trace;
};

// The allowed-action flags passed to the engine.
struct FlashAllowed {
    bool HardDouble = false;
    bool SoftDouble = false;
    bool Split = false;
    bool Surrender = false;
};

// An error set chosen, the boxes still decide which actions the engine may answer.
FlashAllowed AllowedActions(const FlashDrillOptions& options);

// The index question of a round ("Index Test" and "Random"); none when "Index Test" must draw
// another situation (the index lies beyond -50..50).
struct FlashIndex {
    int Index = 0;
    bool GorillaPending = false;
};
std::optional<FlashIndex> AskFlashIndex(const FlashHand& hand, const FlashDrillOptions& options,
                                        const FlashAllowed& allowed, int countShown, FlashEngine& engine);

// The count shown with a situation.
int FlashCountShown(const FlashDrillOptions& options, int index, int previous, RandomEngine& random);

// The play the user is asked for: the engine at the count shown, with the user's step recorded.
int FlashCorrectPlay(const FlashHand& hand, int answer, const FlashAllowed& allowed, int count,
                     bool doubleAnyCards, FlashEngine& engine);

// The answer log of wrong answers: positions 1..1000, the oldest overwritten.
struct FlashMissLog {
    static constexpr int kSize = 1000;
    std::array<std::int16_t, kSize + 1> Situation{};
    std::array<std::int16_t, kSize + 1> Count{};
    int Position = 0;
    int Used = 0;

    void Add(const FlashHand& hand, int count);
};

// Charges one wrong answer to the drill's error tables; false when the engine gave no column.
bool ChargeFlashError(ErrorTablesRecord& tables, DecisionTrace trace, int answer, bool indexTest,
                      const std::array<bool, 6>& situations);

// The drill table (TableKind) of a decision step, -1 for none.
int FlashTableOfStep(int step);

// A typed index: right when it is a number that rounds to the index.
bool TypedIndexRight(std::string_view text, int index);

// The answers one key gives (the drill keys: hit, stand, split, surrender, double; then "W").
std::vector<int> FlashKeyAnswers(char key, std::string_view drillKeys);

// A card gesture: a drag across the cards answers Stand sideways and Hit up and down.
class CardGesture {
  public:
    void Press(int x, int y);
    void Move(int x, int y);
    // The answer, if the drag made one; tracking ends either way.
    std::optional<int> Release(int x, int y);
    void Stop() { m_minX = 0; }
    bool Tracking() const { return m_minX > 0; }

  private:
    int m_pressX = 0;
    int m_pressY = 0;
    int m_minX = 0;
    int m_maxX = 0;
    int m_minY = 0;
    int m_maxY = 0;
};

}  // namespace ovanta
