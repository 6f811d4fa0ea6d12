#pragma once

namespace ovanta {

// Every duration the program waits or animates by passes through here: the design values below
// and the times from the player's speed bars are multiplied by Factor. Play uses 1; a factor of 0
// makes every wait end at its first test.
struct Speeds {
    double Factor = 1.0;

    double Scaled(double seconds) const { return seconds * Factor; }
    // A design duration in milliseconds, scaled and rounded to whole milliseconds.
    int ScaledMs(int ms) const { return static_cast<int>(ms * Factor + 0.5); }

    // Wizard-style page transitions (TransitionTime), unless the player turned them off.
    static constexpr int kPageTransitionMs = 800;
    // How long User Setup's intro picture shows before the player list.
    static constexpr int kIntroPictureMs = 1500;
    static constexpr int kFirstUseIntroMs = 18000;  // while the helper greets a first user
    // One frame of the cut card's slide to its place beside the dealer.
    static constexpr int kCutCardStepMs = 20;
    // While chips are held a wait looks again this often to see whether they were put down.
    static constexpr int kChipsHeldPollMs = 20;
};

}  // namespace ovanta
