/*
 * Translates a player's stored shuffle defaults into the values the dialog shows and back, and
 * checks the riffle percentages typed there. Loading turns stored numbers into booleans and
 * choices, while storing narrows the values to 16 bits. The riffle cells take a separate path
 * through CheckRiffleCells, whose values are usable only when its message is empty.
 */
#include "shuffle/ShuffleDefaults.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "shuffle/PlayerShuffleSettings.h"

namespace ovanta {

namespace {
// True is stored as -1; loading accepts any nonzero value as true.
std::int16_t Flag(bool on) {
    return on ? std::int16_t{-1} : std::int16_t{0};
}
}  // namespace

ShuffleDefaultsValues LoadShuffleDefaults(const PlayerRecord& p) {
    namespace D = StepDefault;
    const auto& d = p.StepDefaults;
    ShuffleDefaultsValues v;
    v.GrabBy = d[D::GrabBy] != 0 ? 1 : 0;
    v.PlugBy = d[D::PlugBy] != 0 ? 1 : 0;
    v.AnimationMode = p.AnimationMode >= 0 && p.AnimationMode <= 2 ? p.AnimationMode : 0;
    v.GrabPlusMinus = d[D::GrabPlusMinus];
    v.PlugPlusMinus = d[D::PlugPlusMinus];
    v.StripPlusMinus = d[D::StripPlusMinus];
    v.TopStrip = d[D::TopStrip];
    v.BottomStrip = d[D::BottomStrip];
    v.NeatColumns = d[D::NeatColumns] != 0;
    v.NinesAsTens = p.NinesAsTens != 0;
    v.MatchUnevenGrabs = p.MatchUnevenGrabs != 0;
    // Stored as the inverse of the box: 0, a new player's value, is the box ticked.
    v.Seat1DiscardedLast = p.DiscardPickupOrder.Seat1DiscardedFirst == 0;
    v.DealerCardsInOrder = p.DiscardPickupOrder.DealerInOrder != 0;
    v.Riffle = p.RiffleDefaults;
    // Four zeros could not pass CheckRiffleCells, whereas 80 + 17 + 3 + 0 makes 100.
    if (std::all_of(v.Riffle.begin(), v.Riffle.end(), [](std::int16_t x) { return x == 0; }))
        v.Riffle = {80, 17, 3, 0};
    return v;
}

void StoreShuffleDefaults(PlayerRecord& p, const ShuffleDefaultsValues& v) {
    namespace D = StepDefault;
    auto& d = p.StepDefaults;
    // Clamping comes before the cast, so 40000 is stored as 32767 and does not wrap to a negative
    // number.
    const auto to16 = [](int x) { return static_cast<std::int16_t>(std::clamp(x, -32768, 32767)); };
    d[D::GrabBy] = to16(v.GrabBy);
    d[D::PlugBy] = to16(v.PlugBy);
    p.AnimationMode = to16(v.AnimationMode);
    d[D::GrabPlusMinus] = to16(v.GrabPlusMinus);
    d[D::PlugPlusMinus] = to16(v.PlugPlusMinus);
    d[D::StripPlusMinus] = to16(v.StripPlusMinus);
    d[D::TopStrip] = to16(v.TopStrip);
    d[D::BottomStrip] = to16(v.BottomStrip);
    d[D::NeatColumns] = Flag(v.NeatColumns);
    p.NinesAsTens = Flag(v.NinesAsTens);
    p.MatchUnevenGrabs = Flag(v.MatchUnevenGrabs);
    // Inverted just as in loading: a ticked box stores 0, an unticked one -1.
    p.DiscardPickupOrder.Seat1DiscardedFirst = Flag(!v.Seat1DiscardedLast);
    p.DiscardPickupOrder.DealerInOrder = Flag(v.DealerCardsInOrder);
}

RiffleCellsCheck CheckRiffleCells(const std::array<std::string, 4>& cells) {
    RiffleCellsCheck check;
    int total = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!IsNumeric(cells[i])) {
            check.Message = "Invalid character in Riffle array.";
            return check;
        }
        // Rounding comes before the sum: 33.5, 33.5, 33 and 0 become 34 + 34 + 33 + 0 = 101 and
        // are refused.
        const auto value = ParseNumber<std::int16_t>(cells[i]);
        if (!value) {
            check.Message = "A Riffle percent is too large.";
            return check;
        }
        check.Values[i] = *value;
        total += *value;
    }
    if (total != 100) check.Message = "Riffle percents do not add to 100%";
    return check;
}

}  // namespace ovanta
