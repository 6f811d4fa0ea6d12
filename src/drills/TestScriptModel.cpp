/*
 * Numbers, lists, edits and runs test scripts, working on one TestScriptRecord in memory and
 * leaving file access to the record's own functions. Editing changes steps in place, while a pair
 * of mirrored functions carries a step's settings to and from the player's drill fields. A run
 * goes through BeginScriptRun, RecordStepFigures for its steps and then CompleteScriptRun, all
 * addressing the result column named by RunCounter. ShowLastRuns walks backwards from that same
 * counter, so a run becomes visible there once the counter has moved past it.
 */
#include "drills/TestScriptModel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>

#include <cctype>
#include "base/FileLookup.h"
#include "base/Format.h"

namespace ovanta {

namespace fs = std::filesystem;

namespace {

// The casts matter because std::tolower is undefined for negative char values, which bytes above
// 0x7F can be.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The size test must come first: a longer suffix would wrap the subtraction and make substr throw.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Casts without a check, so a negative step would become a huge index; callers bound the value
// beforehand.
std::size_t Slot(int step) {
    return static_cast<std::size_t>(step);
}

}  // namespace

std::optional<int> ScriptNumberOfFileName(std::string_view fileName) {
    // Eight is the shortest possible name, as in "UST7.dat": three letters, one digit and four for
    // the extension. The minimum also keeps the length below from wrapping.
    if (fileName.size() < 8 || !StartsWithNoCase(fileName, "UST") || !EndsWithNoCase(fileName, ".dat"))
        return std::nullopt;
    const std::string_view digits = fileName.substr(3, fileName.size() - 7);
    // Five digits at most keep the sum below 100000, so it cannot overflow. Refusing a leading
    // zero gives each number a single digit spelling: "UST7.dat" counts, "UST007.dat" does not.
    if (digits.empty() || digits.size() > 5 || digits.front() == '0') return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Five digits can still be too large: "UST40000.dat" parses to 40000 and is turned away here.
    if (n < kFirstStandardScript || n > kLastScriptNumber) return std::nullopt;
    return n;
}

std::optional<int> NextScriptNumber(std::int32_t lastNumber, const std::function<bool(int)>& taken) {
    // Clamping before adding one avoids overflow. A lastNumber of 0 starts the search at 1001,
    // while 32767 gives 32768, which skips the first loop and leaves the whole range to the
    // second.
    const int start =
        static_cast<int>(std::clamp<std::int32_t>(lastNumber, kFirstUserScript, kLastScriptNumber)) + 1;
    for (int n = start; n <= kLastScriptNumber; ++n)
        if (!taken(n)) return n;
    // Wraps round to the numbers below the start, so gaps left by deleted scripts are used once
    // the upper range is full. Number 1000 is not offered by either loop.
    for (int n = kFirstNewScript; n < start; ++n)
        if (!taken(n)) return n;
    return std::nullopt;
}

std::optional<int> NextScriptNumber(std::int32_t lastNumber, const fs::path& dataFolder) {
    // Each candidate costs a folder lookup, so a long stretch of taken numbers is slow. The folder
    // is captured by reference, which holds because the search ends before this call returns.
    return NextScriptNumber(lastNumber, [&dataFolder](int n) {
        return FindFileNoCase(dataFolder, "UST" + std::to_string(n) + ".dat").has_value();
    });
}

std::vector<ScriptListing> ListScripts(const fs::path& dataFolder, std::vector<std::string>* damaged) {
    std::map<int, fs::path> found;
    std::error_code ec;
    // With the error code, a folder that cannot be opened or read further ends the loop instead of
    // throwing; what was found so far is still listed.
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto n = ScriptNumberOfFileName(name);
        if (!n) continue;
        // Two spellings of one number: the first in byte order, as the readers find it.
        auto [slot, fresh] = found.emplace(*n, it->path());
        // When the number is already present, emplace leaves the old entry and slot refers to it.
        // Comparing names makes the choice independent of the order the folder is walked in.
        if (!fresh && it->path().filename() < slot->second.filename()) slot->second = it->path();
    }
    std::vector<ScriptListing> scripts;
    scripts.reserve(found.size());
    // The map iterates by ascending number, which gives the listing its order.
    for (const auto& [n, path] : found) {
        // Judged as a run reads it: a damaged script is kept aside, told, and not listed.
        TestScriptRecord script;
        if (const ScriptFileStatus read = ReadScriptFile(path, script); !read.Ok) {
            if (damaged != nullptr) damaged->push_back(read.Message);
            continue;
        }
        scripts.push_back({n, script.ScriptName.Trimmed()});
    }
    return scripts;
}

// Keeps the incoming order within each group; 999 goes to Standard and 1000 to User.
ScriptTree BuildScriptTree(const std::vector<ScriptListing>& scripts) {
    ScriptTree tree;
    for (const ScriptListing& s : scripts)
        (s.Number >= kFirstUserScript ? tree.User : tree.Standard).push_back(s);
    return tree;
}

std::string PlainNumberText(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    // Negative zero prints as "-0"; it is turned into "0" and then gets the blank of a
    // non-negative value. So 12.5 gives " 12.5" and -3 gives "-3".
    if (text == "-0") text = "0";
    return value >= 0 || text == "0" ? " " + text : text;
}

std::vector<ScriptRunRow> ShowLastRuns(const TestScriptRecord& script) {
    std::vector<ScriptRunRow> rows;
    // The record is const and may not have been sanitised, so a counter out of range is read as 0
    // here, the value SanitiseScript would give it.
    const int counter =
        script.RunCounter >= 0 && script.RunCounter < TestScriptRecord::kRunSlots ? script.RunCounter : 0;
    // The counter names the slot the next run fills, so the newest completed run lies one before
    // it: counter 3 starts at slot 2, counter 0 at slot 99.
    int slot = counter == 0 ? TestScriptRecord::kRunSlots - 1 : counter - 1;
    while (rows.size() < 5) {
        float accuracy = 0;
        float speed = 0;
        float rating = 0;
        for (int s = 0; s < TestScriptRecord::kStepSlots; ++s) {
            // Undoes the stored scaling while summing over the steps. Speeds of 125 and 80 add up
            // to 20.5, and accuracies of 90 and 80 to 1.7, which over two steps averages 0.85.
            // Speed and rating stay sums.
            accuracy += static_cast<float>(script.ResultAccuracy[Slot(s)][Slot(slot)]) / 100.0F;
            speed += static_cast<float>(script.ResultSpeed[Slot(s)][Slot(slot)]) / 10.0F;
            rating += static_cast<float>(script.ResultRating[Slot(s)][Slot(slot)]);
        }
        // An empty slot is passed over without ending the walk, so the rows may come from slots
        // that are not adjacent.
        if (rating != 0) {
            ScriptRunRow row;
            row.Slot = slot;
            // Without steps there is nothing to average over.
            if (script.StepCount > 0)
                row.Accuracy = FormatNumber(
                    static_cast<double>(accuracy / static_cast<float>(script.StepCount)), "##0.0%");
            row.Speed = PlainNumberText(speed);
            row.Rating = PlainNumberText(rating);
            rows.push_back(std::move(row));
        }
        slot = slot == 0 ? TestScriptRecord::kRunSlots - 1 : slot - 1;
        // Coming back to the counter means the other 99 slots have been seen. The counter's own
        // slot is left out, since it may hold an unfinished run.
        if (slot == counter) break;
    }
    return rows;
}

std::vector<std::string> StepListLines(const TestScriptRecord& script) {
    std::vector<std::string> lines;
    // Clamped so that a count from an unsanitised record cannot lead past the step arrays.
    const int count = std::clamp<int>(script.StepCount, 0, TestScriptRecord::kMaxSteps);
    for (int i = 0; i < count; ++i)
        lines.push_back("Step" + std::to_string(i + 1) + ": " + script.StepKind[Slot(i)].Trimmed() + ", " +
                        script.StepText[Slot(i)].Raw());
    return lines;
}

bool RemoveScriptStep(TestScriptRecord& script, int index) {
    if (index < 0 || index >= script.StepCount || index >= TestScriptRecord::kStepSlots) return false;
    // Going upwards reads each slot before it is overwritten; the other direction would spread the
    // last slot over the rest. Slot 15 keeps its old content, which lies beyond the 15 steps a
    // script may have.
    for (int i = index + 1; i < TestScriptRecord::kStepSlots; ++i) {
        script.OptionWord1[Slot(i - 1)] = script.OptionWord1[Slot(i)];
        script.OptionWord2[Slot(i - 1)] = script.OptionWord2[Slot(i)];
        script.Setting1[Slot(i - 1)] = script.Setting1[Slot(i)];
        script.Setting2[Slot(i - 1)] = script.Setting2[Slot(i)];
        script.Setting3[Slot(i - 1)] = script.Setting3[Slot(i)];
        script.StepKind[Slot(i - 1)] = script.StepKind[Slot(i)];
        script.StepText[Slot(i - 1)] = script.StepText[Slot(i)];
    }
    --script.StepCount;
    return true;
}

bool AddScriptStep(TestScriptRecord& script, ScriptStepKind kind) {
    // A negative count would index before the array, so it is treated as an empty script.
    if (script.StepCount < 0) script.StepCount = 0;
    if (script.StepCount >= TestScriptRecord::kMaxSteps) return false;
    // Writes at the old count, before it grows. The slot's option words, settings and text keep
    // what they held until they are stored over.
    script.StepKind[Slot(script.StepCount)].Assign(ScriptStepKindText(kind));
    ++script.StepCount;
    return true;
}

void SetScriptName(TestScriptRecord& script, std::string_view name) {
    // Trimming happens before Assign so that leading blanks take no room in the fixed field. Just
    // the view shrinks, and a name of blanks alone becomes empty.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    script.ScriptName.Assign(name);
}

void PrepareNewScript(TestScriptRecord& script) {
    ClearScriptResults(script);
    script.OptionWord1 = {};
    script.OptionWord2 = {};
    // Kinds and texts of earlier steps stay in the record but lie past the count, so StepListLines
    // does not show them.
    script.StepCount = 0;
}

// The caller passes the kind; it is not checked against StepKind. The assignments must mirror
// StoreStepFromPlayer, or a step would come back with its settings swapped.
void LoadStepIntoPlayer(const TestScriptRecord& script, int step, ScriptStepKind kind, PlayerRecord& player) {
    if (step < 0 || step >= TestScriptRecord::kStepSlots) return;
    const std::int32_t word1 = script.OptionWord1[Slot(step)];
    const std::int32_t word2 = script.OptionWord2[Slot(step)];
    // A decks value kept in the second word goes back to 16 bits, clamped rather than wrapped.
    const std::int16_t decks = static_cast<std::int16_t>(std::clamp<std::int32_t>(word2, -32768, 32767));
    const std::int16_t s1 = script.Setting1[Slot(step)];
    const std::int16_t s2 = script.Setting2[Slot(step)];
    const std::int16_t s3 = script.Setting3[Slot(step)];
    auto& d = player.DrillSettings;
    switch (kind) {
        case ScriptStepKind::Flashcard:
            player.FlashOptions = word1;
            d.Flash3 = decks;
            d.Flash4 = s1;
            d.Flash1 = s2;
            d.Flash2 = s3;
            break;
        case ScriptStepKind::Depth:
            player.DepthOptions = word1;
            d.Depth1 = decks;
            d.Depth2 = s1;
            d.Depth3 = s2;
            break;
        // Counting has two full option words, so the second is taken whole rather than as decks.
        case ScriptStepKind::Counting:
            player.CountOptions1 = word1;
            player.CountOptions2 = word2;
            d.Count3 = s1;
            d.Count1 = s2;
            d.Count2 = s3;
            break;
        case ScriptStepKind::FullTable:
            player.FullOptions = word1;
            d.Full2 = decks;
            d.Full1 = s1;
            d.Full3 = s2;
            break;
    }
}

// Writes straight into the record through references. Decks widen from 16 to 32 bits without loss,
// so loading the step again returns the same value. Depth and FullTable have no third setting and
// leave Setting3 as it was.
void StoreStepFromPlayer(const PlayerRecord& player, ScriptStepKind kind, TestScriptRecord& script,
                         int step) {
    if (step < 0 || step >= TestScriptRecord::kStepSlots) return;
    const auto& d = player.DrillSettings;
    auto& word1 = script.OptionWord1[Slot(step)];
    auto& word2 = script.OptionWord2[Slot(step)];
    auto& s1 = script.Setting1[Slot(step)];
    auto& s2 = script.Setting2[Slot(step)];
    auto& s3 = script.Setting3[Slot(step)];
    switch (kind) {
        case ScriptStepKind::Flashcard:
            word1 = player.FlashOptions;
            word2 = d.Flash3;
            s1 = d.Flash4;
            s2 = d.Flash1;
            s3 = d.Flash2;
            break;
        case ScriptStepKind::Depth:
            word1 = player.DepthOptions;
            word2 = d.Depth1;
            s1 = d.Depth2;
            s2 = d.Depth3;
            break;
        case ScriptStepKind::Counting:
            word1 = player.CountOptions1;
            word2 = player.CountOptions2;
            s1 = d.Count3;
            s2 = d.Count1;
            s3 = d.Count2;
            break;
        case ScriptStepKind::FullTable:
            word1 = player.FullOptions;
            word2 = d.Full2;
            s1 = d.Full1;
            s2 = d.Full3;
            break;
    }
}

std::string StepTextOfCaption(std::string_view caption) {
    std::string text(caption);
    static constexpr std::string_view kClick = "(click below)";
    // The search resumes where the phrase was cut, since the following text has moved there.
    // Blanks around it remain: "Hit (click below)" becomes "Hit ".
    for (auto at = text.find(kClick); at != std::string::npos; at = text.find(kClick, at))
        text.erase(at, kClick.size());
    return text;
}

std::string ScriptBannerText(bool running, int step) {
    if (running) return "Step" + std::to_string(step + 1) + ": Click Launch when ready.";
    return "Set OVTest options and then click Exit";
}

void BeginScriptRun(TestScriptRecord& script) {
    // Must precede the slot computation, as it brings the counter into 0..99. The counter does not
    // move here, so starting again after an abandoned run clears and reuses the same slot.
    SanitiseScript(script);
    const auto slot = Slot(script.RunCounter);
    for (int s = 0; s < TestScriptRecord::kStepSlots; ++s) {
        script.ResultSpeed[Slot(s)][slot] = 0;
        script.ResultAccuracy[Slot(s)][slot] = 0;
        script.ResultRating[Slot(s)][slot] = 0;
    }
}

bool RecordStepFigures(TestScriptRecord& script, int step, const DrillRunFigures& figures) {
    if (step < 0 || step >= TestScriptRecord::kStepSlots) return false;
    // Refuses a bad counter instead of repairing it, because a reset to 0 would put the figures
    // into another run's slot.
    if (script.RunCounter < 0 || script.RunCounter >= TestScriptRecord::kRunSlots) return false;
    const auto slot = Slot(script.RunCounter);
    script.ResultSpeed[Slot(step)][slot] = figures.SpeedX10;
    script.ResultAccuracy[Slot(step)][slot] = figures.AccuracyPercent;
    script.ResultRating[Slot(step)][slot] = figures.Rating;
    return true;
}

void CompleteScriptRun(TestScriptRecord& script) {
    // Sanitising first means a stray counter of 150 becomes 0 and then 1, rather than 51.
    SanitiseScript(script);
    script.RunCounter = static_cast<std::int16_t>((script.RunCounter + 1) % TestScriptRecord::kRunSlots);
}

}  // namespace ovanta
