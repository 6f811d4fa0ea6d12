/*
 * Converts between the one-byte keys of the key map and the UTF-8 texts of the key boxes.
 * KeyBoxTexts fills the boxes and StoreKeyBoxes writes them back, one character per entry.
 * FitKeyBoxText judges a text while it is typed and relies on KeyFromBoxText for what can be
 * stored, so the two must stay in step.
 */
#include "table_input/KeyBoxes.h"

#include <cctype>

#include "base/Cp1252.h"

namespace ovanta {

// Rows stand in screen order, so the entry numbers jump; across both tables each entry from 0 to
// 16 appears exactly once.
const std::array<KeyRow, 12> kPlayingKeyRows = {{
    {"Deal (Go)", 0},
    {"Hit", 1},
    {"Stand", 2},
    {"Split", 3},
    {"Double Down", 4},
    {"Surrender", 5},
    {"Foul (Dealer Error)", 9},
    {"Change Limits", 8},
    {"Pause", 7},
    {"Error Info", 6},
    {"Insure", 15},
    {"Pass (Insurance)", 16},
}};

const std::array<KeyRow, 5> kBettingKeyRows = {{
    {"First player seat", 10},
    {"Second player seat", 11},
    {"Third player seat", 12},
    {"Bet one min bet", 13},
    {"Clear all bets", 14},
}};

std::vector<std::string> KeyBoxItems() {
    std::vector<std::string> items{"Space"};
    for (char c = '0'; c <= '9'; ++c)
        items.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c)
        items.emplace_back(1, c);
    return items;
}

std::string KeyBoxText(char entry) {
    if (entry == ' ' || entry == '\0') return "Space";
    return Cp1252ToUtf8(std::string_view(&entry, 1));
}

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead`; a stray byte counts as one.
std::size_t Utf8Length(unsigned char lead) {
    // Tested from the highest lead down, because a lead of 0xF0 would also pass the lower
    // thresholds.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

char KeyFromBoxText(std::string_view utf8Text, char previous, KeyCase letters) {
    if (utf8Text.empty() || utf8Text == "Space") return ' ';
    const auto lead = static_cast<unsigned char>(utf8Text.front());
    // ASCII is settled here, so a typed question mark is stored as a key and never meets the '?'
    // test further down.
    if (lead < 0x80) {
        if (lead < 0x20) return previous;  // control characters are no keys
        return letters == KeyCase::Upper ? static_cast<char>(std::toupper(lead)) : static_cast<char>(lead);
    }
    const std::string_view first = utf8Text.substr(0, Utf8Length(lead));
    const std::string byte = Utf8ToCp1252(first);
    // Utf8ToCp1252 writes '?' for what Windows-1252 has no byte for.
    if (byte.size() != 1 || byte[0] == '?') return previous;
    return byte[0];
}

KeyTextFit FitKeyBoxText(std::string_view utf8Text) {
    constexpr std::string_view kSpace = "Space";
    if (utf8Text.empty() || utf8Text == kSpace) return KeyTextFit::Key;
    // "S" alone is already a key, while "Sp" to "Spac" are partial. The match is case-sensitive:
    // "sp" falls through and is refused as two characters.
    if (kSpace.starts_with(utf8Text)) return utf8Text.size() == 1 ? KeyTextFit::Key : KeyTextFit::Partial;
    if (Utf8Length(static_cast<unsigned char>(utf8Text.front())) != utf8Text.size())
        return KeyTextFit::Refused;
    // A control character, or one without a Windows-1252 byte, keeps the previous key: no key.
    return KeyFromBoxText(utf8Text, '\0') == '\0' ? KeyTextFit::Refused : KeyTextFit::Key;
}

std::array<std::string, kTableKeyCount> KeyBoxTexts(const FixedText<25>& keyMap) {
    std::array<std::string, kTableKeyCount> texts;
    for (int i = 0; i < kTableKeyCount; ++i)
        texts[i] = KeyBoxText(keyMap.At(i));
    return texts;
}

// The current key goes in as the fallback, so a text that cannot be stored leaves its entry
// unchanged. Entries from 17 up are not touched.
void StoreKeyBoxes(FixedText<25>& keyMap, const std::array<std::string, kTableKeyCount>& texts) {
    for (int i = 0; i < kTableKeyCount; ++i)
        keyMap.Set(i, KeyFromBoxText(texts[i], keyMap.At(i)));
}

}  // namespace ovanta
