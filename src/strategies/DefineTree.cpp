/*
 * Builds the tree of strategies the wizard offers and turns a chosen node's key back into a
 * strategy. BuildDefineTree collects catalogue entries and numbered files into nested Pending
 * nodes, and Emit sorts and flattens them into the node list, where each node names its parent by
 * index. The key is the only link between the two halves: a plain number is a play strategy, "X"
 * marks a generator strategy and "-" an inference file, so the builder and DefineSelectionOfKey
 * must change together.
 */
#include "strategies/DefineTree.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "base/AsciiCase.h"
#include "engine/StrategyCatalogue.h"

namespace ovanta {
namespace {

constexpr std::string_view kRoot = "Playing Strategies";

// Nodes are nested here because folders are filled in any order, while the final list needs each
// parent's index before its children are added. SortChildren orders a node's direct children only.
struct Pending {
    std::string Key;
    std::string Caption;
    bool Folder = false;
    bool SortChildren = false;
    std::vector<Pending> Children;
};

std::string Folded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

bool CaptionLess(const Pending& a, const Pending& b) {
    const std::string la = Folded(a.Caption);
    const std::string lb = Folded(b.Caption);
    // Equal captions fall back to the key, compared as text, so "1000" comes before "200"; the
    // order stays the same from run to run.
    return la != lb ? la < lb : a.Key < b.Key;
}

void Emit(Pending& node, int parent, StrategyTree& tree) {
    // The index is taken before the node is added, so it is the node's own position. Parents
    // therefore come before their children, and the root is node 0.
    const int index = static_cast<int>(tree.Nodes.size());
    tree.Nodes.push_back({node.Key, node.Caption, parent, node.Folder});
    if (node.SortChildren) std::stable_sort(node.Children.begin(), node.Children.end(), CaptionLess);
    for (Pending& child : node.Children)
        Emit(child, index, tree);
}

Pending Folder(std::string_view key, std::string_view caption, bool sorted) {
    return {std::string(key), std::string(caption), true, sorted, {}};
}

// Files "<prefix><n>.dat" of a folder by number; a folder that cannot be listed gives none.
std::map<int, std::string> ListFiles(const std::filesystem::path& folder, std::string_view prefix) {
    std::map<int, std::string> files;
    if (folder.empty()) return files;
    std::error_code error;
    // The forms that take an error code are used so that an unreadable folder does not throw. If
    // listing fails partway, the files found so far are kept.
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The map yields files in ascending number. Where two names differ only in letter case,
        // emplace keeps the first one met.
        if (const auto n = PlainFileNumber(name, prefix)) files.emplace(*n, name);
    }
    return files;
}

std::string Suffix(bool show, const std::string& fileName) {
    return show ? " [" + fileName + "]" : std::string();
}

bool IsUserNumber(int n) {
    return n >= 100 && n <= 19999;
}

}  // namespace

std::optional<int> PlainFileNumber(std::string_view fileName, std::string_view prefix) {
    constexpr std::string_view kExtension = ".dat";
    // At least one character must remain between prefix and extension; this also keeps the lengths
    // below from wrapping around.
    if (fileName.size() <= prefix.size() + kExtension.size()) return std::nullopt;
    if (!EqualsNoCaseAscii(fileName.substr(0, prefix.size()), prefix) ||
        !EqualsNoCaseAscii(fileName.substr(fileName.size() - kExtension.size()), kExtension))
        return std::nullopt;
    const std::string_view digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - kExtension.size());
    // Five digits cannot overflow the int below. Leading zeros are refused, so "usp100.dat" counts
    // as 100 but "usp0100.dat" is passed over and cannot pose as the same number.
    if (digits.size() > 5 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= 32767 ? std::optional<int>(value) : std::nullopt;
}

StrategyTree BuildDefineTree(const DefineTreeInputs& inputs) {
    const bool full = inputs.Mode == TreePageMode::New;
    // The root sorts its folders by caption, so the order in which they are added at the end does
    // not matter. The folders created unsorted keep the order of adding: files by number,
    // catalogue entries as the catalogue gives them.
    Pending root = Folder(kRoot, kRoot, true);
    Pending sideCounts = Folder(kDefineSideCountFolder, "Multi-Parameter Side Counts", false);
    Pending inference = Folder(kDefineInferenceFolder, kDefineInferenceFolder, false);
    Pending primary = Folder(kDefinePrimaryFolder, kDefinePrimaryFolder, false);
    Pending generator = Folder(kDefineGeneratorFolder, kDefineGeneratorFolder, true);
    Pending user = Folder(kDefineUserFolder, kDefineUserFolder, true);

    if (full) {
        for (std::string_view folderName : CatalogueFolders()) {
            Pending folder = Folder(folderName, folderName, false);
            for (const CatalogueStrategy& s : StrategyCatalogue())
                if (s.Folder == folderName)
                    folder.Children.push_back(
                        {std::to_string(s.Number), std::string(s.Caption), false, false, {}});
            primary.Children.push_back(std::move(folder));
        }
    }
    for (const auto& [n, fileName] : ListFiles(inputs.DataFolder, "usp")) {
        if (!IsUserNumber(n)) continue;
        const auto listed = ReadListedStrategy(inputs.DataFolder / fileName);
        if (!listed) continue;  // short or unreadable: left out
        // Both kinds of strategy get a plain number as key; a nonzero MultiParameter decides only
        // the folder.
        Pending node{
            std::to_string(n), listed->Name + Suffix(inputs.ShowFileNames, fileName), false, false, {}};
        (listed->MultiParameter != 0 ? sideCounts : user).Children.push_back(std::move(node));
    }
    for (const auto& [n, fileName] : ListFiles(inputs.DataFolder, "usc")) {
        // Inference files have no upper limit of 19999 as user strategies do; numbers below 100
        // and 30112 to 30114 are left out.
        if (n < 100 || (n >= 30112 && n <= 30114)) continue;
        const auto name = ReadInferenceName(inputs.DataFolder / fileName);
        if (!name) continue;
        inference.Children.push_back(
            {"-" + std::to_string(n), *name + Suffix(inputs.ShowFileNames, fileName), false, false, {}});
    }
    if (full) {
        for (const auto& [n, fileName] : ListFiles(inputs.GeneratorFolder, "usp")) {
            // When a side count is being attached, every generator file is skipped, yet the empty
            // folder still appears.
            if (!IsUserNumber(n) || inputs.SideCountAttach) continue;
            const auto listed = ReadListedStrategy(inputs.GeneratorFolder / fileName);
            if (!listed || listed->MultiParameter == -1) continue;
            generator.Children.push_back({"X" + std::to_string(n), listed->Name, false, false, {}});
        }
    }
    // Moving empties the source, so a folder must be completely filled before it is handed to its
    // parent: user goes into primary first, then primary into root.
    primary.Children.push_back(std::move(user));
    root.Children.push_back(std::move(sideCounts));
    root.Children.push_back(std::move(inference));
    root.Children.push_back(std::move(primary));
    if (full) root.Children.push_back(std::move(generator));

    StrategyTree tree;
    Emit(root, -1, tree);
    return tree;
}

bool DefineTreeExpanded(const StrategyTree& tree, int node, TreePageMode mode) {
    if (node < 0 || node >= static_cast<int>(tree.Nodes.size())) return false;
    const std::string& key = tree.Nodes[static_cast<std::size_t>(node)].Key;
    if (node == 0 || key == kDefinePrimaryFolder) return true;
    return mode == TreePageMode::Open && key == kDefineUserFolder;
}

// "X250" gives generator strategy 250, "-300" inference file 300 and "120" play strategy 120. A
// key with other characters, such as a folder's name, gives nothing, so a click on a folder
// selects no strategy.
std::optional<DefineSelection> DefineSelectionOfKey(std::string_view key) {
    using Kind = DefineSelection::Kind;
    Kind kind = Kind::PlayStrategy;
    if (!key.empty() && key.front() == 'X') {
        kind = Kind::Generator;
        key.remove_prefix(1);
    } else if (!key.empty() && key.front() == '-') {
        kind = Kind::Inference;
        key.remove_prefix(1);
    }
    // Checking length and digits first means std::stoi cannot throw; a lone "X" or "-" is empty by
    // now and is refused too.
    if (key.empty() || key.size() > 5 ||
        !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(std::string(key));
    if (n > 32767) return std::nullopt;
    return DefineSelection{kind, n};
}

}  // namespace ovanta
