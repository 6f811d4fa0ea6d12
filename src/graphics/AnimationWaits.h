#pragma once

namespace ovanta {

// The pauses of the card animations. The table's implementation lets pending events run while
// it waits; tests pass one that returns at once.
class AnimationWaits {
  public:
    virtual ~AnimationWaits() = default;
    // The fine-grained wait of the deal animation.
    virtual void AnimationDelay(double seconds) = 0;
    // The plain wait of the hole-card turn.
    virtual void Delay(double seconds) = 0;
};

}  // namespace ovanta
