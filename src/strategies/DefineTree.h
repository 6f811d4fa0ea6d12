#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "strategies/StrategyTree.h"

namespace ovanta {

// How the wizard's open/create page was entered.
enum class TreePageMode { New, Open };

struct DefineTreeInputs {
    TreePageMode Mode = TreePageMode::New;
    std::filesystem::path DataFolder;
    std::filesystem::path GeneratorFolder;  // empty: none
    bool ShowFileNames = false;
    bool SideCountAttach = false;
};

// The wizard's tree, parents before children, each folder's children in display order. Keys:
// n a playing strategy of the data folder, "-" + n the count-by-inference file USC<n>.dat,
// "X" + n the generator's strategy n; folders have keys that read as no number.
StrategyTree BuildDefineTree(const DefineTreeInputs& inputs);

// Folders the page shows expanded.
bool DefineTreeExpanded(const StrategyTree& tree, int node, TreePageMode mode);

// A listed file's number: plain decimal digits (no sign, no leading zero) within 16 bits.
std::optional<int> PlainFileNumber(std::string_view fileName, std::string_view prefix);

// What a selected key stands for.
struct DefineSelection {
    enum class Kind { PlayStrategy, Inference, Generator } Source = Kind::PlayStrategy;
    int Number = 0;  // the file's number (positive for an inference file)
};
std::optional<DefineSelection> DefineSelectionOfKey(std::string_view key);

inline constexpr std::string_view kDefineSideCountFolder = "Multi-Parameter Side Count Strategies";
inline constexpr std::string_view kDefineInferenceFolder = "Counting by Inference Strategies";
inline constexpr std::string_view kDefinePrimaryFolder = "Primary Counting Strategies";
inline constexpr std::string_view kDefineGeneratorFolder = "OVData/OVCX Strategies";
inline constexpr std::string_view kDefineUserFolder = "User Strategies";

}  // namespace ovanta
