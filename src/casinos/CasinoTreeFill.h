#pragma once

#include <QString>
#include <optional>
#include <string>

class QIcon;
class QTreeWidget;

namespace ovanta {

struct CasinoTree;

// Fills a tree control with LoadSST4's nodes: the root open, every other folder closed. The key
// of each node is its item's Qt::UserRole data.
void FillCasinoTree(QTreeWidget& tree, const CasinoTree& nodes);

// The key of the selected node, or nullopt when none is selected.
std::optional<std::string> SelectedCasinoKey(const QTreeWidget& tree);

// Selects and shows the node with the key; false when there is none.
bool SelectCasinoKey(QTreeWidget& tree, const QString& key);

// The pictures of the tree's image list by number: 4 closed folder, 10 bullseye, 12 heart.
QIcon CasinoTreeIcon(int image);

}  // namespace ovanta
