/*
 * Turns the list of casino records into a flat list of tree nodes in which each child names its
 * parent by index. BuildCasinoTree lays down the fixed folders, then walks the records once and
 * gives each usable one a place, a casino folder and a rule set. TreeBuilder looks nodes up by
 * key, so records that share a place or a casino name meet in the same node. Nodes are only
 * appended, which keeps the indexes valid and puts parents before children.
 */
#include "casinos/CasinoTree.h"

#include <string_view>
#include <unordered_map>

#include "casinos/CasinoTexts.h"

namespace ovanta {

std::string TreePenetrationWord(char penetrationClass, CasinoTreeWords words) {
    switch (penetrationClass) {
        case 'g':
            return "Good Penetration";
        case 'b':
            return "Bad Penetration";
        case 'u':
            return "Fair Penetration";
        case 'm':
            return words == CasinoTreeWords::UserSetup ? "33% Penetration" : "Awful Penetration";
        case 'v':
            return "Penetration Varies";
        case '1':
            return "Always shuffle";
        default:
            return "No info";
    }
}

std::string RuleSetText(const CasinoRecord& casino, CasinoTreeWords words) {
    const std::string decks = casino.CasinoDecks == 0 ? "??" : std::to_string(casino.CasinoDecks);
    const std::string sideGame = SideGameName(casino);
    // Without a side game a single blank stands in its place, so six decks read "6 Decks,  Good
    // Penetration, (" with two blanks after the comma.
    return decks + " Decks, " + (sideGame.empty() ? std::string(" ") : sideGame + ", ") +
           TreePenetrationWord(casino.PenetrationClass.At(0), words) + ", (" +
           TreeEdgeText(CasinoEdgeOf(casino)) + ")";
}

namespace {

class TreeBuilder {
  public:
    explicit TreeBuilder(CasinoTree& tree) : m_tree(tree) {}

    int Find(const std::string& key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? -1 : it->second;
    }

    // Adds a node unless its key exists; returns the node with that key.
    int Add(CasinoTreeNode::Kind kind, int parent, const std::string& key, const std::string& text, int image,
            int selected) {
        // The size is taken before the push, so the stored index is that of the node about to be
        // added. A key already present keeps its first parent, text and pictures.
        const auto [it, added] = m_index.try_emplace(key, static_cast<int>(m_tree.Nodes.size()));
        if (added) m_tree.Nodes.push_back({kind, key, text, parent, image, selected});
        return it->second;
    }

  private:
    CasinoTree& m_tree;
    std::unordered_map<std::string, int> m_index;
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

CasinoTree BuildCasinoTree(const std::vector<CasinoRecord>& records, CasinoTreeWords words) {
    using Kind = CasinoTreeNode::Kind;
    CasinoTree tree;
    // Two nodes for each record and the eight fixed folders; places may still make the list grow,
    // which is harmless because nodes are referred to by index.
    tree.Nodes.reserve(records.size() * 2 + 8);
    TreeBuilder b(tree);
    const int root = b.Add(Kind::Root, -1, "Casino Data Base", "Casino Data Base", 4, 0);
    const int us = b.Add(Kind::Folder, root, "US Casinos", "US Casinos", 4, 10);
    const int nevada = b.Add(Kind::Folder, us, "Nevada", "Nevada", 4, 10);
    const int lasVegas = b.Add(Kind::Folder, nevada, "Las Vegas", "Las Vegas", 4, 10);
    const int renoSparks = b.Add(Kind::Folder, nevada, "Sparks/Reno", "Sparks/Reno", 4, 10);
    const int nevadaOther = b.Add(Kind::Folder, nevada, "Other", "Other", 4, 10);
    const int nonUs = b.Add(Kind::Folder, root, "Non-US Casinos", "Non-US Casinos", 4, 10);
    const int internet = b.Add(Kind::Folder, root, "Internet", "Internet", 4, 10);

    for (std::size_t i = 0; i < records.size(); ++i) {
        const CasinoRecord& c = records[i];
        const int number = static_cast<int>(i) + 1;
        // Set before the skip below, so records without a name or place count as read too.
        tree.RecordsRead = static_cast<std::int16_t>(number);
        const std::string name = c.CasinoTitle.Trimmed();
        const std::string location = c.CasinoCity.Raw();
        const std::string place = CasinoPlace(location);
        if (name.empty() || place.empty()) continue;

        const int region = c.MapX == 7000 ? nonUs : c.MapX == 8000 ? internet : us;
        // A place worded like a fixed folder, such as "Nevada", yields that folder and no second
        // node.
        const int placeNode = b.Add(Kind::Place, region, place, place, 4, 10);
        int parent = placeNode;
        // Nevada casinos hang under the fixed folders instead of their place: "Reno, Nevada" goes
        // to Sparks/Reno, and a town that matches neither test goes to Other.
        if (Contains(location, ", Nevada")) {
            if (Contains(location, "Las Vegas,"))
                parent = lasVegas;
            else if (Contains(location, "Sparks, Nevada") || Contains(location, "Reno, Nevada"))
                parent = renoSparks;
            else
                parent = nevadaOther;
        }
        // The blank keeps a casino called "Nevada" or "21" apart from the folder and the record
        // number with the same text.
        const std::string casinoKey = name + " ";
        const std::size_t before = tree.Nodes.size();
        const int casinoNode = b.Add(Kind::Casino, parent, casinoKey, name, 4, 10);
        // The list has grown only if Add made a new folder.
        if (tree.Nodes.size() != before) ++tree.Casinos;
        b.Add(Kind::RuleSet, casinoNode, std::to_string(number), RuleSetText(c, words), 12, 10);
        ++tree.RuleSets;
    }
    return tree;
}

}  // namespace ovanta
