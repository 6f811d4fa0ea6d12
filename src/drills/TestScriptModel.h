#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drills/DrillStats.h"
#include "drills/TestScriptRecord.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// Script numbers the program gives; 1..999 are standard scripts, 1000 and up the user's own.
constexpr int kFirstStandardScript = 1;
constexpr int kFirstUserScript = 1000;
constexpr int kFirstNewScript = 1001;
constexpr int kLastScriptNumber = 32767;

// The number of "UST" + n + ".dat" in any case: n in plain decimal digits without a leading
// zero, 1 to 32767. Other names have none.
std::optional<int> ScriptNumberOfFileName(std::string_view fileName);

// The first free number from the larger of lastNumber and 1000, plus one, up to 32767, then from
// 1001 up to where the search began; none when every number is taken.
std::optional<int> NextScriptNumber(std::int32_t lastNumber, const std::function<bool(int)>& taken);
// The same over the data folder's files.
std::optional<int> NextScriptNumber(std::int32_t lastNumber, const std::filesystem::path& dataFolder);

struct ScriptListing {
    int Number = 0;
    std::string Name;  // trimmed
};

// The scripts of the data folder by number, each with its name. A number met twice (the same name
// in two spellings) is listed once. A damaged script file is kept aside and left out; the message
// naming it goes to `damaged`.
std::vector<ScriptListing> ListScripts(const std::filesystem::path& dataFolder,
                                       std::vector<std::string>* damaged = nullptr);

// The tree of the manager: the root with its two groups.
struct ScriptTree {
    std::vector<ScriptListing> Standard;
    std::vector<ScriptListing> User;
};
ScriptTree BuildScriptTree(const std::vector<ScriptListing>& scripts);

// One row of the last-runs grid.
struct ScriptRunRow {
    int Slot = 0;
    std::string Accuracy;  // empty for a script without steps
    std::string Speed;
    std::string Rating;
};
// Up to five completed runs, newest first; a slot whose ratings add to 0 holds no run.
std::vector<ScriptRunRow> ShowLastRuns(const TestScriptRecord& script);
// A single-precision value as plain decimal text of up to 7 significant digits, with a leading
// blank when not negative (the grid's speed and rating).
std::string PlainNumberText(float value);

// The editor's lines: "Step" + n + ": " + kind trimmed + ", " + the step text as stored.
std::vector<std::string> StepListLines(const TestScriptRecord& script);

// Removes step index; the later steps' settings, kinds and texts move up one, the results stay
// with the step numbers they were recorded under. False when index is not a step.
bool RemoveScriptStep(TestScriptRecord& script, int index);
// Appends a step of kind (its settings still to be taken); false with 15 steps.
bool AddScriptStep(TestScriptRecord& script, ScriptStepKind kind);
// The name box's text, trimmed, in 40 Windows-1252 characters.
void SetScriptName(TestScriptRecord& script, std::string_view name);
// A new script: results, option words, step count and run counter emptied; the rest is kept.
void PrepareNewScript(TestScriptRecord& script);

// The step's stored settings into the player's fields of its drill (before the drill opens).
void LoadStepIntoPlayer(const TestScriptRecord& script, int step, ScriptStepKind kind, PlayerRecord& player);
// The drill's fields of the player into the step (after the drill closed in editing mode).
void StoreStepFromPlayer(const PlayerRecord& player, ScriptStepKind kind, TestScriptRecord& script, int step);

// A step's caption as kept in StepText: every "(click below)" removed.
std::string StepTextOfCaption(std::string_view caption);
// The banner of a drill opened by a script: "Step" + (step + 1) + ": Click Launch when ready."
// while running, else the editing text.
std::string ScriptBannerText(bool running, int step);

// A run of the script, slot by slot.
// Clears the run's slot for all 16 steps, so a slot reused after 100 runs starts from nothing.
void BeginScriptRun(TestScriptRecord& script);
// The figures of one step's run at [step][RunCounter]; nothing outside the arrays.
bool RecordStepFigures(TestScriptRecord& script, int step, const DrillRunFigures& figures);
// A completed run: the counter moves on, from 99 back to 0.
void CompleteScriptRun(TestScriptRecord& script);

}  // namespace ovanta
