#pragma once

#include <functional>

#include "strategies/frmRename.h"

class QWidget;

namespace ovanta {

// The shuffle library's Rename: the strategies' rename dialog over USH<number>.dat.
std::function<void(int number, QWidget* over)> ShuffleRenamer(RenameServices services);

}  // namespace ovanta
