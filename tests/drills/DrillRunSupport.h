#pragma once

#include <memory>
#include <vector>

#include "base/ImmediateWaits.h"
#include "drills/CountingDrill.h"

namespace ovanta::testing {

// Hi-Lo tags (or a half-point variant), counted per deck, with no starting count.
inline StrategyState DrillStrategy(bool halfPoints = false, bool aceNeutral = true) {
    StrategyState s;
    for (int v = 1; v <= 10; ++v) {
        std::int16_t tag = (v >= 2 && v <= 6) ? 10 : (v == 10 ? -10 : 0);
        if (v == 1 && !aceNeutral) tag = -10;
        if (halfPoints && v == 7) tag = 5;
        s.CountTags[static_cast<std::size_t>(v)] = s.SecondCountTags[static_cast<std::size_t>(v)] = tag;
    }
    s.CountConversion = 1;
    s.Loaded = true;
    return s;
}

// A view that records what the frame told it.
class RecordingDrillView : public DrillFrameView {
  public:
    void ShowCountdown(int value) override { Countdown.push_back(value); }
    void ShowResults() override { ++ResultsShown; }
    void CloseWindow() override { ++Closes; }
    void PlaySound(int effect) override { Sounds.push_back(effect); }
    void AppendFailed(const PlayerFileStatus& status) override { Failures.push_back(status.Message); }

    std::vector<int> Countdown;
    std::vector<int> Sounds;
    std::vector<std::string> Failures;
    int ResultsShown = 0;
    int Closes = 0;
};

// One headless counting drill on immediate waits and a manual clock.
struct HeadlessDrill {
    explicit HeadlessDrill(CountingDrillSetup setup, std::uint64_t seed = 7)
        : Random(seed),
          Waiter(Pauses.TestClock()),
          Drill(std::make_unique<CountingDrill>(std::move(setup), Random, Pauses, Waiter, View)) {}

    static CountingDrillSetup Setup(const CountDrillOptions& options, int inputMode = 3) {
        CountingDrillSetup s;
        s.Options = options;
        s.General.InputMode = inputMode;
        s.General.Countdown = 0;
        s.CustomKeys = "ABCDEF";
        s.Strategy = DrillStrategy();
        return s;
    }

    // Gives the right answer by the drill's input mode.
    void AnswerRight() {
        if (Drill->Setup().General.InputMode == 3)
            Drill->TypedAnswer(Drill->ShownAnswer());
        else
            Drill->PadClick(Drill->Answer().X[0] + 5, Drill->Answer().Y[0] + 5);
    }

    // Drives the run to its end as a patient user: answers right, continues, presses Next.
    int Finish(int guard = 100000) {
        DrillFrame& f = Drill->Frame();
        int steps = 0;
        while (f.Running && steps++ < guard) {
            if (f.QuestionOpen)
                AnswerRight();
            else if (f.Paused)
                f.PeekClicked();
            else if (f.Settings().TimerMode != DrillTimerMode::Automatic)
                f.NextClicked();
            else
                f.AutoDrillLoop();
        }
        return steps;
    }

    double Seconds() const { return Drill->Frame().Now(); }

    RandomEngine Random;
    ImmediateWaits Pauses;
    ImmediateDrillWaiter Waiter;
    RecordingDrillView View;
    std::unique_ptr<CountingDrill> Drill;
};

}  // namespace ovanta::testing
