/*
 * Copies what the layout needs out of a player record, with size class and table format taken from
 * the arguments. The seats and the screen scale are not set here and keep their defaults, so the
 * caller has to supply the seats before BuildTableLayout checks them.
 */
#include "layout/PlayerLayoutInputs.h"

#include "engine/Options.h"

namespace ovanta {

LayoutInputs LayoutInputsFromPlayer(const PlayerRecord& record, int sizeClass, int tableFormat) {
    LayoutInputs in;
    in.SizeClass = sizeClass;
    in.TableFormat = tableFormat;
    // SetOption ignores numbers above 300, so the loop cannot write past the option bits.
    for (int n = 0; n <= kLastOption; ++n)
        in.SetOption(n, GetOption(record, n));
    in.Players = record.Players;
    in.TournamentMode = record.TournamentMode;
    in.TournamentPlayers = record.TournamentPlayers;
    in.ThirdSeatSetting = record.ThirdSeatSetting;
    in.SeatSelectionUsed = record.SeatSelectionUsed;
    in.SeatSelection = record.SeatSelection;
    for (std::size_t i = 0; i < in.TrackingDisplayFlags.size(); ++i)
        in.TrackingDisplayFlags[i] = record.TrackingDisplayFlags[i];
    in.KeyCardSpan = record.KeyCardSpan;
    in.FeltColor = static_cast<std::uint32_t>(record.FeltColor);
    in.RedColor = static_cast<std::uint32_t>(record.RedColor);
    return in;
}

}  // namespace ovanta
