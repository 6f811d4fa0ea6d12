/*
 * Runs the full-table counting drills: deals a table from a drill shoe, counts the cards as they
 * come on show and asks for a count. The frame drives the run through callbacks set in the
 * constructor; NextDrillRound lays out the slots, deals, then lets AskDrillQuestion place the
 * answer that clicks, keys and typed text are judged against. A two-table variant goes through
 * four phases over two shoes and swaps the running count between them. The count, the shoes and
 * the phase are shared by these steps and reset together in NewDrillShoe.
 */
#include "drills/FullTableDrill.h"

#include <cstdio>

#include "base/Rounding.h"
#include "drills/CountingDrill.h"
#include "engine/CardCounting.h"

namespace ovanta {

namespace {

// The hands of "Two Tables": hand 5 is not used.
constexpr std::array<int, 5> kTwoTableHands = {1, 2, 3, 4, kDealerHand};
// Cards that stay in each shoe of "Two Tables".
constexpr int kFirstShoeFloor = 20;
constexpr int kSecondShoeFloor = 10;

AnswerPad FullPadForInput(const GeneralDrillOptions& g) {
    const auto mode = static_cast<DrillInput>(std::clamp(g.InputMode, 0, 3));
    // The mouse pad is four rows of eight.
    if (mode == DrillInput::Mouse || mode == DrillInput::Numeric) return {4, 8, 0};
    return PadForInput(mode, g.KeyCount);
}

}  // namespace

DrillPolicy FullTablePolicy() {
    DrillPolicy p;
    p.Kind = DrillKind::FullTable;
    p.K = DrillFactor(DrillKind::FullTable);
    p.HelpDuringRun = 245;
    p.HelpAfterRun = 246;
    p.GaugeMaximum = 30;
    p.SubDrillFirst = 1;
    p.SubDrillLast = 11;
    // Every run with an answer is kept; one stopped before any has nothing to rate.
    p.AppendOnlyNearShoeEnd = false;
    p.AppendOnlyScoredRuns = true;
    p.AccuracySuffix = "% ";
    p.ClockIncludesCountdown = false;
    p.RightAnswerPause = 0.4;
    p.RightTypedPause = 0.1;
    p.FirstStepAfter = 1.0;
    p.ShoeEndPauseSteps = 0.4;
    p.NextEndsUsedUpShoe = true;
    p.NextAfterAnswer = true;
    p.FinalStopPause = 2.5;
    return p;
}

FullTableDrill::FullTableDrill(FullTableDrillSetup setup, RandomEngine& random, Waits& waits,
                               DrillWaiter& waiter, DrillFrameView& view)
    : m_setup(std::move(setup)),
      m_random(random),
      m_view(view),
      m_frame(FullTablePolicy(), waits, waiter, view) {
    m_setup.Table.TableSuspended = true;
    m_halfPointTags = HasHalfPointTags(m_setup.Strategy.CountTags);
    m_pad = FullPadForInput(m_setup.General);
    DrillPolicy& p = const_cast<DrillPolicy&>(m_frame.Policy());
    // These callbacks capture this, so the drill has to stay at the same address for as long as
    // the frame can call them.
    p.NewShoe = [this] { NewDrillShoe(); };
    p.NextRound = [this] { NextDrillRound(); };
    p.CardsLeft = [this] { return m_shoe.CardsLeft(); };
    p.NextGroupSize = [] { return kNoQuestion; };
    p.SecondQuestion = [this] { return SecondQuestion(); };
    p.QuestionClosed = [this](bool typed) { m_view.QuestionHidden(typed); };
    // Takes the cards off the picture but leaves m_slots and the count alone, so the question
    // still refers to the hidden table.
    p.FlashOver = [this] {
        OnShow.clear();
        m_view.RoundDealt();
    };
    NewDrillShoe();
    SetPicture(m_width, m_height);
}

// Ignored during a run. The shoe is rebuilt because the deck count may have changed; the slots
// follow at the next round.
void FullTableDrill::SetOptions(const FullDrillOptions& options) {
    if (m_frame.Running) return;
    m_setup.Options = options;
    NewDrillShoe();
}

// Leaves the shoe and the current count as they are: new start counts take effect at the next
// NewDrillShoe, new tags from the next card.
void FullTableDrill::SetStrategy(const StrategyState& strategy) {
    if (m_frame.Running) return;
    m_setup.Strategy = strategy;
    m_halfPointTags = HasHalfPointTags(m_setup.Strategy.CountTags);
}

void FullTableDrill::SetPicture(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_size = ChooseFullTableSizeClass(m_width, m_height);
    LayOut();
}

// Both layouts write the same m_positions, and scattered slots 10 to 20 are also hand slots, so
// the layout has to match the mode of the next deal. Each scattered layout draws new random
// places.
void FullTableDrill::LayOut() {
    // "Two Tables" deals into the table's slots whatever the "Hands" option says.
    if (Hands() == FullHands::Scattered && Kind() != kFullTwoTables)
        ScatterOverlaps =
            LayOutScattered(m_positions, std::clamp(m_setup.Options.ScatterCount, 5, 20), m_width, m_height,
                            m_size.CardHeight, [this] { return m_random.Rnd(); });
    else
        LayOutTableSlots(m_positions, m_width, m_height, m_size);
}

void FullTableDrill::StartOrStop() {
    const FullDrillOptions& o = m_setup.Options;
    DrillRunSettings s;
    s.TimerMode = static_cast<DrillTimerMode>(std::clamp(o.TimerMode, 0, 2));
    s.TestSpeed = std::clamp(o.TestSpeed, 5, 400);
    // Speeds are tenths of a second: TestSpeed 60 gives steps of 6.0 seconds, FlashSpeed 50 a
    // flash of 5.0.
    s.StepSeconds = s.TestSpeed / 10.0;
    s.FlashSeconds = std::clamp(o.FlashSpeed, 1, 400) / 10.0;
    s.Countdown = m_setup.General.Countdown;
    s.RatingBalance = m_setup.General.RatingBalance;
    s.SubDrill = o.Drill;
    s.Decks = std::clamp(o.Decks, 1, 8);
    m_pad.Offset = 0;
    m_frame.StartDrill(s);
}

// Both shoes get the same number of decks and both tables the same starting running count.
// Clearing m_secondCountAsked lets the next question be a pair again, and phase 0 makes the next
// two-table round deal afresh.
void FullTableDrill::NewDrillShoe() {
    const int decks = std::clamp(m_setup.Options.Decks, 1, 8);
    m_count = DrillShoeStartCount(m_setup.Strategy.StartCounts, m_setup.Table.OverUnder, decks);
    m_shoe.Build(decks, m_setup.SevenAndHalf);
    m_second.Build(decks, m_setup.SevenAndHalf);
    // Despite its name, this field is given the number of cards still in the shoe, here and after
    // later deals.
    m_setup.Table.CardsDealt = static_cast<std::int16_t>(m_shoe.CardsLeft());
    m_secondTableCount = m_count.RunningCount;
    m_firstTableCount = m_shownTableCount = m_count.RunningCount;
    m_slots = {};
    m_secondSlots = {};
    m_secondCountAsked = 0;
    m_phase = 0;
    m_usedUp = false;
    OnShow.clear();
    Background = FullBackground::Green;
}

// Due right after the card that leaves 1 or 2 in the shoe, as DealUntil says; DealUntil 0 has no
// such stop. It needs the automatic timer, and is not due again once ShoeDone is set.
bool FullTableDrill::FinalStopDue() const {
    if (m_frame.Settings().TimerMode != DrillTimerMode::Automatic || m_frame.ShoeDone) return false;
    const int until = m_setup.Options.DealUntil;
    return (until == 1 && m_shoe.CardsLeft() == 1) || (until == 2 && m_shoe.CardsLeft() == 2);
}

void FullTableDrill::NextDrillRound() {
    if (m_frame.Paused || !m_frame.Running || m_frame.DrillClosing || m_usedUp) return;
    LayOut();
    OnShow.clear();
    Background = FullBackground::Green;
    if (Kind() == kFullTwoTables) {
        TwoTableCycle();
        return;
    }
    for (FullSlot& s : m_slots) {
        s.Code = 0;
        s.Value = 0;
    }
    if (!DealTableCards()) return;
    m_view.RoundDealt();
    const bool aceDrill = Kind() == kFullAcesLeft || Kind() == kFullAcesDealt;
    // With 4 decks the sixteenth counted ace ends the run, since no ace is left to ask about.
    if (aceDrill && m_count.AceCount >= 4 * m_shoe.Decks()) {
        m_frame.EndByItself();
        return;
    }
    // The rest of the shoe after the final stop asks nothing.
    if (m_frame.ShoeDone) return;
    AskDrillQuestion();
}

bool FullTableDrill::DealTableCards() {
    if (Hands() == FullHands::Scattered) {
        const int count = std::clamp(m_setup.Options.ScatterCount, 5, 20);
        for (int m = 1; m <= count; ++m) {
            const bool sideways = m_random.Rnd() > 0.5;
            // A sideways card overhangs its upright box by half the difference of the card's sides:
            // at the picture's left edge it moves in by that much, so it is not cut.
            if (sideways) {
                DrillPoint& at = m_positions[static_cast<std::size_t>(m)];
                // Cards of 67 by 92 give a smallest X of (92 - 67 + 1) / 2 = 13; the + 1 rounds
                // the half up.
                at.X = std::max(at.X, (m_size.CardHeight - m_size.CardWidth + 1) / 2);
            }
            if (!DealCard(m, sideways)) return false;
        }
        return true;
    }
    const bool full = Hands() == FullHands::Full;
    // With fewer than three cards left the deal starts at hand 3, so hands 0 to 2 stay empty.
    const int firstHand = m_shoe.CardsLeft() < 3 ? 3 : 0;
    for (int hand = firstHand; hand < kFullHandCount; ++hand) {
        const int first = FirstSlotOfHand(hand);
        const int last = full ? first + 3 : (hand == kDealerHand ? first : first + 1);
        FullHandTotals totals;
        for (int slot = first; slot <= last; ++slot) {
            if (!DealCard(slot, SidewaysHandSlot(slot))) return false;
            totals.Add(m_slots[static_cast<std::size_t>(slot)].Value);
            // Soft 17 to 21 or hard 15 ends the hand, the dealer's too. Ace and 6 stop at soft 17;
            // two aces make soft 22 but hard 2, so the hand goes on.
            if (totals.Stops()) break;
        }
    }
    return true;
}

// Takes, shows and counts one card. False tells the caller to leave the round: the shoe was empty
// or the final stop came, and the view and frame already know. The final stop is tested after
// counting, so its last card is on show and in the count.
bool FullTableDrill::DealCard(int slot, bool sideways) {
    if (m_shoe.Empty()) {
        m_usedUp = true;
        m_view.RoundDealt();
        m_frame.ShoeUsedUp();
        return false;
    }
    const auto bias = static_cast<DrillBias>(std::clamp(m_setup.Options.Bias, 0, 2));
    const DrillCard card = m_shoe.Take(m_random, bias, m_setup.Strategy.CountTags);
    m_slots[static_cast<std::size_t>(slot)] = {card.Code, card.Value, true};
    OnShow.push_back({slot, card.Code, sideways});
    m_setup.Table.CardsDealt = static_cast<std::int16_t>(m_shoe.CardsLeft());
    CountCard(card.Code, m_count, m_setup.Strategy, m_setup.Table, m_setup.Player);
    if (FinalStopDue()) {
        m_view.RoundDealt();
        m_frame.FinalStop();
        return false;
    }
    return true;
}

// Deals without showing or counting; Seen stays false until ShowTable gets to the card. The dealer
// stops at hard 17, players at 15. Reaching the floor ends the run, even in the middle of a hand.
bool FullTableDrill::DealHiddenTable(DrillShoe& shoe, std::array<FullSlot, kFullSlotCount>& slots,
                                     int floor) {
    const auto bias = static_cast<DrillBias>(std::clamp(m_setup.Options.Bias, 0, 2));
    for (int hand : kTwoTableHands) {
        FullHandTotals totals;
        for (int c = 0; c < 4; ++c) {
            // With a floor of 20, 22 cards left still allow one more card, which leaves 21; the
            // next attempt ends the run.
            if (shoe.CardsLeft() - 1 <= floor) {
                m_view.RoundDealt();
                m_frame.EndByItself();
                return false;
            }
            const DrillCard card = shoe.Take(m_random, bias, m_setup.Strategy.CountTags);
            slots[static_cast<std::size_t>(FirstSlotOfHand(hand) + c)] = {card.Code, card.Value, false};
            totals.Add(card.Value);
            if (totals.Stops(hand == kDealerHand ? 17 : 15)) break;
        }
    }
    return true;
}

// Puts the cards due in this phase on show. Seen keeps a card from being counted twice, as the
// completing phase shows the earlier cards again.
void FullTableDrill::ShowTable(std::array<FullSlot, kFullSlotCount>& slots, int shownHands, bool complete) {
    for (int hand : kTwoTableHands)
        for (int c = 0; c < 4; ++c) {
            const int slot = FirstSlotOfHand(hand) + c;
            FullSlot& s = slots[static_cast<std::size_t>(slot)];
            if (s.Value == 0) continue;
            if (!TwoTableCardShown(hand, c, shownHands, complete)) continue;
            OnShow.push_back({slot, s.Code, false});
            if (s.Seen) continue;
            CountCard(s.Code, m_count, m_setup.Strategy, m_setup.Table, m_setup.Player);
            s.Seen = true;
        }
}

// Each call is one phase with its own question. Phase 0 deals both tables and shows part of the
// first, phase 1 part of the second; phases 2 and 3 show them complete in the same order.
void FullTableDrill::TwoTableCycle() {
    // Gives 0, 1 or 2, with 1 about twice as likely as either end, so hands 3 and 4 hold back
    // their third and fourth cards until the completing phases.
    const int k = static_cast<int>(RoundHalfEven(2.0 * m_random.Rnd()));
    const bool second = m_phase == 1 || m_phase == 3;
    if (m_phase == 0) {
        m_slots = {};
        m_secondSlots = {};
        if (!DealHiddenTable(m_shoe, m_slots, kFirstShoeFloor)) return;
        if (!DealHiddenTable(m_second, m_secondSlots, kSecondShoeFloor)) return;
        m_setup.Table.CardsDealt = static_cast<std::int16_t>(m_shoe.CardsLeft());
    }
    const bool complete = m_phase >= 2;
    if (second) {
        // The second table has its own running count; the first one's is parked meanwhile.
        m_firstTableCount = m_count.RunningCount;
        // Just RunningCount is swapped; the other counts in m_count run on over both tables.
        m_count.RunningCount = static_cast<float>(m_secondTableCount);
        Background = FullBackground::Blue;
        ShowTable(m_secondSlots, k, complete);
        // Has to be read before the first table's count is put back, because the question is about
        // the table on show.
        m_shownTableCount = m_count.RunningCount;
        m_secondTableCount = m_count.RunningCount;
        m_count.RunningCount = static_cast<float>(m_firstTableCount);
    } else {
        Background = FullBackground::Green;
        ShowTable(m_slots, k, complete);
        m_shownTableCount = m_count.RunningCount;
    }
    m_phase = (m_phase + 1) % 4;
    m_view.RoundDealt();
    AskDrillQuestion();
}

DrillCountInputs FullTableDrill::ShoeInputs() const {
    DrillCountInputs in;
    in.Decks = m_shoe.Decks();
    in.CardsLeft = m_shoe.CardsLeft();
    in.Conversion = m_setup.Strategy.CountConversion;
    in.AceTag = m_setup.Strategy.CountTags[1];
    in.TenTag = m_setup.Strategy.CountTags[10];
    in.WholeDecks = true;
    return in;
}

DrillPeekInputs FullTableDrill::PeekInputs() const {
    DrillPeekInputs in;
    in.Decks = m_shoe.Decks();
    in.CardsLeft = m_shoe.CardsLeft();
    in.ShoeUsedUp = m_usedUp;
    in.Strategy = &m_setup.Strategy;
    in.Table = &m_setup.Table;
    in.Player = &m_setup.Player;
    in.SideCards = m_setup.Options.SideCards;
    in.OtherSideLine = false;
    return in;
}

bool FullTableDrill::HalfPointPad() const {
    const bool twoCountsFirst = m_setup.Options.TwoCounts && m_secondCountAsked == 0;
    return m_halfPointTags && (Kind() == kFullRunningCount || Kind() == kFullTwoTables || twoCountsFirst);
}

void FullTableDrill::AskDrillQuestion() {
    UpdateDrillCounts(m_count, ShoeInputs());
    const FullDrillOptions& o = m_setup.Options;
    const bool twoCountsFirst = o.TwoCounts && m_secondCountAsked == 0;
    DrillQuestionValue value;
    if (Kind() == kFullTwoTables || twoCountsFirst) {
        // A running count: the shown table's in "Two Tables", exact on a half-point pad.
        const double rc = Kind() == kFullTwoTables ? m_shownTableCount : m_count.RunningCount;
        // A count of 3.5 becomes 7 pad units with 3.5 as the exact answer; without the half-point
        // pad it is rounded to 4 and has no exact value.
        if (HalfPointPad())
            value = {2.0 * rc, static_cast<float>(rc)};
        else
            value = {static_cast<double>(RoundHalfEven(rc)), std::nullopt};
    } else {
        DrillQuestionInputs q;
        q.Kind = static_cast<CountDrill>(std::clamp(Kind(), 1, 10));
        q.HalfPointTags = HalfPointPad();
        for (int rank : {1, 2, 7, 8, 9})
            q.SideRanks[static_cast<std::size_t>(rank)] = o.SideCards[static_cast<std::size_t>(rank)];
        q.OverUnderAnswer = DrillOverUnderAnswer(m_count, PeekInputs());
        value = ExpectedDrillAnswer(m_count, ShoeInputs(), q);
    }
    m_answer = PlaceAnswer(m_pad, value.PadUnits, std::clamp(o.Accuracy, 0, 2), false, value.Exact);
    // m_answer has to be in place before the question opens, because answers are judged against
    // it.
    m_frame.QuestionPut();
    m_view.QuestionShown();
}

bool FullTableDrill::SecondQuestion() {
    // Only the first question after a new shoe is a pair.
    if (!m_setup.Options.TwoCounts || m_secondCountAsked != 0) return false;
    // Set before asking, so that outside the two-table drill AskDrillQuestion now passes over the
    // running count and puts the chosen drill's own question.
    m_secondCountAsked = 1;
    AskDrillQuestion();
    return true;
}

void FullTableDrill::TypedAnswer(std::string_view text) {
    AnswerTyped(m_frame, m_answer, m_setup.Options.Accuracy, text);
}

void FullTableDrill::PadClick(int x, int y) {
    AnswerPadClick(m_frame, m_pad, m_answer, x, y, LastClickedCell);
}

// Turns the key into its point on the pad and handles it as a click there. False means that no
// question is open or the key has no point.
bool FullTableDrill::KeyPressed(char key) {
    if (!m_frame.QuestionOpen) return false;
    const std::optional<PadPoint> at =
        AnswerKeyPoint(key, m_setup.General.InputMode, m_setup.CustomKeys, m_setup.General.KeyCount);
    if (!at) return false;
    PadClick(at->X, at->Y);
    return true;
}

std::vector<std::string> FullTableDrill::PeekLines() {
    return DrillPeekLines(m_count, PeekInputs());
}

std::string FullTableDrill::ShownAnswer() const {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(m_answer.Expected));
    return text;
}

}  // namespace ovanta
