/*
 * Gathers the player's card look settings into the inputs for drawing one card face.
 */
#include "graphics/TableCardFace.h"

#include "engine/CardNicknames.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

CardFaceInputs TableFaceInputs(const PlayerRecord& player, int card, bool standEnabled) {
    CardFaceInputs in;
    // Only -1 means blank cards, while any nonzero value turns the names on.
    in.BlankCards = player.BlankCards == -1;
    in.BrandCardsWithNames = player.BrandCardsWithNames != 0;
    if (in.BrandCardsWithNames) in.Nickname = NicknameOfCard(player, card);
    in.NoNumbersOnCards = GetOption(player, Opt::NoNumbersOnCards);
    in.StandEnabled = standEnabled;
    in.MarkTheCards = player.TrackingDisplayFlags[7] != 0;
    return in;
}

}  // namespace ovanta
