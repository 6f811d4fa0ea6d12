/*
 * Moves a test script between its file and memory, and maps step kinds to the texts stored in it.
 * Reading goes from path to size check, decoding, a plausibility check of the name and finally the
 * counters, so a successful read hands back counters that fit their arrays. Writing encodes the
 * record, adds any tail of the existing file and replaces the file whole. Failures come back as a
 * ScriptFileStatus with a message instead of being thrown by these functions themselves.
 */
#include "drills/TestScriptRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/DamagedFile.h"
#include "base/FileLookup.h"
#include "base/RecordFile.h"

namespace ovanta {

namespace fs = std::filesystem;

namespace {

// Far beyond a script and what a foreign copy adds to one.
constexpr std::uint64_t kMaxScriptFileBytes = 1u << 20;

// These texts are part of the file format: changing one would make steps in existing files
// unknown. Lookups compare the kind, not the position, so the order of rows is free.
constexpr auto kKinds = std::to_array<std::pair<ScriptStepKind, const char*>>({
    {ScriptStepKind::Flashcard, "Flashcard"},
    {ScriptStepKind::Depth, "Depth"},
    {ScriptStepKind::Counting, "Counting"},
    {ScriptStepKind::FullTable, "Full Table"},
});
static_assert(kKinds.size() == kScriptStepKindCount, "every step kind has its stored text");

// Blanks and zero bytes are both stripped from the end, in any mixture, because a fixed-width
// field may be padded with either. At the front just blanks go.
std::string_view TrimBlanks(std::string_view v) {
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0'))
        v.remove_suffix(1);
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    return v;
}

ScriptFileStatus Failed(std::string message) {
    return {false, std::move(message)};
}

std::string NameOf(const fs::path& path) {
    return path.filename().string();
}

}  // namespace

// The returned pointer refers to a string literal and stays valid; a value outside the enumeration
// gives an empty text.
const char* ScriptStepKindText(ScriptStepKind kind) {
    for (const auto& [k, text] : kKinds)
        if (k == kind) return text;
    return "";
}

std::optional<ScriptStepKind> ParseScriptStepKind(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    for (const auto& [k, t] : kKinds)
        if (trimmed == t) return k;
    return std::nullopt;
}

// Does not look at StepCount, so a slot past the last step can still yield the kind left in it.
std::optional<ScriptStepKind> StepKindOf(const TestScriptRecord& script, int step) {
    if (step < 0 || step >= TestScriptRecord::kStepSlots) return std::nullopt;
    const auto& field = script.StepKind[static_cast<std::size_t>(step)].bytes;
    // The view spans the whole field with its padding, because a full field has no terminator; the
    // parser trims it.
    return ParseScriptStepKind(std::string_view(field.data(), field.size()));
}

void SanitiseScript(TestScriptRecord& script) {
    if (script.StepCount < 0) script.StepCount = 0;
    // The two counters are treated differently: a StepCount of 200 is cut to 15, but a RunCounter
    // of 100 restarts at 0 rather than stopping at 99.
    if (script.StepCount > TestScriptRecord::kMaxSteps) script.StepCount = TestScriptRecord::kMaxSteps;
    if (script.RunCounter < 0 || script.RunCounter >= TestScriptRecord::kRunSlots) script.RunCounter = 0;
}

void ClearScriptResults(TestScriptRecord& script) {
    script.ResultSpeed = {};
    script.ResultAccuracy = {};
    script.ResultRating = {};
    script.RunCounter = 0;
}

// Reading and writing by number both resolve the path here, so a save goes to the file that was
// read even when its name is spelled in another case.
fs::path ScriptFilePath(const fs::path& dataFolder, int number) {
    return ResolveFileNoCase(dataFolder, "UST" + std::to_string(number) + ".dat");
}

// The early failures leave the caller's script untouched; a rejected name resets it to an empty
// record.
ScriptFileStatus ReadScriptFile(const fs::path& path, TestScriptRecord& script) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return Failed("The script file " + NameOf(path) + " was not found.");
    // A longer file (a foreign copy) is read for its first record; a shorter one, a folder or one far
    // beyond any script is not a script.
    if (const FileDamage damage = SizeDamage(path, TestScriptRecord::kSize, kMaxScriptFileBytes);
        !damage.empty())
        return Failed(KeepDamagedFile(path, "The script file " + NameOf(path), damage, "it was not loaded."));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Failed("The script file " + NameOf(path) + " could not be opened: " + std::strerror(errno));
    std::vector<std::uint8_t> bytes(TestScriptRecord::kSize, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return Failed("The script file " + NameOf(path) + " could not be read.");
    script = DecodeRecord<TestScriptRecord>(bytes);
    // Control bytes in the name mean the bytes were never a script: a save would write over them.
    const auto& name = script.ScriptName.bytes;
    // Zero bytes pass as padding and bytes from 0x80 up as Windows-1252 characters. A tab, 0x09,
    // is enough to reject the file.
    if (std::any_of(name.begin(), name.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b >= 0x01 && b < 0x20) || b == 0x7F;
        })) {
        // The decoded content is already in the caller's record, so it is wiped before the failure
        // is returned.
        script = TestScriptRecord{};
        return Failed(KeepDamagedFile(path, "The script file " + NameOf(path), "its name cannot be read",
                                      "it was not loaded."));
    }
    // Comes last so that callers can index by the counters without checking them again.
    SanitiseScript(script);
    return {};
}

ScriptFileStatus ReadScript(const fs::path& dataFolder, int number, TestScriptRecord& script) {
    return ReadScriptFile(ScriptFilePath(dataFolder, number), script);
}

ScriptFileStatus WriteScriptFile(const fs::path& path, const TestScriptRecord& script) {
    std::vector<std::uint8_t> bytes = EncodeRecord(script);
    {
        // A longer file (a foreign copy) keeps what lies beyond the record.
        std::ifstream old(path, std::ios::binary);
        // Skips the old record and copies what follows: a file of 13000 bytes contributes its last
        // 148. A missing file, or one of exactly the record's size, adds nothing.
        if (old && old.seekg(static_cast<std::streamoff>(TestScriptRecord::kSize))) {
            bytes.insert(bytes.end(), std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>());
        }
    }
    std::string error;
    // The old file's stream was closed at the end of the block above; on Windows a file still open
    // can refuse to be replaced.
    if (!RecordFile::ReplaceWhole(path, bytes, error))
        return Failed("The script file " + NameOf(path) + " could not be written: " + error);
    return {};
}

ScriptFileStatus WriteScript(const fs::path& dataFolder, int number, const TestScriptRecord& script) {
    return WriteScriptFile(ScriptFilePath(dataFolder, number), script);
}

}  // namespace ovanta
