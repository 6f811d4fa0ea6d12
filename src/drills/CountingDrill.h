#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillCounts.h"
#include "drills/DrillFrame.h"
#include "drills/DrillOptions.h"
#include "drills/DrillPeek.h"
#include "drills/DrillShoe.h"
#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// What a counting drill works on: copies, so the table's own state is never touched.
struct CountingDrillSetup {
    CountDrillOptions Options;
    GeneralDrillOptions General;
    std::string CustomKeys;  // "First Key" .. "Sixth Key"
    StrategyState Strategy;  // loaded for the drill's decks
    PlayerRecord Player;     // for the remaining-decks estimate of the player's settings
    CountInputs Table;       // the drill's own inputs, TableSuspended set
    bool SevenAndHalf = false;
};

// Any tag of the values ace..nine at a half point (the ten's tag is not looked at).
bool HasHalfPointTags(const std::array<std::int16_t, 11>& tags);

// The label of the pad cell at (row from the top, column); half points count the cells in halves.
std::string AnswerPadLabel(const AnswerPad& pad, int row, int column, bool halfPoints);

// The counting drills: the drill's shoe, deal step, questions and answers over a DrillFrame.
class CountingDrill {
  public:
    CountingDrill(CountingDrillSetup setup, RandomEngine& random, Waits& waits, DrillWaiter& waiter,
                  DrillFrameView& view);

    DrillFrame& Frame() { return m_frame; }
    const DrillFrame& Frame() const { return m_frame; }
    const CountingDrillSetup& Setup() const { return m_setup; }

    // Starts a run from the options (Launch, Start), or stops the one going on.
    void StartOrStop();
    // Changes of the option page between runs.
    void SetOptions(const CountDrillOptions& options);
    // The player's strategy loaded again for new decks (the Decks bar), between runs.
    void SetStrategy(const StrategyState& strategy);

    // Answers. Enter in the typed-answer box; a click on the pad picture; a key of the window.
    void TypedAnswer(std::string_view text);
    void PadClick(int x, int y);
    // True when the key answered (NumPad digits or a custom key while the pad shows).
    bool KeyPressed(char key);
    // The counts panel's nine lines (Peek); computes the peek's own true count, by the player's
    // settings, which a question recomputes before it reads.
    std::array<std::string, 9> PeekLines();
    // The answer's value as the box shows it after a miss.
    std::string ShownAnswer() const;

    const CountState& Count() const { return m_count; }
    int CardsLeft() const { return m_shoe.CardsLeft(); }
    int ShoeDecks() const { return m_shoe.Decks(); }
    const AnswerPad& Pad() const { return m_pad; }
    const PlacedAnswer& Answer() const { return m_answer; }
    bool HalfPointPad() const;
    bool HalfPointTags() const { return m_halfPointTags; }
    int SecondCountAsked() const { return m_secondCountAsked; }

    // The group on show (slots 10..12) and its geometry choices.
    std::array<DrillCard, 3> Group{};
    int GroupSize = 0;
    bool Sideways = false;
    int PlacementChoice = 0;
    int LastClickedCell = -1;  // the pad cell of the last missed click

  private:
    void NewDrillShoe();
    void NextDrillRound();
    void AskDrillQuestion();
    bool SecondQuestion();
    void QuestionClosed(bool typed);
    int NextGroupSize();
    bool FinalStopDue() const;
    DrillCountInputs ShoeInputs() const;
    DrillPeekInputs PeekInputs() const;
    CountDrill Kind() const { return static_cast<CountDrill>(m_setup.Options.Drill); }

    CountingDrillSetup m_setup;
    RandomEngine& m_random;
    DrillFrameView& m_view;
    DrillFrame m_frame;
    DrillShoe m_shoe;
    CountState m_count;
    AnswerPad m_pad;
    PlacedAnswer m_answer;
    bool m_halfPointTags = false;
    int m_secondCountAsked = 0;
    bool m_typedAnswer = false;
};

// The answer paths the counting drills share: typed text, a pad click (a miss keeps its cell in
// lastClickedCell) and a key turned into a pad point by the answer input.
void AnswerTyped(DrillFrame& frame, const PlacedAnswer& answer, int accuracy, std::string_view text);
void AnswerPadClick(DrillFrame& frame, const AnswerPad& pad, const PlacedAnswer& answer, int x, int y,
                    int& lastClickedCell);
std::optional<PadPoint> AnswerKeyPoint(char key, int inputMode, std::string_view customKeys, int keyCount);

}  // namespace ovanta
