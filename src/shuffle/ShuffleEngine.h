#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/Random.h"
#include "shuffle/ShuffleRecord.h"

namespace ovanta {

// Numbered piles of tokens. Pile p (-1..149) is row p + 1; position 1 is the top. Positions past
// a pile's size are stale. The caller owns one and fills the start piles before a run.
struct PileModel {
    static constexpr int kRows = 151;
    static constexpr int kPositions = 417;  // 1..416: eight decks
    static constexpr int kHandPile = -1;
    static constexpr int kWorkPile = 0;
    static constexpr int kPlayedPile = 1;
    static constexpr int kUnplayedPile = 2;

    std::array<std::array<std::int16_t, kPositions>, kRows> Piles{};
    std::array<std::int16_t, kRows> PileSize{};
    int LastPile = 0;
    // Amount taken by each Grab and Plug step of the last run, by slot; 78 is the last inner grab.
    std::array<std::int16_t, 81> StepAmounts{};

    static bool ValidPile(int p) { return p >= -1 && p <= 149; }
    int Size(int p) const { return PileSize[static_cast<std::size_t>(p + 1)]; }
    std::int16_t Token(int p, int k) const {
        return Piles[static_cast<std::size_t>(p + 1)][static_cast<std::size_t>(k)];
    }
    void ClearSizes() { PileSize.fill(0); }
    // Pile p holds `tokens` top first. False when p or the count is out of range.
    bool SetPile(int p, std::span<const std::int16_t> tokens);
    // The table's start piles: pile 1 = tokens n - d + 1 .. n, pile 2 = tokens 1 .. n - d.
    bool FillStartPiles(int n, int played);
    // The result pile's tokens, top first (empty when LastPile is out of range).
    std::span<const std::int16_t> Result() const;
};

// What a run reads besides the shuffle and the piles.
struct ShuffleSettings {
    int DecksInPlay = 6;
    int PrecisionMode = 2;  // 0 as defined, 1 sloppy, 2 exact; other values read as 0
    bool MatchUnevenGrabs = false;
    bool TableShuffleActive = false;  // forces "as defined"
    bool PostPlugFlag = false;        // renumber once after a plug completes the stack; cleared by the run
};

// Runs a shuffle over a pile model with the one seeded random engine. Keeps its work buffers, so a
// run allocates nothing.
class ShuffleEngine {
  public:
    explicit ShuffleEngine(RandomEngine& random) : m_random(random) {}

    // Steps 2..77 over the prepared piles; true when pile LastPile holds exactly the tokens
    // 1..DecksInPlay x 52 once each. Any out-of-range pile, size or count ends the run with false.
    // Slot 78 of the shuffle is overwritten.
    bool RunShuffle(ShuffleRecord& shuffle, PileModel& piles, ShuffleSettings& settings);
    // Start piles from the Start step (decks, penetration), then RunShuffle.
    bool StartShuffle(ShuffleRecord& shuffle, PileModel& piles, ShuffleSettings& settings);
    // One randomised amount under the settings' precision.
    int VaryAmount(float nominal, float plusMinus, const ShuffleSettings& settings);

    // Uniform in [0, 1) in single precision.
    float Rnd();

  private:
    struct Run;
    RandomEngine& m_random;
    std::array<std::int16_t, PileModel::kPositions> m_buffer{};
    std::array<bool, PileModel::kPositions> m_seen{};
};

// Effective precision: the table's run is always "as defined".
int ShufflePrecision(const ShuffleSettings& settings);

}  // namespace ovanta
