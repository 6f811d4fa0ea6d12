/*
 * Supplies the card nicknames kept in the player record, from a built-in table at first and from
 * the player's own entries afterwards. FillDefaultNicknamesOnce writes the defaults through
 * StoreNickname, the same way a typed name is stored, and NicknameOf cleans the stored bytes again
 * on reading. Suit and rank are checked against the table on both paths.
 */
#include "engine/CardNicknames.h"

#include <algorithm>
#include <array>

#include "base/Cp1252.h"

namespace ovanta {

namespace {

using NicknameRow = std::array<std::string_view, kNicknameSuits>;

// A row is a rank and a column a suit, the reverse of the argument order: suit 1, rank 2 reads
// "toc".
constexpr std::array<NicknameRow, kNicknameRanks> kDefaults = {{
    {"ass", "a/c", "aah", "add"},
    {"DS", "DC", "DH", "DD"},
    {"thos", "toc", "tore", "tod"},
    {"fos", "foc", "foh", "food"},
    {"fis", "fic", "fih", "fidel"},
    {"sis", "sic", "si", "sid"},
    {"ses", "sec", "saw", "said"},
    {"es", "ec", "eh", "ed"},
    {"nos", "knock", "non", "nod"},
    {"tess", "teck", "tear", "ted"},
    {"jas", "jack", "jar", "jade"},
    {"qes", "qeck", "car", "qed"},
    {"kiss", "kic", "kir", "kid"},
}};

bool InTable(int suit, int rank) {
    return suit >= 0 && suit < kNicknameSuits && rank >= 0 && rank < kNicknameRanks;
}

}  // namespace

std::string_view DefaultNickname(int suit, int rank) {
    if (!InTable(suit, rank)) return {};
    return kDefaults[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
}

bool FillDefaultNicknamesOnce(PlayerRecord& player) {
    // The mark lives in the record itself, so later calls leave names the player has changed
    // alone.
    if (player.NicknamesFilled == -1) return false;
    player.NicknamesFilled = -1;
    for (int rank = 0; rank < kNicknameRanks; ++rank)
        for (int suit = 0; suit < kNicknameSuits; ++suit)
            StoreNickname(player, suit, rank, DefaultNickname(suit, rank));
    return true;
}

std::string NicknameOf(const PlayerRecord& player, int suit, int rank) {
    if (!InTable(suit, rank)) return {};
    const auto& field = player.Nicknames[PlayerRecord::NicknameIndex(suit, rank)];
    std::string bytes(field.bytes.begin(), std::find(field.bytes.begin(), field.bytes.end(), '\0'));
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    // Trimming comes after control bytes became blanks, so those vanish at the ends as well. A
    // name of blanks alone reads as empty.
    const auto first = bytes.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = bytes.find_last_not_of(' ');
    return Cp1252ToUtf8(std::string_view(bytes).substr(first, last - first + 1));
}

std::string NicknameOfCard(const PlayerRecord& player, int card) {
    // Card 27 gives suit 26 / 13 = 2 and rank 26 % 13 = 0, whose default is "aah".
    if (card < 1 || card > 52) return {};
    return NicknameOf(player, (card - 1) / 13, (card - 1) % 13);
}

void StoreNickname(PlayerRecord& player, int suit, int rank, std::string_view utf8) {
    if (!InTable(suit, rank)) return;
    std::string text(utf8);
    // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so this replacement cannot split
    // one.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    player.Nicknames[PlayerRecord::NicknameIndex(suit, rank)].Assign(text);
}

}  // namespace ovanta
