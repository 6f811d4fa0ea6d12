/*
 * Changes a player record in place at the start, filling unset fields and forcing some display
 * settings, and ties the table format to Multiple Action.
 */
#include "shell/StartupDefaults.h"

#include <cstdint>

#include "base/ColorRef.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr std::int16_t kMultipleActionFormat = 6;

template <typename T>
void DefaultIfZero(T& field, T value) {
    // Zero counts as unset, so a stored 0 never survives: an Effects volume of 0 becomes 76, while
    // 30 stays 30.
    if (field == T{}) field = value;
}

}  // namespace

void CompleteStartupDefaults(PlayerRecord& record) {
    // Only the first key is tested; once it is set, the rest of the map is left as it stands.
    if (record.KeyMap.At(0) == '\0') {
        // sizeof counts the closing zero byte, 18 for 17 keys, so i + 1 stops the copy after index
        // 16.
        for (std::size_t i = 0; i + 1 < sizeof kDefaultTableKeys; ++i)
            record.KeyMap.Set(i, kDefaultTableKeys[i]);
    }
    // The value is typed because T is deduced from both arguments; a plain 26 would deduce int and
    // not compile.
    DefaultIfZero(record.SegmentSettings[PlayerRecord::kSegmentSize], std::int16_t{26});
    SetOption(record, Opt::DiscardTrayShown, true);
    DefaultIfZero(record.ThirdSeatSetting, std::int16_t{2});
    DefaultIfZero(record.BetUnit, std::int16_t{1});

    // No zero test here: colours already in the record are overwritten on every call.
    record.TableForeColor = ColorRef(0, 255, 0);
    record.FeltColor = ColorRef(0, 128, 0);
    record.DealControlForeColor = ColorRef(0, 0, 255);
    record.RedColor = ColorRef(255, 0, 0);
    record.MoneyTextColor = ColorRef(0, 0, 0);
    record.DealControlBackColor = ColorRef(0, 255, 255);
    record.CutLineColor = ColorRef(255, 0, 0);
    SetOption(record, Opt::RainbowBackground, false);

    DefaultIfZero(record.Volumes.Effects, std::int16_t{76});
    DefaultIfZero(record.Volumes.Voice, std::int16_t{82});
    DefaultIfZero(record.PlayerSpeed, std::int16_t{10});
    DefaultIfZero(record.DeckBias.SmallCards, std::int16_t{50});
    DefaultIfZero(record.WongLevel, std::int16_t{4});
    DefaultIfZero(record.TrayThickness, 1.0f);
    DefaultIfZero(record.TrueCountSettings.LastDeck, std::int16_t{1});
    SetOption(record, Opt::HalfSizeFelt, false);
    DefaultIfZero(record.DealPercent, std::int16_t{60});
    // A record that never had the name holds zero bytes rather than blanks; both are unnamed.
    if (record.SeatPlayers.Name[0].IsBlank()) record.SeatPlayers.Name[0].Assign("Player 1");
}

void ApplyMultipleActionFormat(PlayerRecord& record) {
    // The former format is overwritten in the record, not kept; with the option off nothing
    // changes.
    if (GetOption(record, Opt::MultipleAction)) record.TableFormat = kMultipleActionFormat;
}

}  // namespace ovanta
