/*
 * Tests the tool that rates card-counting systems against a player's skills, type of play and deck
 * game. EvaluateSystems gives a score for each system and the best of them, and SelectionBarTwips
 * scales a score to a bar against that best. Worked examples check both together. The remaining
 * tests cover the list texts, the byte layout of the stored record, and reading and writing
 * stuff.dat with its defaults, limits and untouched fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "base/RecordCodec.h"
#include "strategies/StrategySelection.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Skills = std::array<std::int16_t, kSelectionSkills>;

// The names in the examples must match the list exactly; a name that is not found gives the list's
// length instead of a valid index.
int SystemIndex(std::string_view name) {
    const auto it = std::find(kSelectionSystemNames.begin(), kSelectionSystemNames.end(), name);
    return static_cast<int>(it - kSelectionSystemNames.begin());
}

// One set of answers with its expected outcome. The same skill value is used for all skills, and
// zeroScores counts the systems that score exactly 0.
struct WorkedExample {
    const char* label;
    std::int16_t skill;
    int typeOfPlay;
    int deckGame;
    std::vector<std::pair<const char*, float>> scores;  // expected scores, about
    const char* shortest;                               // the shortest visible bar
    int zeroScores;
};

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, ScoresAndBarsComeOut) {
    const WorkedExample& e = GetParam();
    Skills skills;
    skills.fill(e.skill);
    const SelectionScores s = EvaluateSystems(skills, e.typeOfPlay, e.deckGame);
    for (const auto& [name, score] : e.scores)
        EXPECT_NEAR(s.SystemScore[static_cast<std::size_t>(SystemIndex(name))], score, 0.01F) << name;
    // The maximum is worked out here again, so Best is checked against the scores themselves.
    const float best = std::ranges::max(s.SystemScore);
    EXPECT_FLOAT_EQ(s.Best, best);
    int zeros = 0;
    int shortest = -1;
    for (int i = 0; i < kSelectionSystems; ++i) {
        const float score = s.SystemScore[static_cast<std::size_t>(i)];
        // A bar is a whole number of twips, so it may differ from the exact proportion by up to
        // half a twip.
        const int bar = SelectionBarTwips(score, s.Best);
        // Bars are in proportion to the scores, the best one full.
        EXPECT_NEAR(bar, score / best * kSelectionFullBarTwips, 0.5) << kSelectionSystemNames[i];
        // Systems scoring 0 have no bar, so they are counted apart and cannot be the shortest
        // visible one. On equal scores the earlier system is kept.
        if (score == 0) {
            ++zeros;
            EXPECT_EQ(bar, 0);
        } else if (shortest < 0 || score < s.SystemScore[static_cast<std::size_t>(shortest)]) {
            shortest = i;
        }
    }
    EXPECT_EQ(zeros, e.zeroScores);
    EXPECT_EQ(kSelectionSystemNames[static_cast<std::size_t>(shortest)], e.shortest);
}

// The labels become part of the test names, where googletest accepts only letters, digits and
// underscores, so they are single words.
INSTANTIATE_TEST_SUITE_P(
    Selection, WorkedExamples,
    ::testing::Values(
        WorkedExample{"defaults",
                      50,
                      2,
                      2,
                      {{"K-O", 25.74F},
                       {"Red Seven Extended", 25.66F},
                       {"Unb. Zen 11", 24.53F},
                       {"Red Seven", 24.38F},
                       {"Revere Adv. Plus-Minus", 17.39F}},
                      "Revere Adv. Plus-Minus",
                      0},
        WorkedExample{"novice", 0, 0, 0, {{"K-O", 4.85F}, {"Red Seven", 4.01F}}, "Red Seven", 16},
        WorkedExample{
            "professional",
            100,
            4,
            0,
            {{"Canfield Master", 49.5F}, {"Omega II", 49.5F}, {"Uston APC", 49.5F}, {"Red Seven", 23.7F}},
            "Red Seven",
            0}),
    [](const ::testing::TestParamInfo<WorkedExample>& p) { return std::string(p.param.label); });

TEST(StrategySelection, DefaultBarsInTwips) {
    Skills skills;
    skills.fill(50);
    const SelectionScores s = EvaluateSystems(skills, 2, 2);
    EXPECT_EQ(SelectionBarTwips(s.SystemScore[5], s.Best), kSelectionFullBarTwips);  // K-O
    // 17.39 / 25.74 is about 0.676 of the full bar. The fixed positions 5 and 9 depend on the
    // order of the system names.
    EXPECT_NEAR(SelectionBarTwips(s.SystemScore[9], s.Best), 3972, 1);               // Revere Adv. Plus-Minus
    EXPECT_EQ(SelectionBarTwips(3.0F, 0.0F), 0);  // no score above 0: no bars at all
}

TEST(StrategySelection, OnlyExactListTextsCount) {
    EXPECT_EQ(TypeOfPlayIndex("Professional"), 4);
    EXPECT_EQ(DeckGameIndex("Primarily Shoe"), 3);
    // A trailing blank, another case, an empty text or an entry from the deck list gives no index.
    for (const char* text : {"Professional ", "professional", "", "Mixed"})
        EXPECT_FALSE(TypeOfPlayIndex(text)) << text;
    EXPECT_FALSE(DeckGameIndex("Mixed "));
}

TEST(SelectionToolRecord, LayoutAndByteRoundTrip) {
    EXPECT_EQ(CheckRecordLayout<SelectionToolRecord>(), "");
    std::vector<std::uint8_t> bytes(SelectionToolRecord::kSize);
    // Neighbouring bytes differ in this pattern, so a field read from a shifted offset shows up.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Numbers are stored low byte first: 0x012C is 300.
    bytes[0] = 0x2C;  // SkillValues(0) = 300
    bytes[1] = 0x01;
    const auto record = DecodeRecord<SelectionToolRecord>(bytes);
    EXPECT_EQ(record.SkillValues[0], 300);
    EXPECT_EQ(record.ChoiceTexts[1].bytes[0], static_cast<char>(bytes[38]));
    // Character 499 of the spare text is byte 617, so that text starts at byte 118.
    EXPECT_EQ(record.SpareText.bytes[499], static_cast<char>(bytes[617]));
    EXPECT_EQ(EncodeRecord(record), bytes);
}

TEST(SelectionToolRecord, FileInputsDefaultsClampTrimAndKeepOtherFields) {
    testing::TempFolder folder;
    // Missing file: the defaults.
    SelectionInputs in = ReadSelectionInputs(folder.Path());
    EXPECT_FALSE(in.FromFile);
    EXPECT_EQ(in.TypeOfPlay, "Weekend Warrior");
    EXPECT_EQ(in.Decks, "Mixed");
    EXPECT_TRUE(std::ranges::all_of(in.Skills, [](std::int16_t v) { return v == 50; }));

    // A record with values out of range, padded texts and fields the tool never writes.
    SelectionToolRecord record;
    // The tool uses the first six values and limits them to 0 to 100, so -5 becomes 0 and 250
    // becomes 100. The last three must survive a save unchanged.
    record.SkillValues = {-5, 0, 100, 250, 70, 30, 11, 12, 13};
    record.ChoiceTexts[0].Assign("Professional");
    record.ChoiceTexts[1].Assign("Primarily Single");
    record.ChoiceTexts[3].Assign("kept");
    record.SpareText.Assign("spare");
    {
        // The inner block closes the stream, so the bytes are on disk before the file is read.
        std::ofstream out(folder / "stuff.dat", std::ios::binary);
        const auto bytes = EncodeRecord(record);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    in = ReadSelectionInputs(folder.Path());
    EXPECT_TRUE(in.FromFile);
    EXPECT_EQ(in.Skills, (Skills{0, 0, 100, 100, 70, 30}));
    EXPECT_EQ(in.TypeOfPlay, "Professional");
    EXPECT_EQ(in.Decks, "Primarily Single");

    // The inputs carry the whole record they were read from, which is how fields the tool does not
    // use get back into the file.
    in.Skills[4] = 10;
    std::string error;
    ASSERT_TRUE(WriteSelectionInputs(folder.Path(), in, error)) << error;
    const SelectionInputs back = ReadSelectionInputs(folder.Path());
    EXPECT_EQ(back.Skills[4], 10);
    EXPECT_EQ(back.Record.SkillValues[6], 11);
    EXPECT_EQ(back.Record.ChoiceTexts[3].Trimmed(), "kept");
    EXPECT_EQ(back.Record.SpareText.Trimmed(), "spare");
    EXPECT_EQ(std::filesystem::file_size(folder / "stuff.dat"), SelectionToolRecord::kSize);

    // A short, damaged file gives the defaults.
    std::filesystem::resize_file(folder / "stuff.dat", 100);
    // 100 bytes cannot hold the record, so no part of it is used.
    EXPECT_FALSE(ReadSelectionInputs(folder.Path()).FromFile);
}

}  // namespace
}  // namespace ovanta
