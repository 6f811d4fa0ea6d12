#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BetStrategyRecord.h"

namespace ovanta {

inline constexpr int kFirstUserBetStrategy = 100;
inline constexpr int kFirstIncludedBetStrategy = 30000;
inline constexpr int kLastIncludedBetStrategy = 30007;

// Record 1 of a strategy file. A missing file gives an empty record, a short one what it holds
// followed by zeros (as random access reads them); false only when the file cannot be read.
bool ReadBetStrategyFile(const std::filesystem::path& path, BetStrategyRecord& record, std::string& error);
// Writes the record as record 1; false with the reason when it cannot.
bool WriteBetStrategyFile(const std::filesystem::path& path, const BetStrategyRecord& record,
                          std::string& error);

// The number for a new user strategy: one past the counter, at least 100, the first whose file
// does not exist; none when no number below the included strategies is free.
std::optional<int> NextBetStrategyNumber(std::int32_t counter, const std::function<bool(int)>& exists);

// The number of "dazazu<n>.ov" (any case) when n is plain decimal digits within 16 bits.
std::optional<int> BetFileNumber(std::string_view fileName);

// The strategy tree as a list of nodes, parents before their children.
struct BetTreeNode {
    std::string Key;  // a strategy's number as text, or the group's name
    std::string Text;
    std::string Parent;  // empty for the root
    bool Group = false;
    bool Expanded = false;
};
struct BetTreeRequest {
    std::filesystem::path DataFolder;
    std::string CurrentCommand;  // "new" lists the included strategies
    bool AttachMode = false;     // lists the included strategies and selects StrategyNumber
    bool AttachContext = false;  // lists the multi-depth strategies
    bool ShowFileNames = false;
    int StrategyNumber = 0;
};
struct BetTree {
    std::vector<BetTreeNode> Nodes;
    std::string SelectedKey;  // attach mode only; empty when no node has the number
};
BetTree LoadSST3(const BetTreeRequest& request);

// True for a key the configurator takes as a strategy: a number, not a group's name.
bool IsStrategyKey(std::string_view key);

}  // namespace ovanta
