/*
 * Answers one question about a blackjack hand by walking a fixed order of steps, surrender, split,
 * doubles, then stand or hit, and comparing a count with a strategy table cell for the hand and up
 * card. DecidePlay builds a short-lived Decision and calls Run, which may first swap in the
 * depth-set member for the cards dealt; an insurance question is answered right after that and
 * goes no further. The first step that decides sets the action and ends the walk. Steps may shift
 * the shared derived counts on the way, so DecidePlay finishes by recomputing them.
 */
#include "engine/DecisionEngine.h"

#include "base/Rounding.h"
#include "engine/CardCounting.h"
#include "engine/IndexCodes.h"

namespace ovanta {

namespace {

// Holds references to the caller's objects, so it must not outlive the DecidePlay call. Run sets
// lo, hi, soft and row before the table steps, which depend on them; Insurance works without them.
class Decision {
  public:
    Decision(const PlayQuestion& question, StrategyState& strategy, CountState& count,
             const CountInputs& table, const PlayerRecord& player, DecisionTrace& trace)
        : q(question),
          s(strategy),
          cs(count),
          t(table),
          p(player),
          tr(trace),
          c(question.Count),
          k(question.CardCount) {}

    PlayAction Run();

  private:
    void SwitchDepthMember();
    PlayAction Insurance() const;
    // Each step returns true when it decided (action set).
    bool Surrender(int& lastCell);
    bool Split();
    bool SoftDouble();
    // Returns 1 decided, 0 not decided, -1 go straight to the stand steps.
    int HardDouble();
    void SoftStand();
    void HardStand();

    int Cell(int kind, int column) const { return s.IndexTables[kind][IndexCell(column, row)]; }
    int ResolveVariable(int v) const;
    int RemainingDecksForCodes() const;
    void SetColumn(int step, int column);
    void AdjustBySideCount(int sideTable, int element);
    bool Partial() const { return q.QuestionKind == 2 || q.QuestionKind == 3; }

    const PlayQuestion& q;
    StrategyState& s;
    CountState& cs;
    const CountInputs& t;
    const PlayerRecord& p;
    DecisionTrace& tr;
    // Starts as the question's count, but AdjustBySideCount replaces it with a recomputed true
    // count, so later steps may compare a different number.
    int c;
    int k;
    int lo = 0;
    int hi = 0;
    int row = 0;
    bool soft = false;
    PlayAction action = kActionHit;
};

// Treats four more cards as gone and adds one to the truncated quotient. Six decks with 100 cards
// dealt give (312 - 100 - 4) / 52 + 1 = 5.
int Decision::RemainingDecksForCodes() const {
    const int perDeck = t.CardsPerDeck > 0 ? t.CardsPerDeck : 52;
    return (perDeck * p.Decks - t.CardsDealt - 4) / perDeck + 1;
}

// Turns the two depth-dependent codes into plain thresholds: with five decks left VR gives 36 and
// VP gives -14. Other codes pass through unchanged, so callers must still test for them.
int Decision::ResolveVariable(int v) const {
    if (v == kCodeVR) return 21 + 3 * RemainingDecksForCodes();
    if (v == kCodeVP) return 21 - 7 * RemainingDecksForCodes();
    return v;
}

// TraceUserColumn changes only when the caller's TraceUserStep names this step, so it survives
// later steps overwriting TraceColumn.
void Decision::SetColumn(int step, int column) {
    tr.TraceColumn = static_cast<std::int16_t>(column);
    if (tr.TraceUserStep == step) tr.TraceUserColumn = static_cast<std::int16_t>(column);
}

// Shifts the count by the side-count surplus times the element's weight. With 26 cards dealt 2 are
// expected, so a side count of 4 and a weight of 3 add 6 points before the true count is derived.
// An early return leaves c as it was. RunningCount is restored each time, so the shifts of
// successive steps do not add up.
void Decision::AdjustBySideCount(int sideTable, int element) {
    if (p.SideCountStrategyNumber == 0) return;
    if (t.CardsDealt < 0 || t.CardsDealt > 500 || element < 0 || element >= kSideCountTableSize) return;
    const float remembered = cs.RunningCount;
    // 64-bit arithmetic keeps the product from overflowing before it is clamped.
    const std::int64_t surplus = std::int64_t{cs.SideCount} - ExpectedSideCount(t.CardsDealt);
    const std::int16_t adjustment = ClampTo16(
        surplus * s.SideCount.Tables[static_cast<std::size_t>(sideTable)][static_cast<std::size_t>(element)]);
    cs.RunningCount += static_cast<float>(adjustment);
    CountCard(0, cs, s, t, p);
    c = cs.TrueCount;
    // The derived counts stay adjusted until DecidePlay recomputes them from the restored count;
    // no step reads them in between.
    cs.RunningCount = remembered;
}

// Relies on DepthStart ascending: the entry in force is the one before the first start beyond the
// cards dealt. Starts of 0, 52 and 104 with 60 dealt pick entry 1; when no start lies beyond, the
// last entry applies.
void Decision::SwitchDepthMember() {
    DepthStrategies& depth = s.Depth;
    if (depth.DepthActive == 0) return;
    int entry = kDepthEntries - 1;
    for (int i = 0; i < kDepthEntries; ++i)
        if (depth.DepthStart[i] > t.CardsDealt) {
            entry = i - 1;
            break;
        }
    // With no entry covering the first cards the set's own tables stay in play.
    if (entry < 0 || !depth.MemberLoaded[entry]) return;
    if (depth.DepthCurrent == depth.DepthNumber[entry]) return;
    // Assigning through the base reference replaces the strategy values alone and leaves what
    // StrategyState adds to that base as it was.
    static_cast<StrategyValues&>(s) = depth.Members[entry];
    depth.DepthCurrent = depth.DepthNumber[entry];
}

// The index is in tenths of a point: a count of 3 meets an index of 30 but not 31. A ten side
// count bypasses the indexes; six decks then need a TenCount of at least 25.
PlayAction Decision::Insurance() const {
    if (p.TenSideCount != 0) return cs.TenCount > 4 * p.Decks ? kActionInsure : kActionNoInsurance;
    int index = s.InsuranceIndex;
    if (index == kInsuranceByHandRule) {
        // Element 0 below 13, 1..8 for 13..20, 9 for blackjack.
        const int total = q.Total;
        const int element = total < 13 ? 0 : (total >= 21 ? 9 : total - 12);
        index = s.InsuranceByHand[static_cast<std::size_t>(element)];
    }
    return cs.InsuranceCount * 10 >= index ? kActionInsure : kActionNoInsurance;
}

// The A,7 cell is read first, so lastCell holds a value even when the hand matches no surrender
// column; Run tests it afterwards. True means decided, not necessarily surrendered: the card-count
// codes can also settle on hit or stand.
bool Decision::Surrender(int& lastCell) {
    tr.TraceStep = kStepSurrender;
    SetColumn(kStepSurrender, -1);
    int v = ResolveVariable(Cell(kSurrenderKind, 9));
    tr.TraceIndex = static_cast<std::int16_t>(v);
    lastCell = v;
    if (lo == 1 && hi == 7) {
        SetColumn(kStepSurrender, 9);
        if (c < v) return false;
        action = kActionSurrender;
        return true;
    }
    if (soft) return false;

    int column = -1;
    // These pairs use their own column only when its cell has an entry. Otherwise 8,8 falls back
    // to the column for 16, while 9,9 totals 18 and stays undecided.
    if (lo == hi) {
        if (lo == 9 && Cell(kSurrenderKind, 6) != kNoEntry) column = 6;
        if (lo == 8 && Cell(kSurrenderKind, 7) != kNoEntry) column = 7;
        if (lo == 7 && Cell(kSurrenderKind, 8) != kNoEntry) column = 8;
    }
    if (column >= 0) {
        v = ResolveVariable(Cell(kSurrenderKind, column));
        tr.TraceIndex = static_cast<std::int16_t>(v);
        lastCell = v;
        SetColumn(kStepSurrender, column);
        if (c < v) return false;
        action = kActionSurrender;
        return true;
    }
    if (q.Total < 12 || q.Total > 17) return false;
    column = 17 - q.Total;
    v = ResolveVariable(Cell(kSurrenderKind, column));
    tr.TraceIndex = static_cast<std::int16_t>(v);
    lastCell = v;
    SetColumn(kStepSurrender, column);
    switch (v) {
        case kCodeA:
            if (!(lo == 6 && hi == 10)) return false;
            action = kActionSurrender;
            return true;
        case kCodeB:
            if (lo == 7 && hi == 8) return false;
            action = kActionSurrender;
            return true;
        case kCodeR3:
            action = k <= 2 ? kActionSurrender : kActionHit;
            return true;
        case kCodeR3Star:
            action = (k <= 2 || k >= 6) ? kActionSurrender : (k <= 4 ? kActionStand : kActionHit);
            return true;
        case kCodeR4:
            action = k <= 3 ? kActionSurrender : kActionHit;
            return true;
        case kCodeRh:
            action = k == 2 ? kActionSurrender : kActionHit;
            return true;
        default:
            break;
    }
    // A reversed cell of -31494 plus 31500 gives 6, so it surrenders at counts below 6, where a
    // plain 6 acts from 6 upward.
    const bool act = IsReversedIndex(v) ? c < v + kReversedBias : c >= v;
    if (!act) return false;
    action = kActionSurrender;
    return true;
}

// Aces use column 0 and other pairs 11 minus the card value, so tens read column 1 and twos column
// 9. A full question that does not split goes on to the later steps; a partial one ends here as a
// hit.
bool Decision::Split() {
    AdjustBySideCount(kSideSplit, (q.UpCard - 1) * 30 + lo);
    const int column = lo == 1 ? 0 : 11 - lo;
    tr.TraceStep = kStepSplit;
    tr.TraceColumn = static_cast<std::int16_t>(column);
    int v = Cell(kSplitKind, column);
    tr.TraceIndex = static_cast<std::int16_t>(v);
    // Must come before the numeric comparison, which would take the code 1038 for an ordinary
    // threshold.
    if (v == kCodePDollar && lo == 7) {
        action = q.PairCardNumbers[0] == q.PairCardNumbers[1] ? kActionHit : kActionSplit;
        return true;
    }
    if (tr.TraceUserStep == kStepSplit) tr.TraceUserColumn = static_cast<std::int16_t>(column);
    v = ResolveVariable(v);
    // Rewrites the code in the general reversed form: with VR at 36 it becomes -31464, which
    // splits below 36.
    if (v == kSplitVrReversed) v = ResolveVariable(kCodeVR) - kReversedBias;
    tr.TraceIndex = static_cast<std::int16_t>(v);
    const bool act = IsReversedIndex(v) ? c < v + kReversedBias : c >= v;
    if (act) {
        action = kActionSplit;
        return true;
    }
    if (Partial()) {
        action = kActionHit;
        return true;
    }
    return false;
}

// Run admits hi from 2 to 9, so A,9 reads column 0 and A,2 column 7. The side table counts the ace
// as 1: A,6 against a 5 uses element 4 * 30 + 7 = 127.
bool Decision::SoftDouble() {
    AdjustBySideCount(kSideSoftDouble, (q.UpCard - 1) * 30 + q.Card1 + q.Card2);
    tr.TraceStep = kStepSoftDouble;
    const int column = 9 - hi;
    SetColumn(kStepSoftDouble, column);
    const int v = ResolveVariable(Cell(kSoftDoubleKind, column));
    tr.TraceIndex = static_cast<std::int16_t>(v);
    if (v >= kCodeD3 && v <= kCodeD6) {
        // The code carries its card limit: 1025 - 1023 = 2, so two cards double and three hit,
        // whatever the count.
        action = k <= v - 1023 ? kActionDouble : kActionHit;
        return true;
    }
    if (c >= v) {
        action = kActionDouble;
        return true;
    }
    if (Partial()) {
        action = kActionHit;
        return true;
    }
    return false;
}

// Run treats 0 and -1 alike and goes on to the stand steps, where totals below 11 hit. Question
// kind 2 turns an undecided double into a hit here, but kind 3 does not.
int Decision::HardDouble() {
    AdjustBySideCount(kSideHardDouble, (q.UpCard - 1) * 30 + q.Card1 + q.Card2);
    tr.TraceStep = kStepHardDouble;
    const int column = 11 - q.Total;
    SetColumn(kStepHardDouble, column);
    int v = ResolveVariable(Cell(kHardDoubleKind, column));
    tr.TraceIndex = static_cast<std::int16_t>(v);
    if (v == kCodeE) {
        if (c >= 6) {
            action = kActionDouble;
            return 1;
        }
        if (c < -6) return -1;
        action = (lo == 2 && hi == 6) ? kActionHit : kActionDouble;
        return 1;
    }
    if (v == kCodeR) {
        // Recasting the code as never or always lets the comparison below decide and puts the
        // effective value in the trace.
        v = ((lo == 2 && hi == 9) || (lo == 3 && hi == 8)) ? kNeverAct : kAlwaysAct;
        tr.TraceIndex = static_cast<std::int16_t>(v);
    } else if (v >= kCodeD3 && v <= kCodeD6) {
        action = k <= v - 1023 ? kActionDouble : kActionHit;
        return 1;
    }
    if (c >= v) {
        action = kActionDouble;
        return 1;
    }
    if (q.QuestionKind == 2) {
        action = kActionHit;
        return 1;
    }
    return 0;
}

// Two aces hit before any cell is read, because 9 - hi would give column 8, one past the A,2
// column.
void Decision::SoftStand() {
    AdjustBySideCount(kSideSoftStand, (q.UpCard - 1) * 30 + q.Card1 + q.Card2);
    tr.TraceStep = kStepSoftStand;
    tr.TraceColumn = -1;
    if (hi == 1) {
        action = kActionHit;
        return;
    }
    int v = ResolveVariable(Cell(kSoftStandKind, 9 - hi));
    tr.TraceIndex = static_cast<std::int16_t>(v);
    if (v == kCodeH) {
        v = p.Decks <= 2 ? 0 : 2;
        tr.TraceIndex = static_cast<std::int16_t>(v);
    } else if (v >= kCodeS3 && v <= kCodeS6) {
        action = k <= v - 1019 ? kActionStand : kActionHit;
        return;
    }
    action = c >= v ? kActionStand : kActionHit;
}

// Totals of 17 down to 11 read columns 0 to 6; the rest need no cell. A code either decides at
// once from the cards or becomes a threshold for the final comparison.
void Decision::HardStand() {
    AdjustBySideCount(kSideHardStand, (q.UpCard - 1) * 30 + q.Card1 + q.Card2);
    tr.TraceStep = kStepHardStand;
    tr.TraceColumn = -1;
    if (q.Total > 17) {
        action = kActionStand;
        return;
    }
    if (q.Total < 11) {
        action = kActionHit;
        return;
    }
    int v = ResolveVariable(Cell(kHardStandKind, 17 - q.Total));
    tr.TraceIndex = static_cast<std::int16_t>(v);
    auto standUnless = [&](int maxCards, bool exception) {
        action = (k <= maxCards && !exception) ? kActionStand : kActionHit;
    };
    const bool sixSeven = lo == 6 && hi == 7;
    const bool sixEight = lo == 6 && hi == 8;
    const bool sevenEight = lo == 7 && hi == 8;
    // Shifts card numbers 1..52 to 0..51 so that dividing by 13 gives the suit: 6 and 20 become 5
    // and 19, suits 0 and 1. Adding 52 keeps an unset 0 from going negative.
    const int number0 = (q.PairCardNumbers[0] - 1 + 52) % 52;
    const int number1 = (q.PairCardNumbers[1] - 1 + 52) % 52;
    const bool suited = number0 / 13 == number1 / 13;
    const bool spaded = q.PairCardNumbers[0] >= 1 && q.PairCardNumbers[0] <= 13 &&
                        q.PairCardNumbers[1] >= 1 && q.PairCardNumbers[1] <= 13;
    const bool any678 = k == 2 && (sixSeven || sixEight || sevenEight);
    switch (v) {
        case kCodeC:
            // On a total of 14 a low card of 7 can only mean 7,7, so hi needs no test.
            v = lo == 7 ? 0 : 13;
            break;
        case kCodeD:
            action = k != 2 ? kActionStand : kActionHit;
            return;
        case kCodeF:
            v = lo == 7 ? 1 : 15;
            break;
        case kCodeG:
            v = lo != 7 ? 15 : (p.Decks == 2 ? 6 : (p.Decks > 2 ? 11 : 15));
            break;
        case kCodeI:
            if (lo != 7) {
                action = kActionHit;
                return;
            }
            v = -6;
            break;
        case kCodeL:
            if (lo != 7) {
                action = kActionHit;
                return;
            }
            v = -1;
            break;
        case kCodeN:
            v = lo == 7 ? (p.Decks == 1 ? 0 : 4) : 32222;
            break;
        case kCodeQ:
            // 30000 lies far above ordinary counts, so 10,2 hits while other hands stand.
            v = (lo == 2 && hi == 10) ? 30000 : kAlwaysAct;
            break;
        case kCodeS4Star:
            standUnless(3, k == 2 && (sixSeven || sevenEight));
            return;
        case kCodeS5Star:
            standUnless(4, any678);
            return;
        case kCodeS5Suited:
            standUnless(4, any678 && suited);
            return;
        case kCodeS5Spaded:
            standUnless(4, any678 && spaded);
            return;
        case kCodeS6Spaded:
            standUnless(5, any678 && spaded);
            return;
        default:
            if (v >= kCodeS3 && v <= kCodeS6) {
                standUnless(v - 1019, false);
                return;
            }
            break;
    }
    tr.TraceIndex = static_cast<std::int16_t>(v);
    action = c >= v ? kActionStand : kActionHit;
}

// The order decides which play wins: a 21 stands before any table is read, and 5,5 is tried as a
// split, where allowed, before it is tried as a double.
PlayAction Decision::Run() {
    SwitchDepthMember();
    tr.TraceIndex = -9999;
    tr.TraceStep = q.BustOutAsked ? kStepBustOut : kStepInsurance;
    if (q.QuestionKind == -1) return Insurance();

    lo = q.Card1 < q.Card2 ? q.Card1 : q.Card2;
    hi = q.Card1 < q.Card2 ? q.Card2 : q.Card1;
    soft = q.Total != q.HardTotal;
    if (q.UpCard < 1 || q.UpCard > 10) return kActionHit;  // no such up card: no table row
    row = q.UpCard == 1 ? 9 : q.UpCard - 2;
    tr.TraceRow = static_cast<std::int16_t>(row);
    tr.TraceStep = kStepStart;
    if (q.Total == 21) return kActionStand;

    int lastSurrenderCell = -9999;
    if (q.SurrenderAllowed && Surrender(lastSurrenderCell)) return action;
    // A never or always cell means the count cannot change the answer; 1234 tells the caller so in
    // place of an index.
    if (q.QuestionKind == 2 && q.SurrenderAllowed &&
        (lastSurrenderCell == kNeverAct || lastSurrenderCell == kAlwaysAct)) {
        tr.TraceIndex = 1234;
        return kActionHit;
    }
    // A partial question that allows surrender asks about nothing else, so the other permissions
    // are ignored.
    if (Partial() && q.SurrenderAllowed) return kActionHit;

    if (lo == hi && q.SplitAllowed && lo >= 1 && lo <= 10 && Split()) return action;
    if (soft && lo == 1 && hi > 1 && hi <= 9 && q.SoftDoubleAllowed && SoftDouble()) return action;
    // *E below -6 goes on to the stand steps like an undecided double.
    if (q.Total >= 5 && q.Total <= 11 && lo > 1 && q.HardDoubleAllowed && HardDouble() == 1) return action;
    if (soft && lo == 1 && hi <= 9) {
        SoftStand();
        return action;
    }
    HardStand();
    return action;
}

}  // namespace

// Expects one card in thirteen: 52 cards give 4 and 20 give 2. Thirteen is odd, so an exact half
// never occurs.
std::int16_t ExpectedSideCount(int cardsDealt) {
    return static_cast<std::int16_t>(DivideRoundHalfEven(cardsDealt, 13));
}

PlayAction DecidePlay(const PlayQuestion& question, StrategyState& strategy, CountState& count,
                      const CountInputs& table, const PlayerRecord& player, DecisionTrace& trace) {
    Decision decision(question, strategy, count, table, player, trace);
    const PlayAction action = decision.Run();
    // Has to follow Run, since a side-count adjustment leaves the derived counts shifted although
    // RunningCount is already restored.
    CountCard(0, count, strategy, table, player);
    return action;
}

}  // namespace ovanta
