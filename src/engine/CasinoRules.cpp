/*
 * Reads a casino's record and carries its rules, decks and bet limits into the player record, and
 * estimates the edge its rules give. ReadCasino fills the buffer in CasinoState that ApplyCasino
 * later works from, so a read has to succeed before the apply means anything. GetCasinoEdge stands
 * apart and needs only a record.
 */
#include "engine/CasinoRules.h"

#include <array>
#include <vector>

#include "base/FileLookup.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/PlayerRecord.h"

namespace ovanta {
namespace {

constexpr int kCasinoRulesApplied = 100;  // the player's flags from 100 on are not the casino's
constexpr int kLimitPairs = 5;
constexpr std::array<std::int16_t, 2 * kLimitPairs> kDefaultLimits = {1,    25, 5,    300, 10,
                                                                      2000, 25, 5000, 100, 25000};

bool DecksInRange(std::int16_t decks) {
    return decks >= 1 && decks <= kMaxCasinoDecks;
}

// Also writes roundsPerShoe, which is cleared first so that a value from an earlier casino cannot
// linger. Class '1' shares the default 66 percent but limits the shoe to one round.
std::int16_t DealPercentOf(char penetrationClass, std::int16_t& roundsPerShoe) {
    roundsPerShoe = 0;
    switch (penetrationClass) {
        case 'g':
            return 80;
        case 'b':
            return 60;
        case 'u':
            return 70;
        case 'm':
            return 33;
        case '1':
            roundsPerShoe = 1;
            return 66;
        default:
            return 66;
    }
}

}  // namespace

bool OpenCasinoFile(RecordFile& file, const std::filesystem::path& dataFolder, const CasinoState& state) {
    return file.Open(ResolveFileNoCase(dataFolder, state.CasinoFileName), CasinoRecord::kSize,
                     RecordFile::OpenMode::ReadOnly);
}

CasinoReadStatus ReadCasino(CasinoState& state, RecordFile& casinoFile, std::int16_t n) {
    // -1 asks for the buffer to stay as it is, so it is answered before the file is looked at.
    if (n == -1) return CasinoReadStatus::Unchanged;
    if (n < 1) return CasinoReadStatus::BadNumber;
    if (!casinoFile.IsOpen()) return CasinoReadStatus::NotOpen;
    std::vector<std::uint8_t> bytes(CasinoRecord::kSize);
    // A failed read leaves the buffer as it was rather than a half-filled record.
    if (!casinoFile.Read(n, bytes)) return CasinoReadStatus::PastEnd;
    state.CasinoBuffer = DecodeRecord<CasinoRecord>(bytes);
    return CasinoReadStatus::Read;
}

void ApplyCasinoLimits(const CasinoRecord& casino, PlayerRecord& player) {
    FitTableLimits(casino.LowLimit, casino.HighLimit, player);
}

// Narrows five default minimum and maximum pairs to the house limits; a pair of zeros is not
// offered. For limits 5 to 500 the first pair becomes 5 to 25 and goes, as the next also starts at
// 5. Then 5 to 300, 10 to 500 and 25 to 500 stay, the last pair falls below 2000 and goes, and
// LimitChoice is 1.
void FitTableLimits(std::int16_t lowestBet, std::int16_t highestBet, PlayerRecord& player) {
    auto& limits = player.TableLimits;
    // Starting from the defaults keeps the limits of an earlier casino from narrowing this one's.
    std::copy(kDefaultLimits.begin(), kDefaultLimits.end(), limits.begin());
    for (int k = 0; k < kLimitPairs; ++k) {
        auto& minimum = limits[static_cast<std::size_t>(2 * k)];
        auto& maximum = limits[static_cast<std::size_t>(2 * k + 1)];
        if (minimum < lowestBet) minimum = lowestBet;
        if (maximum > highestBet) maximum = highestBet;
        // The next pair is compared before it is clamped itself.
        if (k < kLimitPairs - 1 && minimum == limits[static_cast<std::size_t>(2 * k + 2)])
            minimum = maximum = 0;
        // Drops pairs with too little room between the bets: 100 to 140 goes, since 145 is above
        // 140. This also catches pairs whose minimum was raised past the maximum.
        if (minimum * 1.45 >= maximum) minimum = maximum = 0;
        if (maximum == 1250) maximum = 1000;
    }
    auto& lastMaximum = limits[9];
    // Lets the top pair exceed its default, so a house limit of 30000 replaces 25000.
    if (lastMaximum > 0 && lastMaximum < highestBet) lastMaximum = highestBet;
    if (lastMaximum < 2000) limits[8] = limits[9] = 0;

    player.LimitChoice = 0;
    // The search starts at the second pair; choice 0 remains when no later pair survived.
    for (int k = 1; k < kLimitPairs; ++k) {
        if (limits[static_cast<std::size_t>(2 * k)] > 0) {
            player.LimitChoice = static_cast<std::int16_t>(k);
            break;
        }
    }
}

bool ApplyCasino(CasinoState& state, PlayerRecord& player, CasinoApplyFollowUp& followUp) {
    const CasinoRecord& casino = state.CasinoBuffer;
    // A KeepRules of -1 leaves the player's own rule flags in place, while decks, deal percent and
    // limits still follow the casino.
    if (state.KeepRules != -1) {
        for (int i = 0; i < kCasinoRulesApplied; ++i)
            player.RuleFlags.Set(static_cast<std::size_t>(i),
                                 casino.CasinoRuleFlags.At(static_cast<std::size_t>(i)));
    }
    // Decks size the shoe and divide the count: a value no shoe can hold is not taken.
    const bool decksTaken = DecksInRange(casino.CasinoDecks);
    if (decksTaken) player.Decks = casino.CasinoDecks;
    player.DealPercent = DealPercentOf(casino.PenetrationClass.At(0), player.RoundsPerShoe);
    if (state.CasinoCursor != -1) state.CasinoName = casino.CasinoTitle.Trimmed();
    ApplyCasinoLimits(casino, player);
    // Both calls come after the last change to the player, because they act on the finished
    // record.
    followUp.ApplyTableSettings();
    followUp.ReloadStrategy();
    // False tells the caller that the old deck count stayed; everything else was applied all the
    // same.
    return decksTaken;
}

float GetCasinoEdge(const CasinoRecord& casino) {
    static constexpr std::array<int, 12> kUnmodelled = {9, 14, 19, 21, 26, 34, 41, 42, 53, 60, 63, 74};
    // One rule without a figure here makes the whole sum unusable, so the unknown marker is
    // returned instead of a partial estimate.
    for (const int rule : kUnmodelled)
        if (casino.RuleOn(rule)) return kUnknownCasinoEdge;
    if (!DecksInRange(casino.CasinoDecks)) return kUnknownCasinoEdge;

    auto on = [&casino](int rule) { return casino.RuleOn(rule); };
    // Both estimates are kept in single precision between the steps, as the table was made.
    float single = 0.0F;
    float infinite = 0.0F;
    if (!on(22)) {
        single = -1.33F;
        infinite = -1.18F;
    }
    // Takes the single-deck and the infinite-deck effect of a rule. Rounding to float at each step
    // makes the order of the calls below part of the result.
    auto add = [&single, &infinite](double s, double i) {
        single = static_cast<float>(single + s);
        infinite = static_cast<float>(infinite + i);
    };
    if (!on(24)) add(-0.132, -0.076);
    if (!on(1)) add(-0.131, -0.083);
    if (on(69)) add(-0.16, -0.18);
    if (!on(3)) add(-0.018, -0.039);
    if (on(4)) add(0.03, 0.08);
    if (on(0)) add(0.14, 0.14);
    // The effect of rule 2 depends on rule 6, so exactly one of these two lines applies when rule
    // 2 is on.
    if (on(6) && on(2)) add(0.036, 0.107);
    if (!on(6) && on(2)) add(0.022, 0.085);
    if (on(16) && on(6)) add(0.7, 0.72);
    if (on(16) && !on(6)) add(0.62, 0.63);
    if (!on(3) && on(0)) add(0.01, 0.02);
    if (on(15)) add(0.24, 0.22);
    if (on(30)) add(2.32, 2.25);
    if (on(6)) add(-0.19, -0.22);
    if (on(27)) add(0.1, 0.165);
    if (on(12) && on(23)) add(-0.13, -0.08);
    if (on(33)) add(-0.012, -0.008);

    const double decks = casino.CasinoDecks;
    const double s = single;
    const double i = infinite;
    // Blends the two estimates by 1 / decks: one deck gives the single-deck figure, more decks
    // move towards the infinite one. With s = -1.0, i = -1.2 and 2 decks the blend is -1.1, and
    // the constants add -0.65 + 0.335, giving -1.415. The range check above keeps decks from being
    // zero.
    return static_cast<float>(i - (i - s) / decks - 0.65 + 0.67 / decks);
}

}  // namespace ovanta
