#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/CountState.h"
#include "engine/DecisionEngine.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/PlayCheckTallies.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"
#include "round/AdvicePanel.h"
#include "round/OptionFlags.h"

namespace ovanta {

// Told once per player after an error, and at a click on the error panel without play correction.
inline constexpr const char* kPlayCorrectionTip =
    "If you set the ALLOW PLAY CORRECTION option on the OPTIONS - SETTINGS screen, DEALER ACTIONS folder, "
    "then you can click on the error box after making an error to get additional info.";

class RandomEngine;

// What the checker is asked: the user's action code (0..5, 7), -1 suggest, -2 play for me.
inline constexpr std::int16_t kCheckSuggest = -1;
inline constexpr std::int16_t kCheckPlayForMe = -2;
// How a check counts: -1 counts, 0 does not (suggestions, play for me), -2 the play-correction gate.
inline constexpr std::int16_t kCountDecision = -1;
inline constexpr std::int16_t kCountNothing = 0;
inline constexpr std::int16_t kCountCorrection = -2;

// The hand as the table shows it at the moment of the action; the Enabled flags are the action
// buttons' states as the round set them (the model's, never read back from a control).
struct PlayCheckHand {
    std::int16_t SeatKind = 1;
    std::int16_t PlayerTotal = 0;
    std::int16_t PlayerHardTotal = 0;
    std::int16_t DealerUpCard = 0;  // 1 (ace) .. 10
    std::array<std::int16_t, 2> CardValues{};
    std::array<std::int16_t, 2> CardCodes{};
    std::int16_t CardCount = 2;
    bool HitEnabled = true;
    bool DoubleEnabled = false;
    bool SplitEnabled = false;
    bool SurrenderEnabled = false;
    bool InsuranceOfferOpen = false;
    bool BustOutOffered = false;
};

// The strategy engine's view of the shoe. The checker asks on copies: a check never changes the
// round's counts or the strategy's depth member.
struct PlayCheckEngine {
    const StrategyState& Strategy;
    const CountState& Count;
    const CountInputs& Table;
    const PlayerRecord& Player;
    std::int16_t CloseCallMargin = 6;  // cards either way
};

// The checker's session state beside the tallies.
struct PlayCheckState {
    std::int16_t LastCheckedAction = -1;
    std::string LastErrorText;
    bool LastErrorBustOut = false;
    bool PlayCorrectionPending = false;
    // The two seconds an error is shown: the table takes no keys, mouse or "?" meanwhile, as the
    // play it belongs to (and its odd-play question) has not finished.
    bool CheckerPause = false;
    std::int16_t SuggestedAction = 0;
    std::int16_t UserStep = kStepHardStand;
    // The last checked decision as the warning explains it: the step whose table decided, and the
    // hand and up card at that moment (later cards do not change the explanation).
    std::int16_t DecidedStep = 0;
    std::int16_t CheckedTotal = 0;
    std::int16_t CheckedHardTotal = 0;
    std::int16_t CheckedUpCard = 0;
    std::int16_t CheckedCardCount = 0;
    std::array<std::int16_t, 7> DecisionInputs{};  // card 1, card 2, four allowed flags, question kind
    std::optional<std::int16_t> PlayAccuracy;      // per cent, once a decision was counted
};

// The correct action now and at the two close-call depths.
struct PlayVerdict {
    PlayAction Correct = kActionHit;
    PlayAction Shallower = kActionHit;  // CardsDealt - margin
    PlayAction Deeper = kActionHit;     // CardsDealt + margin
    DecisionTrace Trace;
};

// What the table shows and writes after a check; CheckPlay has already updated the state, the
// tallies and the error tables.
struct PlayCheckResult {
    bool Checked = false;  // false: options and seat say the checker stays silent
    PlayVerdict Verdict;
    bool Wrong = false;
    bool CloseCall = false;
    bool Buzz = false;
    std::string Word;  // the correct action's word, "" unless shown
    char LogErrorLetter = 0;
    std::string Remark;  // for the helper to say
    AdvicePanel Panel = AdvicePanel::Unchanged;
    bool PauseForError = false;            // the two-second error display
    bool SaveTallies = false;              // SaveDecisionTallies
    bool WriteErrorTables = false;         // write the player's errs.dat record
    bool ShowCorrectionTip = false;        // once per player: set CorrectionTipShown "Y" and save
    std::optional<std::int16_t> Accuracy;  // under "Display error rate": the per cent to show
};

struct PlayCheckRequest {
    std::int16_t Action = 0;
    std::int16_t CountMode = kCountDecision;
    bool CorrectionTipShown = false;  // the player's CorrectionTipShown is "Y"
    bool HelperVisible = true;        // the helper character is there to say the remark
};

// Asks the strategy for the hand (and the two probes) on copies of the engine state.
PlayVerdict JudgePlay(const PlayQuestion& question, std::int16_t userStep, const PlayCheckEngine& engine);

// The question the checker puts for the hand; action decides the insurance question.
PlayQuestion PlayCheckQuestion(const PlayCheckHand& hand, std::int16_t action, std::int16_t playCount);

// The user's step for an action (hit/stand 6, double 4, split 2, surrender 1; soft 5 and 3);
// other actions keep `previous`.
std::int16_t UserDecisionStep(std::int16_t action, bool soft, std::int16_t previous);

// The panel word of an action: "Hit", "Stand", "DD", "Split", "Surr.", "B.O."/"Insure", "Pass".
std::string PlayActionWord(std::int16_t action, bool bustOutOffered);
// The word as the helper says it ("DD" as "Double Down", "Surr." as "Surrender").
std::string SpokenActionWord(const std::string& word);

// errs.dat table (0..5) of a deciding step, -1 for steps without one.
int ErrorTableOfStep(std::int16_t step);
// Raises the cell unless it holds 32000 already; false when the cell is out of range.
bool CountPlayError(ErrorTablesRecord& tables, int table, int row, int column);

// (decisions - errors) / decisions x 100, half to even; nothing before the first decision.
std::optional<std::int16_t> PlayAccuracyPercent(std::int32_t decisions, std::int32_t errors);

// The whole check of one decision: verdict, tallies, error tables, advice.
PlayCheckResult CheckPlay(const PlayCheckRequest& request, const PlayCheckHand& hand,
                          const PlayCheckEngine& engine, const OptionFlags& options, PlayCheckState& state,
                          PlayCheckTallies& tallies, ErrorTablesRecord& errorTables, RandomEngine& random);

}  // namespace ovanta
