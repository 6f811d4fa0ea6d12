#pragma once

#include <functional>
#include <vector>

#include "round/ShoeTracking.h"

namespace ovanta {

// The tests' shuffle tracking: writes down every discard and every shuffle's end; the new shoe
// comes from OnNewShoe (unset: an untracked shuffle).
class RecordingShoeTracking : public ShoeTracking {
  public:
    std::vector<int> Discards;
    int ShufflesEnded = 0;
    std::function<TrackedShoe(const TrackedShoeRequest&)> OnNewShoe;
    DiscardPickupOrder Pickup{};

    void TrackDiscard(int slot) override { Discards.push_back(slot); }
    TrackedShoe NewShoe(const TrackedShoeRequest& request) override {
        return OnNewShoe ? OnNewShoe(request) : TrackedShoe{};
    }
    void ShuffleEnded() override { ++ShufflesEnded; }
    DiscardPickupOrder PickupOrder() const override { return Pickup; }
};

// The table's own tracker with a test watching its steps: each watcher runs before the tracker's
// step (NewShoeThrough instead of it, calling the tracker itself).
class WatchedShoeTracking : public ShoeTracking {
  public:
    explicit WatchedShoeTracking(ShoeTracking& inner) : m_inner(inner) {}

    std::function<void(int slot)> BeforeDiscard;
    std::function<TrackedShoe(const TrackedShoeRequest&, ShoeTracking& inner)> NewShoeThrough;
    std::function<void()> BeforeShuffleEnded;

    void TrackDiscard(int slot) override {
        if (BeforeDiscard) BeforeDiscard(slot);
        m_inner.TrackDiscard(slot);
    }
    TrackedShoe NewShoe(const TrackedShoeRequest& request) override {
        return NewShoeThrough ? NewShoeThrough(request, m_inner) : m_inner.NewShoe(request);
    }
    void ShuffleEnded() override {
        if (BeforeShuffleEnded) BeforeShuffleEnded();
        m_inner.ShuffleEnded();
    }
    DiscardPickupOrder PickupOrder() const override { return m_inner.PickupOrder(); }

  private:
    ShoeTracking& m_inner;
};

}  // namespace ovanta
