#include "drills/TestScriptRecord.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/FileLookup.h"

namespace ovanta {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::pair<ScriptStepKind, const char*>, 4> kKinds{{
    {ScriptStepKind::Flashcard, "Flashcard"},
    {ScriptStepKind::Depth, "Depth"},
    {ScriptStepKind::Counting, "Counting"},
    {ScriptStepKind::FullTable, "Full Table"},
}};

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

std::optional<ScriptStepKind> StepKindOf(const TestScriptRecord& script, int step) {
    if (step < 0 || step >= TestScriptRecord::kStepSlots) return std::nullopt;
    const auto& field = script.StepKind[static_cast<std::size_t>(step)].bytes;
    return ParseScriptStepKind(std::string_view(field.data(), field.size()));
}

void SanitiseScript(TestScriptRecord& script) {
    if (script.StepCount < 0) script.StepCount = 0;
    if (script.StepCount > TestScriptRecord::kMaxSteps) script.StepCount = TestScriptRecord::kMaxSteps;
    if (script.RunCounter < 0 || script.RunCounter >= TestScriptRecord::kRunSlots) script.RunCounter = 0;
}

void ClearScriptResults(TestScriptRecord& script) {
    script.ResultSpeed = {};
    script.ResultAccuracy = {};
    script.ResultRating = {};
    script.RunCounter = 0;
}

fs::path ScriptFilePath(const fs::path& dataFolder, int number) {
    return ResolveFileNoCase(dataFolder, "UST" + std::to_string(number) + ".dat");
}

ScriptFileStatus ReadScriptFile(const fs::path& path, TestScriptRecord& script) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return Failed("The script file " + NameOf(path) + " was not found.");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Failed("The script file " + NameOf(path) + " could not be opened: " + std::strerror(errno));
    std::vector<std::uint8_t> bytes(TestScriptRecord::kSize, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return Failed("The script file " + NameOf(path) + " could not be read.");
    script = DecodeRecord<TestScriptRecord>(bytes);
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
        if (old && old.seekg(static_cast<std::streamoff>(TestScriptRecord::kSize))) {
            bytes.insert(bytes.end(), std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>());
        }
    }
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return Failed("The script file " + NameOf(path) +
                          " could not be written: " + std::strerror(errno));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return Failed("The script file " + NameOf(path) + " could not be written.");
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Failed("The script file " + NameOf(path) + " could not be written: " + ec.message());
    }
    return {};
}

ScriptFileStatus WriteScript(const fs::path& dataFolder, int number, const TestScriptRecord& script) {
    return WriteScriptFile(ScriptFilePath(dataFolder, number), script);
}

}  // namespace ovanta
