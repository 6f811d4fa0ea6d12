/*
 * Builds the flat node list of a strategy picker and resolves a click on it to a strategy number.
 * BuildStrategyTree chooses the branches by mode, and the folder scans take numbers from file
 * names and captions from fixed places in the records. TreeBuilder appends the nodes and refuses
 * repeated keys or unknown parents, so a folder has to be added before its strategies. Nodes refer
 * to their parents by index, and the order added matters later: OpeningSelection and
 * ClickStrategyNode both fall back on index 2. A key carries the strategy's number, with a
 * trailing minus for generator strategies.
 */
#include "strategies/StrategyTree.h"

#include "engine/StrategyCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "base/AsciiCase.h"
#include "base/FixedText.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"
#include "engine/CountInferenceRecord.h"
#include "engine/PlayStrategyRecord.h"

namespace ovanta {

namespace {

constexpr std::string_view kRoot = "Playing Strategies";
constexpr std::string_view kGeneratorFolder = "User OVData/OVCX Strategies";
constexpr std::string_view kBasicFolder = "Basic Strategies";
constexpr std::string_view kUserFolder = "User Strategies";
constexpr std::string_view kDepthFolder = "User Multi-Depth Strategies";
constexpr std::string_view kSideCountFolder = "Multi-Parameter Strategies";
constexpr std::string_view kInferenceFolder = "Counting by Inference Strategies";

// Byte positions inside the stored records. They have to follow the record layouts, because a
// wrong offset within the file still reads successfully and yields wrong data.
constexpr std::size_t kMultiParameterOffset = 13858;
constexpr std::size_t kInferenceNameOffset = 562;

// Reads `size` bytes at `offset` when the file holds the whole record of `recordSize` bytes.
bool ReadBytes(std::ifstream& in, std::uint64_t fileSize, std::size_t recordSize, std::size_t offset,
               char* out, std::size_t size) {
    // A file shorter than one record is refused even if the wanted bytes are there, so a truncated
    // strategy never shows up by name alone. A longer file passes.
    if (fileSize < recordSize) return false;
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(out, static_cast<std::streamsize>(size));
    return static_cast<bool>(in);
}

// The folder's files "<prefix><n>.dat" by number; a folder that cannot be listed gives none.
std::map<int, std::filesystem::path> ListNumberedFiles(const std::filesystem::path& folder,
                                                       std::string_view prefix) {
    // The map orders by number, so usp150 comes before usp1000, which sorting by file name would
    // reverse.
    std::map<int, std::filesystem::path> files;
    if (folder.empty()) return files;
    std::error_code error;
    // The error_code form keeps a missing or unreadable folder from throwing; the tree is then
    // built without its files.
    std::filesystem::directory_iterator it(folder, error);
    if (error) return files;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        // Files found before a listing error are kept.
        if (error) break;
        const std::string name = it->path().filename().string();
        if (const auto number = StrategyFileNumber(name, prefix))
            files.emplace(*number, it->path());  // two spellings of one number: the first listed
    }
    return files;
}

// Appends nodes to a tree it does not own, which must outlive it. Its key map starts empty, so it
// expects a tree without nodes.
class TreeBuilder {
  public:
    explicit TreeBuilder(StrategyTree& tree) : m_tree(tree) {}

    // Returns the new node's index, or -1 with nothing added when the key exists or the parent is
    // unknown. An empty parent key makes a node without a parent, as for the root.
    int Add(std::string_view parentKey, std::string key, std::string caption, bool folder) {
        if (m_keys.count(key) != 0) return -1;
        int parent = -1;
        if (!parentKey.empty()) {
            const auto found = m_keys.find(parentKey);
            if (found == m_keys.end()) return -1;
            parent = found->second;
        }
        const int node = static_cast<int>(m_tree.Nodes.size());
        // The map copies the key here, before the next line moves it into the node; the other
        // order would register an empty or unspecified key.
        m_keys.emplace(key, node);
        m_tree.Nodes.push_back({std::move(key), std::move(caption), parent, folder});
        return node;
    }
    // Adding the same folder twice is harmless, since the key check drops the second.
    void Folder(std::string_view parent, std::string_view name) {
        Add(parent, std::string(name), std::string(name), true);
    }
    void Strategy(std::string_view parent, std::string key, std::string caption) {
        Add(parent, std::move(key), std::move(caption), false);
    }

  private:
    StrategyTree& m_tree;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> m_keys;  // key -> node
};

// Lists the data folder's strategy files under the folders of the current mode. Those folders must
// already be in the tree, or Add refuses the strategies.
void AddUserFiles(TreeBuilder& builder, const StrategyTreeInputs& inputs) {
    const AttachMode mode = inputs.Request.Mode;
    for (const auto& [number, path] : ListNumberedFiles(inputs.DataFolder, "usp")) {
        // The ordinary range is 100 to 19999 and the depth range 20001 to 32767, the upper end set
        // by StrategyNumberOfKey. Number 20000 is in neither.
        const bool ordinaryRange = number > 99 && number < 20000;
        const bool depthRange = number > 20000;
        if (!ordinaryRange && !depthRange) continue;
        // Skipped before the file is opened. Only the ordinary mode has a folder for these.
        if (depthRange && (mode != AttachMode::Ordinary)) continue;
        const auto listed = ReadListedStrategy(path);
        if (!listed) continue;
        const std::string key = std::to_string(number);
        if (mode == AttachMode::SideCount) {
            // The flag decides where a file is offered: 0 only among the user strategies, -1 only
            // among the side-count ones, and another value such as 1 in both, depending on the
            // mode.
            if (ordinaryRange && listed->MultiParameter != 0)
                builder.Strategy(kSideCountFolder, key, listed->Name);
        } else if (ordinaryRange) {
            if (listed->MultiParameter != -1) builder.Strategy(kUserFolder, key, listed->Name);
        } else {
            // Depth files are listed whatever their flag says.
            builder.Strategy(kDepthFolder, key, listed->Name);
        }
    }
}

void AddGeneratorFiles(TreeBuilder& builder, const std::filesystem::path& folder) {
    for (const auto& [number, path] : ListNumberedFiles(folder, "usp")) {
        if (number <= 99 || number >= 20000) continue;
        const auto listed = ReadListedStrategy(path);
        if (!listed || listed->MultiParameter == -1) continue;
        // The trailing minus keeps generator strategy 150 ("150-") apart from user strategy 150
        // ("150") in the one key space, and reads back as -150.
        builder.Strategy(kGeneratorFolder, std::to_string(number) + "-", listed->Name);
    }
}

}  // namespace

std::optional<int> StrategyTree::FindKey(std::string_view key) const {
    for (std::size_t i = 0; i < Nodes.size(); ++i)
        if (Nodes[i].Key == key) return static_cast<int>(i);
    return std::nullopt;
}

// Children are found in the order they were added, so this is the topmost entry of a folder.
std::optional<int> StrategyTree::FirstChild(int node) const {
    for (std::size_t i = 0; i < Nodes.size(); ++i)
        if (Nodes[i].Parent == node) return static_cast<int>(i);
    return std::nullopt;
}

// For "150-" the minus is taken off, the digits give 150 and the result is -150. A lone "-" leaves
// no digits and gives nothing, while leading zeros are accepted, so "00150" is 150.
std::optional<int> StrategyNumberOfKey(std::string_view key) {
    bool negative = false;
    if (!key.empty() && key.back() == '-') {
        negative = true;
        key.remove_suffix(1);
    }
    // Five digits at most keep the sum at or below 99999, so it cannot overflow before the 16-bit
    // limit is tested.
    if (key.empty() || key.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : key) {
        // The cast matters because isdigit is undefined for a negative char, which a non-ASCII
        // file name can contain.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 32767) return std::nullopt;
    return negative ? -value : value;
}

std::string KeyOfStrategyNumber(int number) {
    return number < 0 ? std::to_string(-number) + "-" : std::to_string(number);
}

std::optional<ListedStrategy> ReadListedStrategy(const std::filesystem::path& path) {
    // A save cut off by a kill is finished (or dropped) before the name is read.
    std::string pendingError;
    // This comes before the size is taken, as recovery may change the file. The error text is not
    // used; the size, open and read tests decide whether the strategy is listed.
    RecordFile::RecoverPending(path, pendingError);
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    FixedText<30> name;
    std::array<std::uint8_t, 2> flag{};
    // Both reads seek from the start of the file, so neither depends on where the other stopped,
    // and both must succeed.
    if (!ReadBytes(in, size, PlayStrategyRecord::kSize, 0, name.bytes.data(), name.bytes.size()) ||
        !ReadBytes(in, size, PlayStrategyRecord::kSize, kMultiParameterOffset,
                   reinterpret_cast<char*>(flag.data()), flag.size()))
        return std::nullopt;
    ListedStrategy listed;
    listed.Name = name.Trimmed();
    codec::Load(flag.data(), listed.MultiParameter);
    return listed;
}

std::optional<std::string> ReadInferenceName(const std::filesystem::path& path) {
    std::string pendingError;
    RecordFile::RecoverPending(path, pendingError);
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    FixedText<40> name;
    // The same whole-record test as for play strategies, against the inference record's own size.
    if (!in || !ReadBytes(in, size, CountInferenceRecord::kSize, kInferenceNameOffset, name.bytes.data(),
                          name.bytes.size()))
        return std::nullopt;
    return name.Trimmed();
}

std::optional<int> StrategyFileNumber(std::string_view fileName, std::string_view prefix) {
    constexpr std::string_view kExtension = ".dat";
    // Requires at least one character between prefix and extension, and keeps the unsigned length
    // computed below from wrapping. "USP150.DAT" with prefix "usp" leaves "150".
    if (fileName.size() <= prefix.size() + kExtension.size()) return std::nullopt;
    if (!EqualsNoCaseAscii(fileName.substr(0, prefix.size()), prefix) ||
        !EqualsNoCaseAscii(fileName.substr(fileName.size() - kExtension.size()), kExtension))
        return std::nullopt;
    const std::string_view digits =
        fileName.substr(prefix.size(), fileName.size() - prefix.size() - kExtension.size());
    // StrategyNumberOfKey would read "150-" as -150, but in a file name the minus has no such
    // meaning, so "usp150-.dat" is not listed.
    if (!digits.empty() && digits.back() == '-') return std::nullopt;
    return StrategyNumberOfKey(digits);
}

const std::vector<IncludedStrategy>& IncludedStrategies() {
    // The program's one catalogue, which the strategy files are generated from, in this tree's
    // own order (the ZELK and game-variant folders before Omega II) and with the average
    // player's strategy named in full; the wizard's tree keeps the catalogue as it stands.
    static constexpr std::array<int, 29> kOrder = {0,  5,  30112, 30113, 30114, 30, 31, 32, 35, 40,
                                                   70, 71, 60,    61,    67,    90, 91, 6,  7,  80,
                                                   81, 2,  3,     82,    83,    20, 22, 51, 52};
    // Built once, on the first call. The entries hold views, so the catalogue's text must live as
    // long as this list.
    static const std::vector<IncludedStrategy> kIncluded = [] {
        std::vector<IncludedStrategy> included;
        for (const int number : kOrder) {
            const CatalogueStrategy* s = FindCatalogueStrategy(number);
            // A number the catalogue lacks is left out, so the list can be shorter than kOrder.
            if (s == nullptr) continue;
            const std::string_view caption = number == 30114 ? "Average Player Strategy" : s->Caption;
            included.push_back({s->Folder, s->Number, caption});
        }
        return included;
    }();
    return kIncluded;
}

StrategyTree BuildStrategyTree(const StrategyTreeInputs& inputs) {
    StrategyTree tree;
    TreeBuilder builder(tree);
    // The root goes in first, as node 0, because the folders look it up by key.
    builder.Folder({}, kRoot);
    switch (inputs.Request.Mode) {
        case AttachMode::SideCount:
            builder.Folder(kRoot, kSideCountFolder);
            AddUserFiles(builder, inputs);
            break;
        case AttachMode::Inference:
            builder.Folder(kRoot, kInferenceFolder);
            for (const auto& [number, path] : ListNumberedFiles(inputs.DataFolder, "usc"))
                if (const auto name = ReadInferenceName(path))
                    builder.Strategy(kInferenceFolder, std::to_string(number), *name);
            break;
        case AttachMode::Ordinary:
        case AttachMode::DepthSlot: {
            builder.Folder(kRoot, kGeneratorFolder);
            AddGeneratorFiles(builder, inputs.GeneratorFolder);
            std::string_view lastFolder;
            for (const IncludedStrategy& s : IncludedStrategies()) {
                // The comparison only saves repeated calls; a folder that came back later would be
                // dropped by its key.
                if (s.Folder != lastFolder) builder.Folder(kRoot, s.Folder);
                lastFolder = s.Folder;
                builder.Strategy(s.Folder, std::to_string(s.Number), std::string(s.Caption));
            }
            builder.Folder(kRoot, kUserFolder);
            if (inputs.Request.Mode == AttachMode::Ordinary) builder.Folder(kRoot, kDepthFolder);
            // User files go in last, so one whose number is already used by an included strategy
            // is dropped as a repeated key.
            AddUserFiles(builder, inputs);
            break;
        }
    }
    return tree;
}

std::optional<int> OpeningSelection(const StrategyTree& tree, int playStrategyNumber) {
    if (const auto node = tree.FindKey(KeyOfStrategyNumber(playStrategyNumber))) return node;
    // Index 2 follows the root and the first folder. In a choice mode it is the first strategy;
    // otherwise it is the first generator strategy or, without any, the next folder.
    if (tree.Nodes.size() >= 3) return 2;
    return std::nullopt;
}

// Walks down from the clicked node until it meets a strategy. With no generator strategies, a
// click on the root goes to node 1, finds it empty, jumps to node 2, normally an included folder,
// and ends at that folder's first strategy.
TreeClickResult ClickStrategyNode(const StrategyTree& tree, int node) {
    std::set<int> visited;
    std::optional<int> current = node;
    while (current && *current >= 0 && static_cast<std::size_t>(*current) < tree.Nodes.size()) {
        // Ends the walk when the fallback leads back to a folder already seen, as when node 2 is
        // itself an empty folder.
        if (!visited.insert(*current).second) break;
        const StrategyNode& n = tree.Nodes[static_cast<std::size_t>(*current)];
        if (!n.Folder) {
            if (const auto number = StrategyNumberOfKey(n.Key)) return {current, number};
            break;
        }
        current = tree.FirstChild(*current);
        // In a choice mode without strategies only nodes 0 and 1 exist, so there is no fallback
        // and the result is empty.
        if (!current && tree.Nodes.size() >= 3) current = 2;
    }
    return {};
}

int DescriptionGroup(int n) {
    if (n == 0 || n == 5) return 0;
    if (n >= 1 && n <= 3) return 1;
    if (n == 6 || n == 7) return 6;
    if (n >= 30 && n <= 39) return 30;
    if (n >= 40 && n <= 49) return 40;
    if (n >= 50 && n <= 59) return 50;
    if (n == 60 || n == 61) return 60;
    if (n >= 70 && n <= 79) return 70;
    if (n == 82 || n == 83) return 80;
    if (n == 91) return 90;
    // Numbers without a rule stand for themselves: 20, 22 and 67 have notes of their own, and user
    // strategy 150 stays 150, which DescriptionText answers with its text for groups above 100.
    return n;
}

std::string DescriptionText(int group) {
    switch (group) {
        case 0:
            return "Two Basic Strategies are included: The Composite strategy works for any rules; The "
                   "Complete "
                   "Basic Strategy varies by decks and rules.";
        case 1:
        case 80:
        case 81:
            return "The Red Seven, Zen and Hi-Lo Lite strategies are explained in their author's book on "
                   "card "
                   "counting.";
        case 6:
            return "The Omega II strategies are explained in the book that introduced the Omega II count.";
        case 20:
            return "The Hi-Opt I strategy is explained in the book that introduced the Hi-Opt I count.";
        case 22:
            return "The Hi-Opt II strategy is its author's proprietary system.";
        case 30:
            return "The High-Low strategies are explained in the standard books on the High-Low count.";
        case 40:
            return "The Expert strategy is explained in its author's book.";
        case 50:
            return "The KISS systems are explained in their author's book.";
        case 60:
            return "The Unbalanced Zen 2 strategy can be bought from its author.";
        case 67:
            return "The OK strategy is a simple count with the same card values as the KO count.";
        case 70:
            return "The Silver Fox systems are sold by their publisher.";
        case 90:
            return "The Super Fun 21 and Spanish 21 strategies are described by their author.";
        default:
            return group > 100 ? "Any number of user strategies may be created." : std::string();
    }
}

}  // namespace ovanta
