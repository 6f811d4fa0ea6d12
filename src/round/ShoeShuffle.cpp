#include "round/ShoeShuffle.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/Random.h"
#include "base/Rounding.h"
#include "base/Speeds.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "round/BetChecks.h"
#include "round/DealCard.h"
#include "round/DealStep.h"
#include "round/PlayZoneCount.h"
#include "round/RoundGuards.h"
#include "round/ShoeRules.h"
#include "round/TableView.h"
#include "round/TeamPlay.h"

namespace ovanta {

namespace {

constexpr int kSevenAndAHalfDeck = 40;

class ShuffleDepthGuard {
  public:
    explicit ShuffleDepthGuard(TableModel& table) : m_table(table) { ++m_table.ShuffleDepth; }
    ~ShuffleDepthGuard() { --m_table.ShuffleDepth; }
    ShuffleDepthGuard(const ShuffleDepthGuard&) = delete;
    ShuffleDepthGuard& operator=(const ShuffleDepthGuard&) = delete;

  private:
    TableModel& m_table;
};

// The burn cards lie on the table from the first until they are swept: the tray leaves them out.
class BurnShowingGuard {
  public:
    explicit BurnShowingGuard(TableModel& table) : m_table(table) { m_table.BurnShowing = true; }
    ~BurnShowingGuard() { m_table.BurnShowing = false; }
    BurnShowingGuard(const BurnShowingGuard&) = delete;
    BurnShowingGuard& operator=(const BurnShowingGuard&) = delete;

  private:
    TableModel& m_table;
};

// The count's copy of the player's play zone (the first four values).
void CopyPlayZone(RoundContext& c) {
    for (int i = 0; i < 4; ++i)
        c.Counting.Inputs.PlayZone[static_cast<std::size_t>(i)] =
            c.Counting.Player.PlayZone[PlayerRecord::PlayZoneIndex(i, 0)];
}

void ResetCount(RoundContext& c, int decks, std::int16_t overUnderStart) {
    CountState& count = c.Counting.Count;
    count.OverUnderCount = overUnderStart;
    count.OverUnderTrueCount = overUnderStart;
    const auto& starts = c.Counting.Strategy.StartCounts;
    const int d = std::clamp(decks, 1, static_cast<int>(starts.size()));
    count.RunningCount = static_cast<float>(starts[static_cast<std::size_t>(d - 1)]);
    const auto whole = static_cast<std::int16_t>(RoundHalfEven(count.RunningCount));
    count.TrueCount = whole;
    count.BetCount = whole;
    count.InsuranceCount = whole;
    count.PlayCount = whole;
    count.AceCount = 0;
    count.TenCount = 0;
    count.BettingSideCount = 0;
    count.BettingSideTenths = 0;
    count.SideCount = 0;
    count.RankTallies.fill(0);
}

// Fills the shoe, takes the table's cards out and lays the rest, shuffled, behind the dealt
// positions: the shoe is then dealt in order from CardsDealt, which keeps the odds of a random pick
// among the undealt cards and never probes. False when the deck editor's marks were left out.
bool FillAndShuffle(RoundContext& c, const ShoeSettings& s, bool seven) {
    TableModel& t = c.Table;
    FilledShoe filled = FillShoeCards(s.Decks, seven, s.EditedOut);
    std::int16_t cardsDealt = filled.CardsDealt;
    const std::vector<int> shown =
        TakeTableCardsOut(filled.ShoeCards, cardsDealt, t.HandCardCodes, t.HandCardValues, t.HandCardSeen);
    for (int slot : shown)
        CountCard(t.HandCardCodes[static_cast<std::size_t>(slot)], c.Counting.Count, c.Counting.Strategy,
                  c.Counting.Inputs, c.Counting.Player);
    std::vector<std::int16_t> left;
    for (std::int16_t card : filled.ShoeCards)
        if (card != 0) left.push_back(card);
    ShuffleCards(left, c.Random);
    std::vector<std::int16_t> shoe(filled.ShoeCards.size(), 0);
    const auto first = std::min(static_cast<std::size_t>(std::max<int>(cardsDealt, 0)), shoe.size());
    std::copy_n(left.begin(), std::min(left.size(), shoe.size() - first),
                shoe.begin() + static_cast<long>(first));
    t.ShoeState.ShoeCards = std::move(shoe);
    t.ShoeState.CardsDealt = cardsDealt;
    t.ShoeState.InOrder = false;
    c.Counting.Inputs.CardsDealt = cardsDealt;
    return !filled.EditsIgnored;
}

// A tracked shoe is dealt in its own order: the copies of the cards still on the table come out
// and the dealt positions in front stand for them, so the rest keeps the shuffle's order.
void LayTrackedShoe(TableModel& t, std::vector<std::int16_t> cards) {
    const auto n = cards.size();
    std::vector<std::int16_t> tableCards;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.HandCardCodes[i] > 0 && t.HandCardValues[i] > 0) tableCards.push_back(t.HandCardCodes[i]);
    }
    std::size_t out = 0;
    for (std::int16_t code : tableCards) {
        const auto it = std::find(cards.begin(), cards.end(), code);
        if (it == cards.end()) continue;
        cards.erase(it);
        ++out;
    }
    std::vector<std::int16_t> shoe(out, 0);
    shoe.insert(shoe.end(), cards.begin(), cards.end());
    shoe.resize(std::max(n, shoe.size()), 0);
    t.ShoeState.ShoeCards = std::move(shoe);
    t.ShoeState.CardsDealt = static_cast<std::int16_t>(out);
    t.ShoeState.InOrder = true;
}

// The deck bias of the Settings: a card the bias turns down stays in the shoe and another undealt
// card is drawn in its place. The shoe is dealt in order, so the drawn card is swapped to the next
// position. A tracked shoe keeps its order (its card would be drawn again until taken).
void BiasNextCard(RoundContext& c) {
    const PlayerRecord& p = c.Counting.Player;
    DeckBiasSettings bias;
    bias.DeckBias = std::clamp<int>(p.DeckBias.SwitchPoint, -60, 60);
    bias.BiasSwitchPoint = p.DeckBias.SmallCards == 0 ? 50 : std::clamp<int>(p.DeckBias.SmallCards, 20, 80);
    bias.SmallCardsBias = c.Options.On(Opt::SmallCardsBias);
    if (bias.DeckBias == 0 && !bias.SmallCardsBias) return;
    Shoe& shoe = c.Table.ShoeState;
    if (shoe.InOrder || shoe.CardsDealt < 0) return;
    const auto next = static_cast<std::size_t>(shoe.CardsDealt);
    if (next >= shoe.ShoeCards.size()) return;
    const std::span<std::int16_t> rest(shoe.ShoeCards.begin() + static_cast<long>(next),
                                       shoe.ShoeCards.end());
    // Every card passes with some chance; the bound only keeps a run of refusals finite.
    for (int tries = 0; tries < 10000 && rest[0] != 0; ++tries) {
        const int value = CardPointValue(rest[0]);
        const int tag = c.Counting.Strategy.CountTags[static_cast<std::size_t>(std::clamp(value, 1, 10))];
        if (AcceptBiasedCard(static_cast<std::int16_t>(value), tag, shoe.CardsDealt, shoe.CardsPerDeck,
                             c.Table.DecksInPlay, bias, c.Random))
            return;
        const std::optional<int> other = PickUndealtPosition(rest, c.Random);
        if (!other) return;
        std::swap(rest[0], rest[static_cast<std::size_t>(*other)]);
    }
}

// The shoe holds no card at the next position: everything left was dealt.
bool ShoeSpent(const Shoe& shoe) {
    if (shoe.CardsDealt < 0) return true;
    const auto p = static_cast<std::size_t>(shoe.CardsDealt);
    return p >= shoe.ShoeCards.size() || shoe.ShoeCards[p] == 0;
}

}  // namespace

void DrawTableTray(RoundContext& c, DrawMode mode) {
    if (!c.SkipDrawing) c.View.DrawShoeAndTray(c.Table.ShoeState.CardsDealt, mode);
}

bool ShuffleShoe(RoundContext& c, const ShoeSettings& s) {
    TableModel& t = c.Table;
    if (t.ShuffleDepth > 0) return true;  // a handler inside the shuffle's wait asked again
    const ShuffleDepthGuard depth(t);
    // The dealer shuffles first; the new shoe is made after his pause in one step, so that the
    // model is whole across the pause and a round given up meanwhile keeps its old shoe.
    if (!s.TeamPlayActive && !c.SkipDrawing) {
        if (!c.Options.On(Opt::UltraReal)) {
            c.View.ShowStatus(" Shuffling ", StatusColour::White);
        } else if (t.TrayCards > 0 && c.Counting.Player.TrackingOn == 0) {
            // The riffle is heard twice; each one waits for its end.
            c.View.PlaySound("shuf.wav");
            if (!WaitOn(c, 0.4)) return false;
            c.View.PlaySound("shuf.wav");
        }
        if (!WaitOn(c, s.DealerDelay)) return false;
    }
    const bool seven = c.Options.On(Opt::SevenAndAHalf);
    t.RoundsSinceShuffle = 0;
    t.ShoeState.CardsPerDeck = static_cast<std::int16_t>(seven ? kSevenAndAHalfDeck : 52);
    t.ForcedShuffle = false;
    t.ShuffleRequested = false;
    if (t.ShoeState.ShuffleDue()) {
        // A fresh start: nothing lies on the table.
        t.HandCardCopy.fill(0);
        t.HandCardCodes.fill(0);
        t.HandCardValues.fill(0);
        ClearSlotCards(c.Counting.Inputs);
    }
    t.ShoePenetration = ChooseShoePenetration(s.DealPercent, s.RandomizePenetration, c.Random);
    t.DecksInPlay = static_cast<std::int16_t>(std::clamp(s.Decks, 1, 8));
    c.Counting.Inputs.DecksInPlay = t.DecksInPlay;
    c.Counting.Inputs.CardsPerDeck = t.ShoeState.CardsPerDeck;
    ResetCount(c, s.Decks, s.OverUnderStart);
    c.Counting.Inputs.PlayZoneSavedCount = 0;
    t.CutCardOut = false;
    t.CutCardPending = true;
    t.ShoeState.ShoeRound = 0;
    t.BetCheck.AfterShuffle = true;
    const std::vector<std::int16_t> oldShoe = t.ShoeState.ShoeCards;
    const int oldDealt = t.ShoeState.CardsDealt;
    const bool editsKept = FillAndShuffle(c, s, seven);
    if (c.Tracking != nullptr) {
        TrackedShoe tracked =
            c.Tracking->NewShoe({.Decks = t.DecksInPlay, .OldShoe = oldShoe, .CardsDealt = oldDealt});
        if (tracked.Ordered) {
            LayTrackedShoe(t, std::move(tracked.ShoeCards));
            c.Counting.Inputs.CardsDealt = t.ShoeState.CardsDealt;
            if (tracked.StartPlayZone) {
                CopyPlayZone(c);
                StartPlayZone(c.Counting.Count, c.Counting.Inputs);
            }
        }
    }
    if (c.Tracking != nullptr) c.Tracking->ShuffleEnded();
    t.TrayCards = 0;
    if (!s.TeamPlayActive) {
        DrawTableTray(c, DrawMode::Show);
        if (!c.SkipDrawing) c.View.ShowStatus("", StatusColour::White);
    }
    if (!editsKept && !AskOn(c, [&] { c.Host.NoticeIgnoredEdits(); })) return false;
    const int burn = BurnCardsAfterShuffle(s.BurnCards, s.TeamPlayActive);
    return burn <= 0 || ShowBurnCards(c, s, burn);
}

namespace {

CardDeal DealFromShoe(RoundContext& c, const ShoeSettings& s, int slot, int face, double delay) {
    TableModel& t = c.Table;
    Shoe& shoe = t.ShoeState;
    CardDeal deal;
    if (c.Counting.Player.TrackingOn != 0 && c.Counting.Player.PlayZoneOn != 0) {
        CopyPlayZone(c);
        PlayZoneBeforeCard(c.Counting.Count, c.Counting.Inputs, shoe.CardsDealt);
    }
    if (s.RoundsPerShoe > 0 && t.RoundsSinceShuffle >= s.RoundsPerShoe && !c.Options.On(Opt::DelayShuffle) &&
        !ShuffleShoe(c, s)) {
        deal.MovedOn = true;
        return deal;
    }
    if (CutCardDue(shoe.CardsDealt, shoe.CardsPerDeck, t.DecksInPlay, t.ShoePenetration, s.RoundsPerShoe,
                   t.CutCardPending)) {
        t.CutCardOut = true;
        t.CutCardPending = false;
        const bool shown = !c.Options.On(Opt::SuppressCutCard) && !s.TeamPlayActive && !t.ForcedShuffle;
        if (shown && !c.SkipDrawing) {
            const int marker = t.TurnMarkSlot;
            t.CutCardShowing = true;
            c.View.ShowTurnMarker(0);
            DrawTableTray(c, DrawMode::Show);
            bool on = true;
            const int frames = c.View.CutCardFrames();
            for (int frame = 0; frame < frames; ++frame) {
                c.View.SlideCutCard(frame);
                on = AnimationWaitOn(c, Speeds::kCutCardStepMs / 1000.0);
                if (!on) break;
            }
            // Out is out: a slide cut short still leaves the card at its place for the clean-up.
            c.View.ShowCutCard();
            c.View.ShowTurnMarker(marker);
            if (on) on = WaitOn(c, s.PlayerDelay / 2);
            t.CutCardShowing = false;
            if (!on) {
                deal.MovedOn = true;
                return deal;
            }
        }
    }
    const ShuffleReason due = ShuffleDueBeforeCard(shoe.CardsDealt, shoe.CardsPerDeck, t.DecksInPlay,
                                                   s.RoundsPerShoe, t.RoundsSinceShuffle);
    if ((due == ShuffleReason::Exhausted || due == ShuffleReason::Forced || shoe.ShuffleDue() ||
         ShoeSpent(shoe)) &&
        !ShuffleShoe(c, s)) {
        deal.MovedOn = true;
        return deal;
    }
    // A shoe without a card even after the shuffle (every copy edited out or on the table): no card.
    if (ShoeSpent(shoe)) return deal;
    BiasNextCard(c);
    const double wait = s.TeamPlayActive ? 0.0 : delay;
    const DealResult dealt =
        DealCard(c, slot, face, wait, s.TeamPlayActive ? CardAnimation::None : CardAnimation::FromShoe);
    deal.Dealt = dealt.Card.Dealt;
    deal.Card = dealt.Card.Card;
    deal.MovedOn = dealt.MovedOn;
    if (deal.Dealt && !s.TeamPlayActive) DrawTableTray(c, DrawMode::Show);
    return deal;
}

}  // namespace

CardDeal DealShoeCard(RoundContext& c, int slot, int face, double delay) {
    return DealFromShoe(c, c.Shoe, slot, face, delay);
}

bool ShuffleAtRoundEnd(RoundContext& c) {
    TableModel& t = c.Table;
    ++t.RoundsSinceShuffle;
    if (c.Options.On(Opt::DelayShuffle)) return true;
    const ShoeSettings& s = c.Shoe;
    const Shoe& shoe = t.ShoeState;
    const bool roundsLimit = s.RoundsPerShoe > 0 && t.RoundsSinceShuffle >= s.RoundsPerShoe;
    // The cut card's place was passed, shown or not.
    const bool cutCard = !shoe.ShuffleDue() && CutCardDue(shoe.CardsDealt, shoe.CardsPerDeck, t.DecksInPlay,
                                                          t.ShoePenetration, s.RoundsPerShoe, true);
    return !(roundsLimit || cutCard) || ShuffleShoe(c, s);
}

namespace {

// Deals the burn cards onto their places and sweeps them off again; false when the round was
// given up meanwhile.
bool BurnAndSweep(RoundContext& c, const ShoeSettings& s, int count) {
    TableModel& t = c.Table;
    count = std::clamp(count, 0, 5);
    // Laid out in view: without places of their own they would land in the table's corner.
    c.Host.PlaceBurnCards(count);
    const bool faceUp = c.Options.On(Opt::DealerShowsBurnCards);
    int burnt = 0;
    for (int i = 0; i < count; ++i) {
        const int slot = kFirstBurnSlot + i;
        const CardDeal deal =
            DealFromShoe(c, s, slot, faceUp ? 1 : 0, faceUp ? s.DealerDelay : s.DealerDelay / 2);
        // Given up: the cards burnt so far stay on their places.
        if (deal.MovedOn) return false;
        if (deal.Dealt) ++burnt;
    }
    // Into the tray, the last burnt first; the burn places are empty again.
    for (int i = count - 1; i >= 0; --i) {
        const auto slot = static_cast<std::size_t>(kFirstBurnSlot + i);
        if (t.HandCardValues[slot] == 0) continue;
        if (c.Tracking != nullptr) c.Tracking->TrackDiscard(kFirstBurnSlot + i);
        t.HandCardValues[slot] = 0;
        t.HandCardCodes[slot] = 0;
        if (c.Counting.Inputs.SlotCards > 0) --c.Counting.Inputs.SlotCards;
        if (t.HandCardSeen[slot] == 'N' && c.Counting.Inputs.SlotCardsFaceDown > 0)
            --c.Counting.Inputs.SlotCardsFaceDown;
        if (!c.SkipDrawing) c.View.ClearHandCards(4);
    }
    t.TrayCards = static_cast<std::int16_t>(t.TrayCards + burnt);
    return true;
}

}  // namespace

bool ShowBurnCards(RoundContext& c, const ShoeSettings& s, int count) {
    {
        const BurnShowingGuard showing(c.Table);
        if (!BurnAndSweep(c, s, count)) return false;
    }
    DrawTableTray(c, DrawMode::Show);
    return true;
}

void DealBackCountBatch(RoundContext& c, const ShoeSettings& s) {
    TableModel& t = c.Table;
    const bool skipDrawing = c.SkipDrawing;
    c.SkipDrawing = true;
    for (int i = 0; i < kBackCountBatch; ++i) {
        const CardDeal deal = DealFromShoe(c, s, 0, 1, 0.0);
        if (!deal.Dealt || t.HandCardValues[0] == 0) break;
        if (c.Tracking != nullptr) c.Tracking->TrackDiscard(0);
        t.HandCardValues[0] = 0;
        t.HandCardCodes[0] = 0;
        t.HandCardSeen[0] = 'N';
        t.CardFaceUp[0] = 0;
        if (c.Counting.Inputs.SlotCards > 0) --c.Counting.Inputs.SlotCards;
        t.TrayCards = static_cast<std::int16_t>(t.TrayCards + 1);
    }
    c.SkipDrawing = skipDrawing;
}

}  // namespace ovanta
