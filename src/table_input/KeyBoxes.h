#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedText.h"

namespace ovanta {

// The seventeen table keys as the keyboard dialog edits them.
constexpr int kTableKeyCount = 17;

// One row of the dialog: the action's caption and the KeyMap entry its box edits.
struct KeyRow {
    const char* Caption;
    int Entry;
};

// The left group (playing keys) from top to bottom, then the right group (betting keys).
extern const std::array<KeyRow, 12> kPlayingKeyRows;
extern const std::array<KeyRow, 5> kBettingKeyRows;

// The 37 items every box lists: "Space", "0".."9", "A".."Z".
std::vector<std::string> KeyBoxItems();

// The box text (UTF-8) for one stored key: a blank shows as "Space". A NUL (an entry never set)
// shows as "Space" as well, since that is what closing the dialog stores for it.
std::string KeyBoxText(char entry);

// How a key box keeps a letter: the table compares keys upper case, the drills in either case, so
// their keys keep the case typed.
enum class KeyCase { Upper, AsTyped };

// The key stored for a box's text: its first character, "Space" and an empty text give a blank.
// A letter is stored upper case unless `letters` keeps it as typed. A character the one-byte field
// cannot hold keeps `previous`.
char KeyFromBoxText(std::string_view utf8Text, char previous, KeyCase letters = KeyCase::Upper);

// How a box's text, as it is typed, fits the one key the box stores: an empty text, "Space" or one
// character the key field can hold is a key; a start of "Space" may still become one; anything else
// is refused, so that no typed text is cut to a key the user did not see.
enum class KeyTextFit { Key, Partial, Refused };
KeyTextFit FitKeyBoxText(std::string_view utf8Text);

// The seventeen box texts of a key map, and the key map after the boxes are stored.
std::array<std::string, kTableKeyCount> KeyBoxTexts(const FixedText<25>& keyMap);
void StoreKeyBoxes(FixedText<25>& keyMap, const std::array<std::string, kTableKeyCount>& texts);

}  // namespace ovanta
