#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/PlayerRecord.h"
#include "round/ShoeTracking.h"
#include "round/TableModel.h"
#include "shuffle/DiscardTracking.h"
#include "shuffle/ShuffleEngine.h"

namespace ovanta {

// What the table's shuffle tracking reads and calls.
struct TableTrackingEnvironment {
    PlayerRecord& Player;
    TableModel& Table;
    std::filesystem::path DataFolder;
    RandomEngine& Random;
    std::function<void(const std::string&)> ShowMessage{};
    std::function<void()> SavePlayer{};
    std::function<bool(int slot)> SlotMarked{};  // the user's mark on the card of a slot
    std::function<bool(int option)> Option{};    // options in force (8, 38)
    std::function<void()> DrawShoeTrack{};       // redraw both shoe-track pictures
    // The active strategy's count tags in tenths by card value 0..10 ("Segment Counts").
    std::function<std::vector<std::int16_t>()> CountTags{};
    // The shuffle a tracked run read (main or alternate): the run's current shuffle.
    std::function<void(const ShuffleRecord&)> ShuffleLoaded{};
    // Shows a tracked shuffle that passed as an animation: the shuffle run, the engine's amounts
    // by step, and the start piles (discards, undealt rest).
    std::function<void(const ShuffleRecord&, std::span<const std::int16_t> stepAmounts, int played,
                       int unplayed)>
        AnimateShuffle{};
    // The real cut of a tracked shoe that passed its checks (the cut window): cuts the cards and
    // their marks in place. Unset: the shoe is dealt as shuffled.
    std::function<void(const ShuffleRecord& shuffle, std::vector<std::int16_t>& cards,
                       std::vector<std::int16_t>& marks)>
        RealCut{};
};

// Whether a tracked table shuffle is animated: every one under mode 1, the first under mode 0.
bool ShouldAnimateShuffle(int animationMode, bool firstShuffleShown);

// The table's side of shuffle tracking: records every card reaching the tray in pick-up order and,
// at a shuffle, deals the next shoe from the player's shuffle (main or alternate) run over the
// real discards. The round's context points at it.
class TableShuffleTracker : public ShoeTracking {
  public:
    explicit TableShuffleTracker(TableTrackingEnvironment env);

    const DiscardTracker& Discards() const { return m_discards; }
    bool IsTrackedShoe() const { return m_trackedShoe; }
    bool ShoeRandomized() const { return m_shoeRandomized; }
    const std::vector<std::int16_t>& ShoeMarks() const { return m_shoeMarks; }
    // Count of each segment of the tracked shoe ("Segment Counts"); empty after a random shoe.
    const std::vector<double>& SegmentCountsOfShoe() const { return m_segmentCounts; }
    // Shuffles run so far and how many of them ran the alternate.
    int TrackedShuffles() const { return m_tracked; }
    int AlternateShuffles() const { return m_alternates; }
    // The engine's piles of the last run (sizes and StepAmounts for a replay).
    const PileModel& LastPiles() const { return m_piles; }

    // What the shoe-track pictures draw now.
    ShoeTrackInput TrackInput() const;

    void TrackDiscard(int slot) override;
    TrackedShoe NewShoe(const TrackedShoeRequest& request) override;
    void ShuffleEnded() override;
    DiscardPickupOrder PickupOrder() const override;
    // The first animated shuffle was shown; the shuffle window's closing clears it.
    bool FirstShuffleShown() const { return m_firstShuffleShown; }
    void ClearFirstShuffleShown() { m_firstShuffleShown = false; }
    // Tracking was switched on or the decks changed: the next shuffle puts the shoe in random
    // order once, and the tray starts empty.
    void StartRandomShoe();

  private:
    void Say(const std::string& text) const;
    TrackedShoe RandomShoe(int decks, const std::string& why);

    TableTrackingEnvironment m_env;
    DiscardTracker m_discards;
    ShuffleEngine m_engine;
    PileModel m_piles;
    bool m_trackedShoe = false;
    bool m_shoeRandomized = false;
    // The decks of the shoe last made here; 0 before the first.
    int m_shoeDecks = 0;
    std::vector<std::int16_t> m_shoeMarks;
    std::vector<double> m_segmentCounts;
    int m_tracked = 0;
    int m_alternates = 0;
    bool m_firstShuffleShown = false;
};

}  // namespace ovanta
