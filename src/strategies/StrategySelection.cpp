/*
 * Ranks card-counting systems for a player by setting what each system gains in betting and
 * playing against what the player's missing skills cost. The fixed tables here hold each system's
 * properties and the weights for the kind of game and player. EvaluateSystems combines them into
 * scores, and SelectionBarTwips turns a score into a bar length relative to the best one.
 * ReadSelectionInputs and WriteSelectionInputs keep the inputs between uses, and the two index
 * functions turn the stored texts into the numbers that EvaluateSystems takes.
 */
#include "strategies/StrategySelection.h"

#include <algorithm>

#include "base/FileLookup.h"
#include "base/RecordFile.h"

namespace ovanta {

// 9 numbers of 2 bytes, 5 texts of 20 and one of 500 make 18 + 100 + 500 = 618.
static_assert(SelectionToolRecord::kSize == 618);

// The position is the system's identity: kSystems and both arrays of SelectionScores use the same
// index, so a change of order here must be made there too.
const std::array<std::string_view, kSelectionSystems> kSelectionSystemNames = {"Canfield Expert",
                                                                               "Canfield Master",
                                                                               "Hi-Lo",
                                                                               "Hi-Opt I",
                                                                               "Hi-Opt II",
                                                                               "K-O",
                                                                               "Omega II",
                                                                               "Red Seven",
                                                                               "Red Seven Extended",
                                                                               "Revere Adv. Plus-Minus",
                                                                               "Revere Point Count MD",
                                                                               "Silver Fox",
                                                                               "Unb. Zen 11",
                                                                               "Uston Adv. Plus-Minus",
                                                                               "Uston APC",
                                                                               "Uston SS",
                                                                               "Wong Halves",
                                                                               "Zen Count"};

const std::array<std::string_view, kSelectionSkills> kSelectionSkillNames = {
    "Deck Estimation", "Division", "Counting", "Side Counts", "Memorization", "Fractions"};

const std::array<std::string_view, 5> kTypeOfPlayTexts = {
    "Casual Player", "More than Casual", "Weekend Warrior", "Serious Player", "Professional"};
const std::array<std::string_view, 4> kDeckGameTexts = {"Primarily Single", "Primarily Double", "Mixed",
                                                        "Primarily Shoe"};

namespace {

struct SystemValues {
    float BettingCorrelation;
    float PlayingEfficiency;
    float CountLevel;
    float MemoryLoad;
    bool Unbalanced;
    bool SideCount;
};

constexpr std::array<SystemValues, kSelectionSystems> kSystems = {{
    {0.87f, 0.63f, 1.0f, 3.0f, false, false},  // Canfield Expert
    {0.97f, 0.70f, 2.0f, 5.0f, false, true},   // Canfield Master
    {0.97f, 0.51f, 1.0f, 3.0f, false, false},  // Hi-Lo
    {0.88f, 0.61f, 0.9f, 2.0f, false, false},  // Hi-Opt I
    {0.96f, 0.69f, 1.9f, 3.0f, false, true},   // Hi-Opt II
    {0.98f, 0.51f, 1.0f, 2.4f, true, false},   // K-O
    {0.97f, 0.67f, 2.0f, 6.0f, false, true},   // Omega II
    {0.98f, 0.50f, 1.3f, 2.0f, true, false},   // Red Seven
    {0.98f, 0.50f, 1.3f, 4.0f, true, false},   // Red Seven Extended
    {0.89f, 0.59f, 1.0f, 2.0f, false, false},  // Revere Adv. Plus-Minus
    {0.99f, 0.55f, 2.0f, 4.5f, false, false},  // Revere Point Count MD
    {0.96f, 0.53f, 1.1f, 3.0f, false, false},  // Silver Fox
    {0.97f, 0.54f, 2.0f, 3.0f, true, false},   // Unb. Zen 11
    {0.95f, 0.55f, 1.0f, 2.0f, false, false},  // Uston Adv. Plus-Minus
    {0.91f, 0.69f, 3.0f, 6.0f, false, false},  // Uston APC
    {0.99f, 0.51f, 3.0f, 3.0f, true, false},   // Uston SS
    {0.99f, 0.56f, 3.0f, 4.0f, false, false},  // Wong Halves
    {0.96f, 0.59f, 2.0f, 4.0f, false, false},  // Zen Count
}};
// Index of the row in kSystems that gets its own adjustment in EvaluateSystems; it must follow
// that row if the order changes.
constexpr int kRedSevenExtended = 8;

// By DeckGame: single, double, mixed, shoe.
constexpr std::array<float, 4> kBettingWeight = {20, 30, 50, 65};
// Falls as the betting weight rises: a single deck weighs betting 20 to playing 60, a shoe 65 to
// 20.
constexpr std::array<float, 4> kPlayingWeight = {60, 50, 30, 20};
// A smaller divisor makes the same lack of skill cost more, so this and the next four tables grow
// stricter from single deck to shoe. For counting, a deficit of 50 gives 50 / 37 / 4 = 0.34 at a
// single deck and 50 / 7 / 4 = 1.79 at a shoe.
constexpr std::array<float, 4> kDeckEstimationDivisor = {37, 20, 11, 9};
constexpr std::array<float, 4> kDivisionDivisor = {37, 18, 10, 9};
constexpr std::array<float, 4> kCountingDivisor = {37, 18, 9, 7};
constexpr std::array<float, 4> kSideCountDivisor = {37, 20, 11, 9};
constexpr std::array<float, 4> kFractionsDivisor = {18, 16, 14, 12};
constexpr std::array<float, 4> kPenaltyScale = {2.2f, 2.0f, 1.8f, 1.6f};
// By TypeOfPlay; a casual player at a single-deck game weighs the penalties most.
constexpr std::array<float, 5> kPlayWeight = {2.0f, 1.7f, 1.1f, 0.7f, 0.55f};
constexpr float kCasualSingleWeight = 4.2f;

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& list, std::string_view text) {
    const auto it = std::find(list.begin(), list.end(), text);
    if (it == list.end()) return std::nullopt;
    return static_cast<int>(it - list.begin());
}

}  // namespace

std::optional<int> TypeOfPlayIndex(std::string_view text) {
    return IndexOf(kTypeOfPlayTexts, text);
}

std::optional<int> DeckGameIndex(std::string_view text) {
    return IndexOf(kDeckGameTexts, text);
}

// Example: Hi-Lo with every skill 50, typeOfPlay 2 and deckGame 2. The gain is 1.5 * (0.27 * 50 +
// 0.21 * 30) = 29.7, the scaled penalty about 8.42, and the score 29.7 - 8.42 * 1.1, about 20.4.
SelectionScores EvaluateSystems(const std::array<std::int16_t, kSelectionSkills>& skills, int typeOfPlay,
                                int deckGame) {
    SelectionScores out;
    // Both choices index the weight tables, so a number out of range counts as the nearest end:
    // deckGame 7 is scored as a shoe.
    const auto g = static_cast<std::size_t>(std::clamp(deckGame, 0, 3));
    const int t = std::clamp(typeOfPlay, 0, 4);
    // Missing skill, from 0 for a skill of 100 to 100 for a skill of 0. The clamp keeps a value
    // above 100 from turning a penalty into a bonus.
    auto deficit = [&skills](int k) {
        return static_cast<float>(100 - std::clamp<int>(skills[static_cast<std::size_t>(k)], 0, 100));
    };
    const float deckEstimation = deficit(0) / kDeckEstimationDivisor[g] / 4.0f;
    const float division = deficit(1) / kDivisionDivisor[g] / 4.0f;
    const float counting = deficit(2) / kCountingDivisor[g] / 4.0f;
    const float sideCounts = deficit(3) / kSideCountDivisor[g] / 2.0f;
    const float memorization = deficit(4) / 14.0f / 5.0f;
    const float fractions = deficit(5) / kFractionsDivisor[g] / 4.0f;
    const float weight = (t == 0 && g == 0) ? kCasualSingleWeight : kPlayWeight[static_cast<std::size_t>(t)];

    for (int i = 0; i < kSelectionSystems; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const SystemValues& s = kSystems[n];
        const float b = s.BettingCorrelation - 0.7f;
        // A memory load above 3 adds to the playing gain, 0.09 for a load of 6, and one below 3
        // takes from it. The memorization penalty further down pulls the other way.
        const float p = s.PlayingEfficiency - 0.3f + (s.MemoryLoad - 3.0f) * 0.03f;
        float score = 1.5f * (b * kBettingWeight[g] + p * kPlayingWeight[g]);
        // Adjusts the gain alone, since the penalty is subtracted later. Mixed games leave it
        // unchanged.
        if (i == kRedSevenExtended) {
            if (g == 3) score *= 0.8f;
            if (g <= 1) score *= 1.1f;
        }
        float penalty = 0;
        // Unbalanced counts can be played without converting to a true count, so they bear no cost
        // for deck estimation, division or fractions. For the others the division cost grows with
        // the count level, by a factor of 1 at level 1 and 1.8 at level 3.
        if (!s.Unbalanced) {
            penalty += deckEstimation;
            penalty += division * ((s.CountLevel - 1.0f) * 0.4f + 1.0f);
            penalty += fractions / 8.0f;
        }
        penalty += counting * s.CountLevel * 0.8f;
        if (s.SideCount) penalty += sideCounts;
        penalty += memorization * s.MemoryLoad / 2.0f;
        penalty *= kPenaltyScale[g];
        score -= penalty * weight;
        if (score < 0) score = 0;
        // The penalty is stored after the deck scale but before the type-of-play weight, so the
        // amount taken from the score is this value times weight.
        out.SkillPenalty[n] = penalty;
        out.SystemScore[n] = score;
        if (score > out.Best) out.Best = score;
    }
    return out;
}

int SelectionBarTwips(float score, float best) {
    // Written as negated comparisons so that a NaN also gives an empty bar, and the division never
    // sees a best of 0.
    if (!(best > 0) || !(score > 0)) return 0;
    const float share = std::min(score / best, 1.0f);
    // Adding 0.5 before the cast rounds to the nearest twip; half the best score gives 2940.
    return static_cast<int>(share * static_cast<float>(kSelectionFullBarTwips) + 0.5f);
}

SelectionInputs ReadSelectionInputs(const std::filesystem::path& dataFolder) {
    SelectionInputs in;
    // The defaults go in first, so that each early return below hands back a complete set of
    // inputs with FromFile still false.
    in.Skills.fill(50);
    in.TypeOfPlay = std::string(kTypeOfPlayTexts[2]);
    in.Decks = std::string(kDeckGameTexts[2]);
    RecordFile file;
    if (!file.Open(ResolveFileNoCase(dataFolder, kSelectionFileName), SelectionToolRecord::kSize,
                   RecordFile::OpenMode::ReadOnly))
        return in;
    std::array<std::uint8_t, SelectionToolRecord::kSize> bytes{};
    // A file shorter than the record is damaged: the defaults apply and the next save rewrites it.
    if (!file.Read(1, bytes)) return in;
    in.Record = DecodeRecord<SelectionToolRecord>(bytes);
    // Only the copy in Skills is clamped; Record keeps the numbers as they were read.
    for (int k = 0; k < kSelectionSkills; ++k) {
        const auto n = static_cast<std::size_t>(k);
        in.Skills[n] = std::clamp<std::int16_t>(in.Record.SkillValues[n], 0, 100);
    }
    // The texts are not checked against the lists here. One that matches no entry gives nullopt
    // from TypeOfPlayIndex or DeckGameIndex.
    in.TypeOfPlay = in.Record.ChoiceTexts[0].Trimmed();
    in.Decks = in.Record.ChoiceTexts[1].Trimmed();
    in.FromFile = true;
    return in;
}

// Only the skills and the two texts are replaced in inputs.Record, so passing on the inputs from
// ReadSelectionInputs preserves its other fields. Record is updated even when the write then
// fails, and the skills are stored without a clamp.
bool WriteSelectionInputs(const std::filesystem::path& dataFolder, SelectionInputs& inputs,
                          std::string& error) {
    for (int k = 0; k < kSelectionSkills; ++k) {
        const auto n = static_cast<std::size_t>(k);
        inputs.Record.SkillValues[n] = inputs.Skills[n];
    }
    inputs.Record.ChoiceTexts[0].Assign(inputs.TypeOfPlay);
    inputs.Record.ChoiceTexts[1].Assign(inputs.Decks);
    RecordFile file;
    // The write is tried only once the file is open; a failure of either step ends in the same
    // message, with the file's own error appended.
    if (!file.Open(ResolveFileNoCase(dataFolder, kSelectionFileName), SelectionToolRecord::kSize,
                   RecordFile::OpenMode::CreateIfMissing) ||
        !file.Write(1, EncodeRecord(inputs.Record))) {
        error = "STUFF.DAT could not be written: " + file.LastError();
        return false;
    }
    return true;
}

}  // namespace ovanta
