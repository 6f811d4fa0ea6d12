/*
 * Collects the table's discards while a shoe is played and, at a shuffle, makes the next shoe from
 * them. TrackDiscard feeds m_discards; NewShoe joins those cards with the undealt rest of the old
 * shoe, hands both to RunTrackedShuffle and then restarts the tray. m_trackedShoe and
 * m_shoeRandomized record how the present shoe was made: while both are false, NewShoe has no
 * known card order to start from and gives a random shoe. The discards must be read before any
 * Restart.
 */
#include "shuffle/TableShuffleTracker.h"

#include <algorithm>

#include "engine/OptionNumbers.h"
#include "engine/ShuffleFiles.h"
#include "shuffle/PlayerShuffleSettings.h"
#include "shuffle/TrackedShuffle.h"

namespace ovanta {

namespace {
// The first two are option numbers asked through m_env.Option; kShowMarked is an index into the
// player's TrackingDisplayFlags.
constexpr int kMultipleAction = 38;
constexpr int kDealerShowsBurnCards = 8;
constexpr int kShowMarked = 6;
}  // namespace

// Any mode other than 0 and 1 gives no animation.
bool ShouldAnimateShuffle(int animationMode, bool firstShuffleShown) {
    return animationMode == 1 || (animationMode == 0 && !firstShuffleShown);
}

// The engine takes its random source from m_env, not from the moved parameter. This relies on
// m_env being declared before m_engine in the class, because members are initialised in
// declaration order.
TableShuffleTracker::TableShuffleTracker(TableTrackingEnvironment env)
    : m_env(std::move(env)), m_engine(m_env.Random) {}

DiscardPickupOrder TableShuffleTracker::PickupOrder() const {
    const PlayerRecord& p = m_env.Player;
    return DiscardPickupOrder{.Seat1DiscardedFirst = p.DiscardPickupOrder.Seat1DiscardedFirst != 0,
                              .DealerCardsInOrder = p.DiscardPickupOrder.DealerInOrder != 0};
}

void TableShuffleTracker::Say(const std::string& text) const {
    if (m_env.ShowMessage) m_env.ShowMessage(text);
}

// Discards points at this tracker's own member, so the result must not outlive the tracker and
// sees later discards.
ShoeTrackInput TableShuffleTracker::TrackInput() const {
    const PlayerRecord& p = m_env.Player;
    ShoeTrackInput in;
    in.Decks = std::clamp<int>(m_env.Table.DecksInPlay, 1, 8);
    in.Discards = &m_discards;
    in.TrackedShoe = m_trackedShoe;
    in.ShoeCards = m_env.Table.ShoeState.ShoeCards;
    in.ShoeMarks = m_shoeMarks;
    in.CardsDealt = m_env.Table.ShoeState.CardsDealt;
    in.Display = TrackDisplay::FromFlags(p.TrackingDisplayFlags);
    in.NinesAsTens = p.NinesAsTens != 0;
    in.BurnCardsShown = m_env.Option && m_env.Option(kDealerShowsBurnCards);
    in.BurnCards = p.BurnCards;
    in.SegmentSize = SegmentSizeOf(p);
    return in;
}

void TableShuffleTracker::TrackDiscard(int slot) {
    if (slot < 0 || slot >= kCardSlots) return;
    const std::int16_t code = m_env.Table.HandCardCodes[static_cast<std::size_t>(slot)];
    // A code of 0 or less marks a slot without a card.
    if (code <= 0) return;
    const PlayerRecord& p = m_env.Player;
    DiscardSettings s;
    s.MultipleAction = m_env.Option && m_env.Option(kMultipleAction);
    s.ShowMarked = p.TrackingDisplayFlags[kShowMarked] != 0;
    s.KeyCardSpan = p.KeyCardSpan;
    s.BurnCards = p.BurnCards;
    const bool marked = m_env.SlotMarked && m_env.SlotMarked(slot);
    // With multiple action in force the card is not recorded here and the pictures are not
    // redrawn.
    if (s.MultipleAction) return;
    m_discards.TrackDiscard(code, marked, s);
    if (m_env.DrawShoeTrack) m_env.DrawShoeTrack();
}

// An empty reason shows no message of its own; the texts that come with the random shoe still
// follow.
TrackedShoe TableShuffleTracker::RandomShoe(int decks, const std::string& why) {
    if (!why.empty()) Say(why);
    TrackedShuffleResult random = RandomTrackedShoe(decks, m_env.Random);
    for (const std::string& text : random.Messages)
        Say(text);
    // Setting m_shoeRandomized lets the next NewShoe run the real shuffle, since the order of this
    // random shoe is known from now on.
    m_trackedShoe = false;
    m_shoeRandomized = true;
    m_env.Player.PlayZoneOn = 0;  // a random shoe turns the zone off
    // The size is read before the cards are moved into the return value; the marks must match the
    // shoe in length.
    m_shoeMarks.assign(random.ShoeCards.size(), 0);
    m_segmentCounts.clear();
    m_discards.Restart(true);
    return {.Ordered = true, .ShoeCards = std::move(random.ShoeCards)};
}

// Returns a default TrackedShoe when tracking is off or has to be switched off; otherwise the shoe
// is an ordered one, either shuffled, random or unchanged.
TrackedShoe TableShuffleTracker::NewShoe(const TrackedShoeRequest& request) {
    PlayerRecord& p = m_env.Player;
    // Cleared before the early returns, so none of them leaves the counts of an older shoe behind.
    m_segmentCounts.clear();
    if (p.TrackingOn == 0) {
        // Forgetting the shoe's origin here makes the first shoe after tracking returns a random
        // one.
        m_trackedShoe = m_shoeRandomized = false;
        return {};
    }
    const int decks = std::clamp(request.Decks, 1, 8);
    const int n = decks * 52;
    std::string damage;  // names the copy kept of a damaged shuffle file
    const auto main = LoadShuffleFile(ShuffleFilePath(m_env.DataFolder, p.ShuffleNumber), &damage);
    // Both failures switch tracking off and save the player, so the message does not come back at
    // each shuffle. The damage text is added only when the file could not be read.
    if (!main || !ShuffleMatchesDecks(*main, decks)) {
        p.TrackingOn = 0;
        if (m_env.SavePlayer) m_env.SavePlayer();
        Say(main ? "The selected shuffle does not match the number of decks. Random shuffle will be used "
                   "until a new shuffle is selected."
                 : "The selected shuffle could not be read. Random shuffle will be used until a new "
                   "shuffle is selected." +
                       (damage.empty() ? std::string() : "\n\n" + damage));
        m_discards.Restart(true);
        m_trackedShoe = m_shoeRandomized = false;
        return {};
    }
    // Zero means no shoe was made here yet, which does not count as a change of decks.
    const bool decksChanged = m_shoeDecks != 0 && m_shoeDecks != decks;
    m_shoeDecks = decks;
    // A shoe of another size (the Settings changed the decks) cannot be shuffled from the old
    // one's discards: that is a new shoe, not a failed shuffle.
    if ((!m_trackedShoe && !m_shoeRandomized) || decksChanged) return RandomShoe(decks, {});
    m_shoeRandomized = false;

    // The undealt rest of the old shoe, in shoe order, then the discards: together every card once.
    std::vector<std::int16_t> oldShoe(static_cast<std::size_t>(n), 0);
    // A local copy, because the tray is restarted before this method ends. The marks are copied
    // the same way further down.
    const std::vector<std::int16_t> discards = m_discards.Cards();
    const int c = static_cast<int>(discards.size());
    // A shuffle in the middle of a round: the cards on the table were dealt after the discards.
    std::vector<std::int16_t> onTable;
    for (std::size_t slot = 0; slot < m_env.Table.HandCardCodes.size(); ++slot)
        if (m_env.Table.HandCardCodes[slot] > 0 && m_env.Table.HandCardValues[slot] > 0)
            onTable.push_back(m_env.Table.HandCardCodes[slot]);
    // A forced shuffle (the Settings, a new strategy, File > Shuffle) has dropped the dealt
    // position: the cards gone from the front of the shoe are the discards and those on the table.
    const int oldSize = static_cast<int>(request.OldShoe.size());
    int dealt = request.CardsDealt;
    // Example with six decks: 200 discards and 6 cards on the table give position 206. The
    // remaining 106 shoe cards plus those 6 make 112, and 112 + 200 is the full 312.
    if (dealt < 0 || dealt > oldSize) dealt = std::min(oldSize, c + static_cast<int>(onTable.size()));
    std::vector<std::int16_t> undealt;
    for (int i = dealt; i < oldSize; ++i)
        if (request.OldShoe[static_cast<std::size_t>(i)] > 0)
            undealt.push_back(request.OldShoe[static_cast<std::size_t>(i)]);
    // Cards on the table left the shoe before the undealt ones, so they go in front to keep
    // dealing order.
    undealt.insert(undealt.begin(), onTable.begin(), onTable.end());
    // This case must be caught before the shuffle, which would refuse an empty tray and randomize
    // the shoe.
    if (c == 0 && static_cast<int>(undealt.size()) == n) {
        // Nothing was played since the shuffle: the shoe stays as it was.
        m_trackedShoe = true;
        return {.Ordered = true, .ShoeCards = undealt};
    }
    // Must stay ahead of the copy below: with too many cards that copy would run past the end of
    // oldShoe.
    if (static_cast<int>(undealt.size()) + c != n)
        return RandomShoe(decks, "Shuffle integrity check failed. Cards randomized.");
    // The first c places stay 0. BuildPreShuffleStack reads the old shoe from index c onward and
    // takes the rest from the discards.
    std::copy(undealt.begin(), undealt.end(), oldShoe.begin() + c);

    // An alternate that cannot be read or has another deck count is dropped without a message, and
    // the main shuffle runs.
    std::optional<ShuffleRecord> alternate;
    if (p.AltShuffleNumber >= 0) {
        alternate = LoadShuffleFile(ShuffleFilePath(m_env.DataFolder, p.AltShuffleNumber));
        if (alternate && !ShuffleMatchesDecks(*alternate, decks)) alternate.reset();
    }
    const std::vector<std::int16_t> marks = m_discards.Marks();
    // The input holds only views and pointers to the locals above, so these must live until
    // RunTrackedShuffle returns.
    TrackedShuffleInput input{.Decks = decks,
                              .ShoeCards = oldShoe,
                              .Discards = discards,
                              .DiscardMarks = marks,
                              .Main = &*main,
                              .Alternate = alternate ? &*alternate : nullptr,
                              .MatchUnevenGrabs = p.MatchUnevenGrabs != 0};
    TrackedShuffleResult result = RunTrackedShuffle(input, m_engine, m_piles, m_env.Random);
    ++m_tracked;
    if (result.UsedAlternate) ++m_alternates;
    if (m_env.ShuffleLoaded) m_env.ShuffleLoaded(result.Shuffle);
    for (const std::string& text : result.Messages)
        Say(text);
    // The flag is set only when an animation was really shown, so under mode 0 a failed shuffle
    // does not use up the first showing.
    if (result.Tracked && m_env.AnimateShuffle &&
        ShouldAnimateShuffle(p.AnimationMode, m_firstShuffleShown)) {
        m_env.AnimateShuffle(result.Shuffle, m_piles.StepAmounts, c, n - c);
        m_firstShuffleShown = true;
    }
    m_discards.Restart(true);
    m_trackedShoe = result.Tracked;
    // One of the two flags is now set, so after a failed shuffle the next one is again tried from
    // real discards.
    m_shoeRandomized = !result.Tracked;
    if (!result.Tracked) p.PlayZoneOn = 0;  // a random shoe turns the zone off
    // The cut comes before the marks are stored and the segments counted, so both describe the
    // shoe as it will be dealt. Cards and marks have equal length here, which lets them be cut at
    // the same place.
    if (result.Tracked && m_env.RealCut) {
        result.ShoeMarks.resize(result.ShoeCards.size(), 0);
        m_env.RealCut(result.Shuffle, result.ShoeCards, result.ShoeMarks);
    }
    m_shoeMarks = result.ShoeMarks;
    if (result.Tracked && m_env.CountTags)
        m_segmentCounts = SegmentCounts(result.ShoeCards, SegmentSizeOf(p), m_env.CountTags());
    // The zone starts with the first card only if its first entry is 1. This and the counts are
    // worked out before the cards are moved out below.
    const bool zoneAtOnce =
        result.Tracked && p.PlayZoneOn != 0 && p.PlayZone[PlayerRecord::PlayZoneIndex(0, 0)] == 1;
    return {.Ordered = true, .ShoeCards = std::move(result.ShoeCards), .StartPlayZone = zoneAtOnce};
}

// Makes no shoe itself: with both flags false, the next NewShoe under tracking takes its random
// path.
void TableShuffleTracker::StartRandomShoe() {
    m_trackedShoe = m_shoeRandomized = false;
    m_discards.Restart(true);
}

void TableShuffleTracker::ShuffleEnded() {
    m_discards.Restart(m_env.Player.TrackingOn != 0);
    if (m_env.DrawShoeTrack) m_env.DrawShoeTrack();
}

}  // namespace ovanta
