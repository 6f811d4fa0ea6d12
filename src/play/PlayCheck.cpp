/*
 * Judges a player's action against the strategy engine and keeps score. CheckPlay turns the hand
 * into a question, lets JudgePlay ask the engine at the true shoe depth and at a shallower and a
 * deeper one, then charges the result to a strategy step. From that follow the session tallies,
 * the error tables, the remark and the accuracy figure. PlayCheckState carries the user's last
 * step and the last error from one call to the next, while the engine's own counts are only
 * copied, so a check leaves the round unchanged.
 */
#include "play/PlayCheck.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Rounding.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"

namespace ovanta {

namespace {

// Cells stop counting here, below the 16-bit maximum of 32767.
constexpr std::int16_t kErrorCellLimit = 32000;

// Stops at the 16-bit maximum instead of wrapping to a negative count.
void Raise(std::int16_t& tally) {
    if (tally < 32767) ++tally;
}

bool IsInsuranceAction(std::int16_t action) {
    return action == kActionInsure || action == kActionNoInsurance;
}

// The stand steps leave the trace's column empty; their cell follows from the hand, so hit and
// stand errors still reach their error tables.
std::int16_t StandStepColumn(std::int16_t step, const PlayQuestion& q) {
    // Columns run down from 17: a hard 17 is column 0 and an 11 is column 6.
    if (step == kStepHardStand && q.Total >= 11 && q.Total <= 17)
        return static_cast<std::int16_t>(17 - q.Total);
    // The same idea for an ace with a second card: ace-nine is column 0, ace-seven column 2. Other
    // hands give -1, which CountPlayError turns away.
    if (step == kStepSoftStand && q.Card1 == 1 && q.Card2 >= 2 && q.Card2 <= 9)
        return static_cast<std::int16_t>(9 - q.Card2);
    return -1;
}

}  // namespace

PlayQuestion PlayCheckQuestion(const PlayCheckHand& hand, std::int16_t action, std::int16_t playCount) {
    PlayQuestion q;
    q.Total = hand.PlayerTotal;
    q.HardTotal = hand.PlayerHardTotal;
    q.UpCard = hand.DealerUpCard;
    // A request for advice counts as an insurance question only while the offer is open; a direct
    // insurance answer always does.
    const bool insurance = IsInsuranceAction(action) || (action == kCheckSuggest && hand.InsuranceOfferOpen);
    q.QuestionKind = static_cast<std::int16_t>(insurance ? -1 : 0);
    q.BustOutAsked = insurance && hand.BustOutOffered;
    q.HardDoubleAllowed = hand.DoubleEnabled;
    q.SoftDoubleAllowed = hand.DoubleEnabled;
    q.SplitAllowed = hand.SplitEnabled;
    q.SurrenderAllowed = hand.SurrenderEnabled;
    q.Card1 = hand.CardValues[0];
    q.Card2 = hand.CardValues[1];
    q.PairCardNumbers = hand.CardCodes;
    // A soft hand of any size is put as an ace and one other card: ace, 3, 4 totals 18 against a
    // hard 8, so it is asked as ace and 7. PairCardNumbers keeps the real codes.
    if (hand.PlayerTotal != hand.PlayerHardTotal) {
        q.Card1 = 1;
        q.Card2 = static_cast<std::int16_t>(hand.PlayerTotal - 11);
    }
    q.CardCount = hand.CardCount;
    q.Count = playCount;
    return q;
}

// Hit and stand share a step, since the same stand decision covers both. Insurance answers and
// requests for advice have no step here and keep the previous one.
std::int16_t UserDecisionStep(std::int16_t action, bool soft, std::int16_t previous) {
    switch (action) {
        case kActionHit:
        case kActionStand:
            return soft ? kStepSoftStand : kStepHardStand;
        case kActionDouble:
            return soft ? kStepSoftDouble : kStepHardDouble;
        case kActionSplit:
            return kStepSplit;
        case kActionSurrender:
            return kStepSurrender;
        default:
            return previous;
    }
}

PlayVerdict JudgePlay(const PlayQuestion& question, std::int16_t userStep, const PlayCheckEngine& engine) {
    // DecidePlay switches depth members and recomputes counts; it works on copies so that asking
    // about the hand leaves the round as it was.
    StrategyState strategy = engine.Strategy;
    // The count and table are copied afresh for each question, so one depth does not leak into the
    // next; the strategy copy is shared by the calls.
    auto ask = [&](std::int16_t cardsDealt, DecisionTrace& trace) {
        CountState count = engine.Count;
        CountInputs table = engine.Table;
        PlayQuestion q = question;
        // Changing the depth makes the question's count stale, so it is recomputed. At the true
        // depth the question keeps the count it came with.
        if (cardsDealt != table.CardsDealt) {
            table.CardsDealt = cardsDealt;
            CountCard(0, count, strategy, table, engine.Player);
            q.Count = count.PlayCount;
        }
        trace.TraceUserStep = userStep;
        return DecidePlay(q, strategy, count, table, engine.Player, trace);
    };

    PlayVerdict verdict;
    const std::int16_t saved = engine.Table.CardsDealt;
    verdict.Correct = ask(saved, verdict.Trace);
    // Without a margin all three answers are equal, so nothing can be judged a close call.
    if (engine.CloseCallMargin <= 0) {
        verdict.Shallower = verdict.Deeper = verdict.Correct;
        return verdict;
    }
    const int shoeCards = engine.Table.DecksInPlay * 52;
    // With six decks (312 cards), 300 dealt and a margin of 20, the depths asked are 280 and,
    // because 320 passes the end of the shoe, 311.
    const int lower = std::max(1, saved - engine.CloseCallMargin);
    int upper = saved + engine.CloseCallMargin;
    if (upper > shoeCards) upper = shoeCards - 1;
    // The neighbouring depths give only their answers; their trace is dropped, so errors are
    // charged from the true depth.
    DecisionTrace probe;
    verdict.Shallower = ask(ClampTo16(lower), probe);
    verdict.Deeper = ask(ClampTo16(upper), probe);
    return verdict;
}

// These words are also data: SpokenActionWord matches "DD" and "Surr." exactly, and CheckPlay logs
// the second character, which differs for each word. Change them together.
std::string PlayActionWord(std::int16_t action, bool bustOutOffered) {
    switch (action) {
        case kActionHit:
            return "Hit";
        case kActionStand:
            return "Stand";
        case kActionDouble:
            return "DD";
        case kActionSplit:
            return "Split";
        case kActionSurrender:
            return "Surr.";
        case kActionInsure:
            return bustOutOffered ? "B.O." : "Insure";
        case kActionNoInsurance:
            return "Pass";
        default:
            return "";
    }
}

std::string SpokenActionWord(const std::string& word) {
    if (word == "Surr.") return "Surrender";
    if (word == "DD") return "Double Down";
    return word;
}

// Steps without an error table give -1, which CountPlayError rejects.
int ErrorTableOfStep(std::int16_t step) {
    switch (step) {
        case kStepHardStand:
            return 0;
        case kStepHardDouble:
            return 1;
        case kStepSoftDouble:
            return 2;
        case kStepSplit:
            return 3;
        case kStepSoftStand:
            return 4;
        case kStepSurrender:
            return 5;
        default:
            return -1;
    }
}

bool CountPlayError(ErrorTablesRecord& tables, int table, int row, int column) {
    if (table < 0 || table >= 6 || row < 0 || row > 9 || column < 0 || column > 9) return false;
    // Each table is a block of 100 cells, ten rows of ten: table 3, row 4, column 2 is cell 342.
    // The range test above keeps the index below 600.
    std::int16_t& cell = tables.Tables[static_cast<std::size_t>(table * 100 + 10 * row + column)];
    if (cell < kErrorCellLimit) ++cell;
    return true;
}

std::optional<std::int16_t> PlayAccuracyPercent(std::int32_t decisions, std::int32_t errors) {
    if (decisions < 1) return std::nullopt;
    // Widened to 64 bits before multiplying by 100, which could overflow 32. With 200 decisions
    // and 7 errors the result is 96.5, rounded to the even 96.
    return ClampTo16(DivideRoundHalfEven((std::int64_t{decisions} - errors) * 100, decisions));
}

PlayCheckResult CheckPlay(const PlayCheckRequest& request, const PlayCheckHand& hand,
                          const PlayCheckEngine& engine, const OptionFlags& options, PlayCheckState& state,
                          PlayCheckTallies& tallies, ErrorTablesRecord& errorTables, RandomEngine& random) {
    const std::int16_t action = request.Action;
    PlayCheckResult result;
    state.PlayCorrectionPending = false;
    const bool watching = options.On(Opt::DisplayErrorRate) || options.On(Opt::WarningOnStrategyError);
    const bool seatChecked = hand.SeatKind <= 2 || action == kActionNoInsurance;
    // Negative action codes pass whatever the options and seat; a real action needs one of the two
    // watch options and a checked seat.
    if (!(watching && seatChecked) && action >= 0) return result;
    result.Checked = true;

    const bool soft = hand.PlayerTotal != hand.PlayerHardTotal;
    const PlayQuestion q = PlayCheckQuestion(hand, action, engine.Count.PlayCount);
    state.DecisionInputs = {
        q.Card1,       q.Card2, q.HardDoubleAllowed, q.SoftDoubleAllowed, q.SplitAllowed, q.SurrenderAllowed,
        q.QuestionKind};
    // Must be set before JudgePlay, which hands it to the engine so the trace can record the
    // column of the user's own table.
    state.UserStep = UserDecisionStep(action, soft, state.UserStep);
    result.Verdict = JudgePlay(q, state.UserStep, engine);
    const PlayVerdict& v = result.Verdict;
    // Leaves before any tally or error text is touched, since no decision of the user is being
    // judged.
    if (action == kCheckPlayForMe) {
        state.SuggestedAction = v.Correct;
        return result;
    }

    // The step charged, for the tallies, the error tables and the warning alike: the step that
    // decided, unless the engine decided after the table of the user's own action, which is then
    // the table the user went against (a double where the hard table says hit). A split that was
    // right is charged to the split table even when the user hit. An insurance or Bust Out answer
    // counts in its own row.
    std::int16_t step = v.Trace.TraceStep;
    std::int16_t column = v.Trace.TraceColumn;
    if (q.QuestionKind == -1) {
        column = -1;
    } else if (v.Trace.TraceStep > state.UserStep && v.Trace.TraceStep != kStepBustOut &&
               v.Trace.TraceStep != kStepInsurance) {
        step = state.UserStep;
        column = v.Trace.TraceUserColumn;
    }
    // Only a column still missing is derived from the hand; one supplied by the trace is kept.
    if (column < 0) column = StandStepColumn(step, q);
    state.DecidedStep = step;
    state.CheckedTotal = hand.PlayerTotal;
    state.CheckedHardTotal = hand.PlayerHardTotal;
    state.CheckedUpCard = hand.DealerUpCard;
    state.CheckedCardCount = hand.CardCount;
    // Clamped so that an unexpected step still lands in a valid tally row.
    const auto row = static_cast<std::size_t>(std::clamp<int>(step, 0, 15));
    const bool counts = action >= 0 && request.CountMode != kCountNothing;
    if (counts) {
        ++tallies.SessionTotals[0];
        state.LastCheckedAction = action;
        Raise(tallies.SessionTallies[row][0]);
        // An answer that is right at a neighbouring depth is not charged to the step here, though
        // the session's error total below still counts it.
        if (action != v.Correct && action != v.Shallower && action != v.Deeper)
            Raise(tallies.SessionTallies[row][1]);
        result.SaveTallies = true;
    } else {
        state.LastCheckedAction = -1;
    }
    state.LastErrorText.clear();

    PlayAction judged = v.Correct;
    // Under "Surrender after Double" a doubled hand may not hit, so the engine's hit is no error,
    // nor a suggestion.
    if (judged == kActionHit && options.On(Opt::SurrenderAfterDouble) && !hand.HitEnabled)
        judged = static_cast<PlayAction>(action);

    if (action != judged) {
        const bool suggestion = action == kCheckSuggest;
        result.Wrong = !suggestion;
        result.CloseCall = !suggestion && (action == v.Shallower || action == v.Deeper);
        if (request.CountMode != kCountNothing) {
            ++tallies.SessionTotals[1];
            if (request.CountMode == kCountCorrection) state.PlayCorrectionPending = true;
        }
        result.SaveTallies = true;
        result.Buzz = action >= 0 && !request.HelperVisible;
        if (options.On(Opt::WarningOnStrategyError) || suggestion) {
            result.Word = PlayActionWord(v.Correct, hand.BustOutOffered);
            result.LogErrorLetter = result.Word.size() > 1 ? result.Word[1] : 0;
            state.LastErrorText = result.Word;
            state.LastErrorBustOut = hand.BustOutOffered;
            const std::string spoken = SpokenActionWord(result.Word);
            // Advice and close calls have fixed wording; a random number is drawn only for a clear
            // error.
            if (suggestion)
                result.Remark = "I suggest a " + spoken;
            else if (result.CloseCall)
                result.Remark = "Close call. But it should have been a " + spoken;
            else if (random.Rnd() <= 0.5)
                result.Remark = "That should have been a " + spoken;
            else
                result.Remark = spoken + " is the correct play.";
            // Close calls and advice stay out of the error tables, which therefore hold clear
            // mistakes only.
            if (action >= 0 && !result.CloseCall) {
                CountPlayError(errorTables, ErrorTableOfStep(step), v.Trace.TraceRow, column);
                result.WriteErrorTables = true;
            }
            if (suggestion) {
                result.Panel = AdvicePanel::Normal;
                // The word was stored above as the last error, but advice is no error, so it is
                // cleared again.
                state.LastErrorText.clear();
            } else {
                result.Panel = result.CloseCall ? AdvicePanel::CloseCall : AdvicePanel::Error;
                result.ShowCorrectionTip =
                    !options.On(Opt::AllowPlayCorrection) && !request.CorrectionTipShown;
            }
            result.PauseForError = true;
        }
    }

    // Worked out after the totals have been raised, so the figure includes this action. With no
    // decisions yet, the stored percentage is left as it was.
    if (options.On(Opt::DisplayErrorRate)) {
        result.Accuracy = PlayAccuracyPercent(tallies.SessionTotals[0], tallies.SessionTotals[1]);
        if (result.Accuracy) state.PlayAccuracy = result.Accuracy;
    }
    return result;
}

}  // namespace ovanta
