// Writes the standard test scripts from the readable step lists under assets/testscripts/:
// "UST<n>.txt" (n 1 to 999) becomes "UST<n>.dat". Each step is set up as the script editor sets
// one up: the drill's options go into a player record and from there into the step.
//   testscriptdata <assets/testscripts folder> <output data folder>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/NumberParse.h"
#include "drills/DrillOptions.h"
#include "drills/FullDrillOptions.h"
#include "drills/TestScriptModel.h"
#include "drills/TestScriptRecord.h"
#include "engine/PlayerRecord.h"

namespace fs = std::filesystem;
using namespace ovanta;

namespace {

// Cuts blanks, tabs and carriage returns from both ends, so a line that still carries the \r of a
// CRLF ending reads the same as one without. Text made only of these gives an empty string.
std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    // Both positions are inclusive, hence the + 1: for "  a b " first is 2 and last is 4, which
    // gives the 3 characters "a b".
    return std::string(s.substr(first, last - first + 1));
}

// The index of value among the captions of an option group.
template <std::size_t N>
int Choice(const std::string& value, const std::array<const char*, N>& captions, const std::string& key) {
    // The match is exact, including case and inner spaces. The position found is the value stored
    // in the options.
    for (std::size_t i = 0; i < N; ++i)
        if (value == captions[i]) return static_cast<int>(i);
    throw std::runtime_error("unknown " + key + ": '" + value + "'");
}

// Both limits are allowed values. The test for an empty result comes first, so n is read only when
// the text parsed as a number.
int Whole(const std::string& value, const std::string& key, int low, int high) {
    const auto n = ParseNumber<std::int32_t>(value);
    if (!n || *n < low || *n > high) throw std::runtime_error("bad " + key + ": '" + value + "'");
    return *n;
}

// Seconds as the drill's bar takes a typed number.
int Bar(const std::string& value, const std::string& key, DrillBarUnit unit, int low, int high) {
    // An empty result becomes an exception here, so a time that TypedBarValue refuses stops the
    // run instead of falling back to the default.
    const auto bar = TypedBarValue(value, unit, low, high);
    if (!bar) throw std::runtime_error("bad " + key + ": '" + value + "'");
    return *bar;
}

// The order is data: a caption's position is the number stored in Count.Drill, so "True Count" is
// 4. If kCountDrillCount grows, a caption has to be added here too, since the unfilled entries
// would be null pointers and Choice compares against each one.
constexpr std::array<const char*, kCountDrillCount> kCountDrills = {
    "Quick Count",    "Aces Left",      "Aces Dealt",       "Running Count",
    "True Count",     "Ace Bet Count",  "Ace Play Count",   "Ace Insure Delta",
    "Ten Side Count", "Other SC Dealt", "Over/Under Count", "Other SC Delta"};
// The stored value is the position, not the number of cards: "Single" is 0 and "Mixed 1-2" is 3.
constexpr std::array<const char*, 5> kCards = {"Single", "Double", "Triple", "Mixed 1-2", "Mixed 1-3"};
constexpr std::array<const char*, 4> kResolutions = {"Card", "8 Cards", "16 Cards", "36 Cards"};
// Used for both kinds of step, so a change here affects Counting and Full Table alike.
constexpr std::array<const char*, 3> kAccuracies = {"Exact", "+-1", "+-2"};
constexpr std::array<const char*, 4> kPlacements = {"Vertical", "Horizontal", "Diagonal", "Mixed"};
// Kept apart from kPlacements because the positions differ: "Mixed" is 2 here but 3 there.
constexpr std::array<const char*, 3> kOrientations = {"Vertical", "Horizontal", "Mixed"};
constexpr std::array<const char*, 3> kHands = {"Full Hands", "Starting Hands", "Scattered"};

// The full-table drills by caption; only those a standard test asks for.
int FullDrill(const std::string& value) {
    if (value == "Running Count") return kFullRunningCount;
    if (value == "Aces Left") return kFullAcesLeft;
    if (value == "Aces Dealt") return kFullAcesDealt;
    throw std::runtime_error("unknown full table Drill: '" + value + "'");
}

// One step being read: its kind and the drill's page, every timer left on Automatic so that the
// step ends by itself.
struct StepDraft {
    // Has to be set before the first call of Set, which uses it to decide which keys are allowed
    // and which options they fill.
    ScriptStepKind Kind = ScriptStepKind::Counting;
    CountDrillOptions Count;
    FullDrillOptions Full;
    // The caption of the chosen drill, later the step's text. While it is empty, no Drill has been
    // given, and AddTo refuses the step.
    std::string Text;

    // Takes one key at a time in any order. A repeated key overwrites the earlier value, and a key
    // never given leaves the option at its default.
    void Set(const std::string& key, const std::string& value) {
        if (Kind == ScriptStepKind::Counting) {
            if (key == "Drill") {
                Count.Drill = Choice(value, kCountDrills, key);
                Text = value;
            } else if (key == "Decks") {
                Count.Decks = Whole(value, key, 1, 8);
            } else if (key == "Cards") {
                Count.CardsMode = Choice(value, kCards, key);
            } else if (key == "Resolution") {
                Count.Resolution = Choice(value, kResolutions, key);
            } else if (key == "Accuracy") {
                Count.Accuracy = Choice(value, kAccuracies, key);
            } else if (key == "Placement") {
                Count.Placement = Choice(value, kPlacements, key);
            } else if (key == "Orientation") {
                Count.Orientation = Choice(value, kOrientations, key);
            } else if (key == "DealSeconds") {
                Count.DealSpeed = Bar(value, key, DrillBarUnit::DealInterval, 4, 200);
            } else if (key == "TestSeconds") {
                Count.TestSpeed = Bar(value, key, DrillBarUnit::Tenths, 5, 400);
            } else {
                throw std::runtime_error("unknown key for a Counting step: " + key);
            }
            // Without this return a Counting key would go on into the Full Table tests below,
            // where a drill such as "True Count" would be rejected.
            return;
        }
        if (key == "Drill") {
            Full.Drill = FullDrill(value);
            Text = value;
        } else if (key == "Decks") {
            Full.Decks = Whole(value, key, 1, 8);
        } else if (key == "Hands") {
            Full.Hands = Choice(value, kHands, key);
        } else if (key == "Accuracy") {
            Full.Accuracy = Choice(value, kAccuracies, key);
        } else if (key == "FlashSeconds") {
            Full.FlashSpeed = Bar(value, key, DrillBarUnit::Tenths, 1, 400);
        } else if (key == "TestSeconds") {
            Full.TestSpeed = Bar(value, key, DrillBarUnit::Tenths, 5, 400);
        } else {
            throw std::runtime_error("unknown key for a Full Table step: " + key);
        }
    }

    // Into the script as the editor does it: the page into the player's fields, those into the step.
    void AddTo(TestScriptRecord& script) const {
        if (Text.empty()) throw std::runtime_error("a step without a Drill");
        // Read before the step is added, because the old count is the zero-based index of the new
        // step: with 3 steps present, the fourth goes to index 3.
        const int step = script.StepCount;
        if (!AddScriptStep(script, Kind)) throw std::runtime_error("more than 15 steps");
        // A fresh record for each step, so no option of an earlier step can carry over into this
        // one.
        PlayerRecord player;
        if (Kind == ScriptStepKind::Counting)
            StoreCountOptions(Count, player);
        else
            StoreFullOptions(Full, player);
        StoreStepFromPlayer(player, Kind, script, step);
        script.StepText[static_cast<std::size_t>(step)].Assign(Text);
    }
};

TestScriptRecord ReadStepList(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    TestScriptRecord script;
    std::optional<StepDraft> draft;
    std::string name;
    for (std::string line; std::getline(in, line);) {
        // Trimming first lets a comment line be indented. A '#' further along a line is ordinary
        // text and stays in the value.
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // Only the first '=' divides the line, so a value may itself contain one.
        const auto eq = line.find('=');
        if (eq == std::string::npos) throw std::runtime_error("not 'key = value': " + line);
        const std::string key = Trim(std::string_view(line).substr(0, eq));
        const std::string value = Trim(std::string_view(line).substr(eq + 1));
        if (key == "Name") {
            if (value.empty() || value.size() > 40)
                throw std::runtime_error("the Name needs 1 to 40 characters");
            // Only remembered here and put into the script at the end, so Name may stand anywhere
            // in the list, and the last one counts.
            name = value;
        } else if (key == "Step") {
            // A Step line also ends the step before it, which must be added now, before emplace
            // discards its draft.
            if (draft) draft->AddTo(script);
            const auto kind = ParseScriptStepKind(value);
            // An empty optional is unequal to both kinds, so an unrecognised name is refused here
            // as well and kind holds a value below.
            if (kind != ScriptStepKind::Counting && kind != ScriptStepKind::FullTable)
                throw std::runtime_error("a standard step is Counting or Full Table, not '" + value + "'");
            draft.emplace();
            draft->Kind = *kind;
        } else if (draft) {
            draft->Set(key, value);
        } else {
            throw std::runtime_error(key + " before the first Step");
        }
    }
    // The last step has no Step line after it to close it, so it is added here.
    if (draft) draft->AddTo(script);
    if (name.empty() || script.StepCount == 0) throw std::runtime_error("a script needs a Name and a Step");
    SetScriptName(script, name);
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: testscriptdata <test script step lists> <output data folder>\n";
        return 2;
    }
    const fs::path from = argv[1];
    const fs::path to = argv[2];
    std::error_code ec;
    fs::create_directories(to, ec);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string file = entry.path().filename().string();
        // The name parser is given the output name, so "UST7.txt" is looked up as "UST7.dat" and
        // yields 7.
        const auto number = ScriptNumberOfFileName(entry.path().stem().string() + ".dat");
        if (!number || *number >= kFirstUserScript) {
            std::cerr << file << ": a standard script is named UST<n>.txt, n from 1 to 999\n";
            return 1;
        }
        try {
            const TestScriptRecord script = ReadStepList(entry.path());
            // The first failure ends the run; scripts written before it stay in the output folder.
            if (const ScriptFileStatus status = WriteScript(to, *number, script); !status.Ok) {
                std::cerr << status.Message << "\n";
                return 1;
            }
        } catch (const std::exception& e) {
            std::cerr << file << ": " << e.what() << "\n";
            return 1;
        }
        ++written;
    }
    // A folder without any .txt file counts as a failure, so a wrong path does not pass as
    // success.
    return written > 0 ? 0 : 1;
}
