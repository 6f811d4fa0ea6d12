#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/CasinoRecord.h"

namespace ovanta {

// Which window fills the tree: the two differ only in the word for penetration class "m".
enum class CasinoTreeWords { CasinosDialog, UserSetup };

// The tree's word for a PenetrationClass letter (compared exactly, case included).
std::string TreePenetrationWord(char penetrationClass, CasinoTreeWords words);

// decks + " Decks, " + side game + penetration + ", (" + edge + ")".
std::string RuleSetText(const CasinoRecord& casino, CasinoTreeWords words);

// One node of the casino tree. Keys are unique in the tree: fixed folders and places by their
// text, casino folders by the trimmed name and one blank, rule sets by their record number.
struct CasinoTreeNode {
    enum class Kind { Root, Folder, Place, Casino, RuleSet };
    Kind NodeKind = Kind::Folder;
    std::string Key;
    std::string Text;
    int Parent = -1;  // index in Nodes; -1 for the root
    // Pictures of the tree's image list: 4 closed folder, 10 bullseye, 12 heart; 0 none.
    int Image = 4;
    int SelectedImage = 10;
};

struct CasinoTree {
    std::vector<CasinoTreeNode> Nodes;  // parents before their children, in the order added
    std::int16_t RecordsRead = 0;       // CasinoCursor after the scan
    int RuleSets = 0;                   // rule sets shown
    int Casinos = 0;                    // casino folders
};

// LoadSST4's node list from the records of the casino file (record n at index n - 1).
CasinoTree BuildCasinoTree(const std::vector<CasinoRecord>& records, CasinoTreeWords words);

}  // namespace ovanta
