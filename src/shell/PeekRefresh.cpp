#include "shell/PeekRefresh.h"

#include <algorithm>

#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

void RefreshPeekData(Game& game) {
    const PlayerRecord& player = game.Player();
    const TableModel& table = game.Table;
    PeekPanelData& peek = game.Peek;

    peek.DecksInPlay = std::clamp<std::int16_t>(table.DecksInPlay, 1, 8);
    const int cardsPerDeck = game.CountIn.CardsPerDeck > 0 ? game.CountIn.CardsPerDeck : 52;
    // A shoe waiting for its shuffle marks its cards dealt far past the end; the estimate stops at
    // an empty shoe.
    const int shoeSize = peek.DecksInPlay * cardsPerDeck;
    const int cardsDealt = std::clamp<int>(game.CountIn.CardsDealt, 0, shoeSize);

    // The estimate writes the resolution it used into the count it is given; the panel's copy
    // takes it, the live count is left alone.
    peek.Count = game.Count;
    peek.CountConversion = game.Strategy.CountConversion;
    peek.RemainingDecks = GetRemainingDecks(peek.DecksInPlay, cardsDealt, peek.Count, game.CountIn, player,
                                            peek.CountConversion);
    peek.AceSideCount = player.AceSideCount != 0;
    peek.TenSideCount = player.TenSideCount != 0;
    peek.AceTagged = game.Strategy.CountTags[1] != 0;
    peek.OverUnderCounted =
        GetOption(player, Opt::WarningOnOverUnderError) && GetOption(player, Opt::OverUnder13);

    const std::vector<std::int16_t>& shoe = table.ShoeState.ShoeCards;
    peek.ShoeCards.assign(shoe.begin(), shoe.begin() + std::min<std::ptrdiff_t>(std::ssize(shoe), shoeSize));
    peek.TableCards.clear();
    for (std::size_t slot = 0; slot < table.HandCardValues.size(); ++slot)
        if (table.HandCardValues[slot] > 0) peek.TableCards.push_back(table.HandCardCodes[slot]);

    peek.SessionExtremes = player.SessionExtremes;
    peek.LastBets = {table.LastBets[LastBetSlot::FirstSeatMain], table.LastBets[LastBetSlot::SecondSeatMain],
                     table.LastBets[LastBetSlot::ThirdSeatMain]};
    peek.Tallies = game.WorkingTallies;

    peek.SegmentSize = player.SegmentSettings[PlayerRecord::kSegmentSize];
    peek.BurnCards = player.BurnCards;
    peek.BurnCardsShown = GetOption(player, Opt::DealerShowsBurnCards);
    peek.SegmentRowHidden = player.HiddenStatRows.at(PlayerRecord::HiddenStatRowIndex(3, 24)) != 0;
    peek.HiddenStatRows = player.HiddenStatRows;
}

}  // namespace ovanta
