#pragma once

#include "table_input/KeyBoxes.h"

class QComboBox;

namespace ovanta {

// Makes an editable combo box a key box, the one rule of every key box: it takes one key as typed
// (a second character is refused, not cut off unseen when the box is stored) and never completes a
// typed "S" to "Space". With `KeyCase::Upper` a typed letter shows as the upper-case key it stores.
void MakeKeyBox(QComboBox& box, KeyCase letters);

}  // namespace ovanta
