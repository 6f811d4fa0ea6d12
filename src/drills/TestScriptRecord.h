#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/FixedText.h"
#include "base/RecordCodec.h"

namespace ovanta {

// One test script, the single 12852-byte record of "UST" + n + ".dat". Arrays by step have 16
// slots although a script holds at most 15 steps. The result arrays are [step][run slot], the run
// slot varying fastest in the file.
struct TestScriptRecord {
    static constexpr std::size_t kSize = 12852;
    static constexpr int kStepSlots = 16;
    static constexpr int kMaxSteps = 15;
    static constexpr int kRunSlots = 100;

    using Results = std::array<std::array<std::int16_t, kRunSlots>, kStepSlots>;

    std::array<std::int32_t, kStepSlots> OptionWord1{};  // 0
    std::array<std::int32_t, kStepSlots> OptionWord2{};  // 64: second option word or decks
    std::array<std::int16_t, kStepSlots> Setting1{};     // 128
    std::array<std::int16_t, kStepSlots> Setting2{};     // 160
    std::array<std::int16_t, kStepSlots> Setting3{};     // 192
    Reserved<64> ScriptReservedBytes;                    // 224
    std::array<FixedText<20>, kStepSlots> StepKind{};    // 288: the ScriptStepKind text
    std::int16_t StepCount = 0;                          // 608
    FixedText<40> ScriptName;                            // 610
    std::array<FixedText<40>, kStepSlots> StepText{};    // 650: the chosen sub-drill's caption
    std::int16_t RunCounter = 0;                         // 1290: the slot the next run fills
    Results ResultSpeed{};                               // 1292: speed x 10
    Results ResultAccuracy{};                            // 4492: whole percent
    Results ResultRating{};                              // 7692
    Reserved<1960> ScriptReservedText;                   // 10892

    friend bool operator==(const TestScriptRecord&, const TestScriptRecord&) = default;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.OptionWord1);
        v(64, r.OptionWord2);
        v(128, r.Setting1);
        v(160, r.Setting2);
        v(192, r.Setting3);
        v(224, r.ScriptReservedBytes);
        v(288, r.StepKind);
        v(608, r.StepCount);
        v(610, r.ScriptName);
        v(650, r.StepText);
        v(1290, r.RunCounter);
        v(1292, r.ResultSpeed);
        v(4492, r.ResultAccuracy);
        v(7692, r.ResultRating);
        v(10892, r.ScriptReservedText);
    }
};

static_assert(10892 + codec::EncodedSizeOf<decltype(TestScriptRecord::ScriptReservedText)>::value ==
              TestScriptRecord::kSize);
static_assert(codec::EncodedSizeOf<TestScriptRecord::Results>::value == 3200);

// The drill a step runs, by the text stored in StepKind. The kinds are numbered from 0 and
// kLastScriptStepKind names the last: a new kind goes after it and takes its place there.
enum class ScriptStepKind { Flashcard, Depth, Counting, FullTable };
inline constexpr ScriptStepKind kLastScriptStepKind = ScriptStepKind::FullTable;
inline constexpr std::size_t kScriptStepKindCount = static_cast<std::size_t>(kLastScriptStepKind) + 1;

// "Flashcard", "Depth", "Counting", "Full Table".
const char* ScriptStepKindText(ScriptStepKind kind);
// The kind of a stored text, compared after trimming blanks, case included; none for others.
std::optional<ScriptStepKind> ParseScriptStepKind(std::string_view text);
// The step's kind, none for an unknown text or a step outside 0..15.
std::optional<ScriptStepKind> StepKindOf(const TestScriptRecord& script, int step);

// Keeps the counters inside their arrays: StepCount to 0..15, a RunCounter outside 0..99 reads 0.
void SanitiseScript(TestScriptRecord& script);

// All 4800 results and RunCounter to 0.
void ClearScriptResults(TestScriptRecord& script);

// The outcome of a script file operation: Message is the text for the user when Ok is false.
struct ScriptFileStatus {
    bool Ok = true;
    std::string Message;
};

// "UST" + n + ".dat" in the data folder, an existing file found in any case.
std::filesystem::path ScriptFilePath(const std::filesystem::path& dataFolder, int number);

// Reads script n. A missing file is reported and nothing is created; a short file reads with its
// missing bytes as 0; a longer one reads its first record. The counters are sanitised.
ScriptFileStatus ReadScript(const std::filesystem::path& dataFolder, int number, TestScriptRecord& script);
// Reads a script file by path, as ReadScript does.
ScriptFileStatus ReadScriptFile(const std::filesystem::path& path, TestScriptRecord& script);

// Writes script n whole through a temporary file and a rename, so a failed write leaves the old
// file as it was. Bytes an existing file holds beyond the record are kept.
ScriptFileStatus WriteScript(const std::filesystem::path& dataFolder, int number,
                             const TestScriptRecord& script);
ScriptFileStatus WriteScriptFile(const std::filesystem::path& path, const TestScriptRecord& script);

}  // namespace ovanta
