/*
 * Holds the picture list of the table formats and turns a click on one into player options. Choose
 * lets SetupPages check the picture first and touches the record only after acceptance; Close sets
 * just the new player's flag. Neither writes the player file, so saving is left to the caller.
 */
#include "settings/TableFormatChoice.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta::TableFormatChoice {

const std::vector<Picture>& Pictures() {
    // Built once on the first call, so the returned reference stays valid for later callers. The
    // first number is the picture's own, not its position: picture 9 comes first.
    static const std::vector<Picture> pictures = {
        {9, 0,
         "Click here for a four seat realistic looking table. You sit at seats two and three. This is a good "
         "place to start."},
        {10, 0, "Click here for a five seat realistic looking table. You sit at seats two and three."},
        {0, 1,
         "Click here for a six seat table with the dealer at the top. You sit at seats three and four."},
        {3, 1,
         "Click here for a seven seat table with the dealer at the top. You sit at seats three and four."},
        {1, 2,
         "Click here for a seven seat table with the dealer at the left. You sit at seats six and seven."},
        {2, 2, "Click here for a six seat table with the dealer at the left. You sit at seats five and six."},
        {4, 3, "Click here for a six seat table with the dealer at the right. You sit at seats one and two."},
        {5, 3,
         "Click here for a seven seat table with the dealer at the right. You sit at seats one and two."},
        {8, 4,
         "Click here for one on one play against the dealer. This format is only supported on 800x600 or "
         "higher screen resolution."},
        {6, 4, "Click here to play Multi-Action Blackjack. You can play up to three hands."},
        {7, 4, "Click here to play in a Tournament. Tournament play is quite different."},
    };
    return pictures;
}

SetupPages::FormatChoice Choose(PlayerRecord& player, int picture, int tableWidth, bool fullColor) {
    SetupPages::FormatChoice check = SetupPages::CheckTableFormat(picture, tableWidth, fullColor);
    if (!check.Accepted) return check;
    SetOption(player, Opt::UltraReal, SetupPages::IsUltraReal(picture));
    // The dereference rests on the check above: a picture it accepts must have an entry here.
    player.TableFormat = SetupPages::FindFormatPicture(picture)->TableFormat;
    if (picture == SetupPages::kHeadOnPicture) {
        SetOption(player, Opt::HeadOn, true);
        for (const int off :
             {Opt::DealerErrors, Opt::MultipleAction, Opt::PlayersComeAndGo, Opt::PlayButtons})
            SetOption(player, off, false);
        player.TournamentMode = 2;
    } else {
        // Only HeadOn is reset; the four options that a head-on choice turned off stay as they
        // are.
        SetOption(player, Opt::HeadOn, false);
    }
    player.NewPlayerFlags.Set(1, 'N');
    player.SeatSelectionUsed = 0;
    return check;
}

void Close(PlayerRecord& player) {
    player.NewPlayerFlags.Set(1, 'N');
}

}  // namespace ovanta::TableFormatChoice
