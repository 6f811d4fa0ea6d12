#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/FixedText.h"
#include "base/OwnFileNames.h"
#include "base/RecordCodec.h"

namespace ovanta {

inline constexpr int kSelectionSystems = 18;
inline constexpr int kSelectionSkills = 6;
// The best system's bar, in twips (15 to the pixel).
inline constexpr int kSelectionFullBarTwips = 5880;

// The 18 counting systems the tool compares, in the order of its rows.
extern const std::array<std::string_view, kSelectionSystems> kSelectionSystemNames;
// "Deck Estimation" .. "Fractions", the captions of the six skill bars.
extern const std::array<std::string_view, kSelectionSkills> kSelectionSkillNames;
// The "Type of Play" list (TypeOfPlay 0..4) and the "Decks" list (DeckGame 0..3).
extern const std::array<std::string_view, 5> kTypeOfPlayTexts;
extern const std::array<std::string_view, 4> kDeckGameTexts;

// The index of a text in a list, only on an exact match (no trimming, case counts).
std::optional<int> TypeOfPlayIndex(std::string_view text);
std::optional<int> DeckGameIndex(std::string_view text);

struct SelectionScores {
    std::array<float, kSelectionSystems> SystemScore{};
    std::array<float, kSelectionSystems> SkillPenalty{};
    float Best = 0;  // the highest score; 0 when none is above 0
};

// Scores every system for the skill values (0..100, higher = more skill) and the two
// circumstances, in single precision as the published figures were worked out.
SelectionScores EvaluateSystems(const std::array<std::int16_t, kSelectionSkills>& skills, int typeOfPlay,
                                int deckGame);

// A system's bar in twips: its share of the best score times the full width; 0 when no score is
// above 0.
int SelectionBarTwips(float score, float best);

// STUFF.DAT, record 1: the tool's last inputs that passed its checks.
struct SelectionToolRecord {
    static constexpr std::size_t kSize = 618;

    std::array<std::int16_t, 9> SkillValues{};   // 0: 0..5 the skill bars; 6..8 not written by the tool
    std::array<FixedText<20>, 5> ChoiceTexts{};  // 18: 0 "Type of Play", 1 "Decks"; 2..4 not written
    FixedText<500> SpareText;                    // 118: not written

    template <typename Self, typename Visitor>
    static void VisitFields(Self& r, Visitor&& v) {
        v(0, r.SkillValues);
        v(18, r.ChoiceTexts);
        v(118, r.SpareText);
    }

    friend bool operator==(const SelectionToolRecord&, const SelectionToolRecord&) = default;
};

inline constexpr const char* kSelectionFileName = OwnFiles::kStrategySelection;

// What the tool opens with: the skills clamped to 0..100 and the texts trimmed, or the defaults
// (every skill 50, "Weekend Warrior", "Mixed") when the file is missing, empty or shorter than a
// record. Record keeps the fields the tool does not write.
struct SelectionInputs {
    std::array<std::int16_t, kSelectionSkills> Skills{};
    std::string TypeOfPlay;
    std::string Decks;
    SelectionToolRecord Record;
    bool FromFile = false;
};
SelectionInputs ReadSelectionInputs(const std::filesystem::path& dataFolder);

// Puts the inputs into the record and writes it as record 1 of STUFF.DAT. False with a message
// when the file cannot be written.
bool WriteSelectionInputs(const std::filesystem::path& dataFolder, SelectionInputs& inputs,
                          std::string& error);

}  // namespace ovanta
