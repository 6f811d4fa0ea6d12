#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovanta {

// What the Attach Playing Strategy dialog is choosing.
enum class AttachMode {
    Ordinary,
    SideCount,  // a multi-parameter strategy
    Inference,  // a count-by-inference strategy
    DepthSlot,  // the strategy of one slot of a multi-depth set
};

struct AttachRequest {
    AttachMode Mode = AttachMode::Ordinary;
    int DepthSlotChoice = 0;  // slot index + 1 in the depth-slot mode

    // The index limits, rule options and range belong to the first strategy of a set.
    bool ShowsLimits() const {
        return Mode == AttachMode::Ordinary || (Mode == AttachMode::DepthSlot && DepthSlotChoice <= 1);
    }
};

// One node of the strategy tree. Folders have a key equal to their caption; a strategy's key reads
// as its number ("150-" for generator strategy 150, read as -150).
struct StrategyNode {
    std::string Key;
    std::string Caption;
    int Parent = -1;  // index into the node list; -1 for the root
    bool Folder = false;
};

// The nodes in the order added; node 0 is the root "Playing Strategies".
struct StrategyTree {
    std::vector<StrategyNode> Nodes;

    std::optional<int> FindKey(std::string_view key) const;
    std::optional<int> FirstChild(int node) const;
};

// Reads a node's key as a strategy number: "150" 150, "150-" -150; a folder's key gives nothing.
std::optional<int> StrategyNumberOfKey(std::string_view key);
// The key a strategy number is selected by.
std::string KeyOfStrategyNumber(int number);

// The number in a listed file name "usp<n>.dat" / "usc<n>.dat" (any letter case): only digits
// that fit 16 bits; nothing for any other name.
std::optional<int> StrategyFileNumber(std::string_view fileName, std::string_view prefix);

// What the tree needs of one strategy file; nothing when it cannot be read.
struct ListedStrategy {
    std::string Name;
    std::int16_t MultiParameter = 0;
};

// The name and flag of a strategy file, nothing when it is missing or shorter than a record.
std::optional<ListedStrategy> ReadListedStrategy(const std::filesystem::path& path);
// The name of a count-by-inference file, nothing when it is missing or short.
std::optional<std::string> ReadInferenceName(const std::filesystem::path& path);

struct StrategyTreeInputs {
    AttachRequest Request;
    std::filesystem::path DataFolder;
    std::filesystem::path GeneratorFolder;  // empty: none
};

// Builds the tree for the mode: the generator's, included and user strategies, or the one folder
// of a choice mode. User files are listed sorted by number; unreadable ones are skipped.
StrategyTree BuildStrategyTree(const StrategyTreeInputs& inputs);

// The included strategies: (folder, key, caption), in the order added.
struct IncludedStrategy {
    std::string_view Folder;
    int Number;
    std::string_view Caption;
};
const std::vector<IncludedStrategy>& IncludedStrategies();

// Node to select at opening: the one keyed by the number, else the third node added.
std::optional<int> OpeningSelection(const StrategyTree& tree, int playStrategyNumber);

// A click on a node: a strategy node gives its number; a folder leads to its first child, an
// empty one to the third node added, each node visited once. Nothing when no strategy is reached
// ("There are no strategies.").
struct TreeClickResult {
    std::optional<int> Node;  // the strategy node reached
    std::optional<int> Number;
};
TreeClickResult ClickStrategyNode(const StrategyTree& tree, int node);

// The description group of a strategy number and the text it shows; an empty text for a group
// without a note (the panel then shows nothing).
int DescriptionGroup(int strategyNumber);
std::string DescriptionText(int group);

inline constexpr std::string_view kNoStrategiesText = "There are no strategies.";
inline constexpr std::string_view kSelectStrategyText = "Select a strategy.";

}  // namespace ovanta
