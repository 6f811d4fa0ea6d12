/*
 * Drives the card counting drills over a DrillFrame, which times the run and calls back for shoes,
 * rounds and questions. A round either deals a group of cards, updating the count card by card, or
 * asks for the value the count has reached. Typed text, pad clicks and keys are judged against the
 * one stored answer, and the verdict goes back to the frame. The shoe, the count and the table
 * inputs describe the same deal, so they are reset together and advanced together.
 */
#include "drills/CountingDrill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Format.h"
#include "base/Rounding.h"
#include "engine/CardCounting.h"

namespace ovanta {

namespace {

DrillPolicy CountingPolicy() {
    DrillPolicy p;
    p.Kind = DrillKind::Counting;
    p.K = 100;
    p.ReportType = 4;
    p.HelpDuringRun = 204;
    p.HelpAfterRun = 13;
    p.GaugeMaximum = 60;
    p.SubDrillFirst = 0;
    p.SubDrillLast = 18;
    // A run to the end of the shoe is kept even without a question (Quick Count): it rates 0.
    p.AppendOnlyNearShoeEnd = true;
    p.AccuracySuffix = "%";
    p.ClockIncludesCountdown = true;
    p.RightAnswerPause = 0.1;
    return p;
}

}  // namespace

bool HasHalfPointTags(const std::array<std::int16_t, 11>& tags) {
    for (int v = 0; v <= 9; ++v) {
        const int t = tags[static_cast<std::size_t>(v)];
        if (t == -5 || t == 5 || t == 15) return true;
    }
    return false;
}

std::string AnswerPadLabel(const AnswerPad& pad, int row, int column, bool halfPoints) {
    // Pad values run from the bottom row up, so the row is flipped: on 5 rows of 4 columns, row 0
    // column 1 asks for index 17 and row 4 column 1 for index 1.
    const int v = pad.ValueAt((pad.Rows - 1 - row) * pad.Columns + column);
    if (!halfPoints || v % 2 == 0) return std::to_string(halfPoints ? v / 2 : v);
    const std::string half = "\xC2\xBD";  // one half, in UTF-8
    // Dividing -1 by 2 gives 0 and would lose the sign, so this value has its own label.
    if (v == -1) return "-" + half;
    return std::to_string(v / 2) + half;  // division truncates: -3 gives "-1" and the half
}

CountingDrill::CountingDrill(CountingDrillSetup setup, RandomEngine& random, Waits& waits,
                             DrillWaiter& waiter, DrillFrameView& view)
    : m_setup(std::move(setup)),
      m_random(random),
      m_view(view),
      m_frame(CountingPolicy(), waits, waiter, view) {
    m_setup.Table.TableSuspended = true;
    m_halfPointTags = HasHalfPointTags(m_setup.Strategy.CountTags);
    // The pad is chosen here and not again by SetOptions, so the input mode and key count hold for
    // the drill's lifetime.
    m_pad = PadForInput(static_cast<DrillInput>(std::clamp(m_setup.General.InputMode, 0, 3)),
                        m_setup.General.KeyCount);
    DrillPolicy& p = const_cast<DrillPolicy&>(m_frame.Policy());
    // The callbacks capture this, so the drill must stay at its address for as long as the frame
    // may call them. They have to be in place before StartDrill.
    p.NewShoe = [this] { NewDrillShoe(); };
    p.NextRound = [this] { NextDrillRound(); };
    p.CardsLeft = [this] { return m_shoe.CardsLeft(); };
    p.NextGroupSize = [this] { return NextGroupSize(); };
    p.SecondQuestion = [this] { return SecondQuestion(); };
    p.QuestionClosed = [this](bool typed) { QuestionClosed(typed); };
    // Done last so that the shoe and count can be read before the first run starts.
    NewDrillShoe();
}

void CountingDrill::SetOptions(const CountDrillOptions& options) {
    if (m_frame.Running) return;
    m_setup.Options = options;
    // The deck count may have changed, so the shoe and its starting count are rebuilt at once.
    NewDrillShoe();
}

void CountingDrill::SetStrategy(const StrategyState& strategy) {
    if (m_frame.Running) return;
    // The start counts are read in NewDrillShoe, so those of the new strategy reach m_count with
    // the next shoe.
    m_setup.Strategy = strategy;
    m_halfPointTags = HasHalfPointTags(m_setup.Strategy.CountTags);
}

void CountingDrill::StartOrStop() {
    const CountDrillOptions& o = m_setup.Options;
    DrillRunSettings s;
    s.TimerMode = static_cast<DrillTimerMode>(std::clamp(o.TimerMode, 0, 2));
    s.StepSeconds = DealIntervalSeconds(o.DealSpeed);
    s.TestSpeed = std::clamp(o.TestSpeed, 5, 400);
    s.Countdown = m_setup.General.Countdown;
    s.RatingBalance = m_setup.General.RatingBalance;
    s.SubDrill = std::clamp(o.Drill, 0, kCountDrillCount - 1);
    s.Decks = std::clamp(o.Decks, 1, 8);
    // Whatever the last run left in the pad offset and group is cleared before StartDrill, which
    // may call back into the drill.
    m_pad.Offset = 0;
    GroupSize = 0;
    m_frame.StartDrill(s);
}

void CountingDrill::NewDrillShoe() {
    const int decks = std::clamp(m_setup.Options.Decks, 1, 8);
    m_count = DrillShoeStartCount(m_setup.Strategy.StartCounts, m_setup.Table.OverUnder, decks);
    m_shoe.Build(decks, m_setup.SevenAndHalf);
    m_setup.Table.DecksInPlay = static_cast<std::int16_t>(decks);
    // Set from the shoe here and again after each Take, so CountCard works with a figure that
    // already reflects the card just removed.
    m_setup.Table.CardsDealt = static_cast<std::int16_t>(m_shoe.CardsLeft());
}

int CountingDrill::NextGroupSize() {
    return ChooseGroupSize(Kind() == CountDrill::QuickCount, m_setup.Options.Resolution, m_random);
}

DrillCountInputs CountingDrill::ShoeInputs() const {
    DrillCountInputs in;
    in.Decks = m_shoe.Decks();
    in.CardsLeft = m_shoe.CardsLeft();
    in.Conversion = m_setup.Strategy.CountConversion;
    in.AceTag = m_setup.Strategy.CountTags[1];
    in.TenTag = m_setup.Strategy.CountTags[10];
    return in;
}

bool CountingDrill::FinalStopDue() const {
    // Applies to the automatic timer alone, and no longer once the frame has marked the shoe done.
    if (m_frame.Settings().TimerMode != DrillTimerMode::Automatic || m_frame.ShoeDone) return false;
    const int until = m_setup.Options.DealUntil;
    return (until == 1 && m_shoe.CardsLeft() == 1) || (until == 2 && m_shoe.CardsLeft() == 2);
}

void CountingDrill::NextDrillRound() {
    if (m_frame.Paused || !m_frame.Running || m_frame.DrillClosing) return;
    const CountDrillOptions& o = m_setup.Options;
    // A due question takes the place of a deal in this call. Clearing m_secondCountAsked makes it
    // the first of a possible pair; once QuestionsEnded holds, dealing goes on without questions.
    if (m_frame.CardsToQuestion <= 0 && !QuestionsEnded(Kind(), m_count, m_shoe.Decks())) {
        m_secondCountAsked = 0;
        AskDrillQuestion();
        return;
    }
    Group = {};
    switch (o.Orientation) {
        case 1:
            Sideways = true;
            break;
        case 2:
            Sideways = m_random.Rnd() * 2 >= 1.0;
            break;
        default:
            Sideways = false;
    }
    static constexpr int kSizes[] = {1, 2, 3};
    switch (o.CardsMode) {
        case 3:
            // The cast truncates, so a draw of 0.7 gives 1 + 1 = 2 here and 1 + 2 = 3 in the case
            // below.
            GroupSize = 1 + static_cast<int>(m_random.Rnd() * 2);
            break;
        case 4:
            GroupSize = 1 + static_cast<int>(m_random.Rnd() * 3);
            break;
        default:
            GroupSize = kSizes[std::clamp(o.CardsMode, 0, 2)];
    }
    // Cutting the group to one leaves the last card in the shoe, and CardsToQuestion is then
    // charged for a single card.
    if (o.DealUntil == 1 && m_shoe.CardsLeft() == 2) GroupSize = 1;
    // The whole group is charged in advance and may take the balance below zero: 1 less 3 leaves
    // -2. A group is thus not split by a question, which waits for the next round.
    m_frame.CardsToQuestion -= GroupSize;
    PlacementChoice = o.Placement == 3 ? static_cast<int>(m_random.Rnd() * 3) : std::clamp(o.Placement, 0, 2);
    const auto bias = static_cast<DrillBias>(std::clamp(o.Bias, 0, 2));
    for (int i = 0; i < GroupSize; ++i) {
        if (m_shoe.Empty()) {
            // Slot i was not filled, so the size drops to the cards really taken. The view is told
            // before the frame, so it can show this short group before the shoe is closed.
            GroupSize = i;
            m_view.RoundDealt();
            m_frame.ShoeUsedUp();
            return;
        }
        Group[static_cast<std::size_t>(i)] = m_shoe.Take(m_random, bias, m_setup.Strategy.CountTags);
        m_setup.Table.CardsDealt = static_cast<std::int16_t>(m_shoe.CardsLeft());
        CountCard(Group[static_cast<std::size_t>(i)].Code, m_count, m_setup.Strategy, m_setup.Table,
                  m_setup.Player);
        // Checked after each card, since a group of three could otherwise run past the stopping
        // point.
        if (FinalStopDue()) {
            GroupSize = i + 1;
            m_view.RoundDealt();
            m_frame.FinalStop();
            return;
        }
        UpdateDrillCounts(m_count, ShoeInputs());
    }
    m_view.RoundDealt();
    if (FinalStopDue()) m_frame.FinalStop();
}

bool CountingDrill::HalfPointPad() const {
    const bool twoCountsFirst = m_setup.Options.TwoCounts && m_secondCountAsked == 0;
    // In a two-count pair the first question uses whole cells; half cells apply once
    // m_secondCountAsked is set, or when one count is asked.
    return m_halfPointTags && Kind() == CountDrill::RunningCount && !twoCountsFirst;
}

void CountingDrill::AskDrillQuestion() {
    // Refreshed again here because a deal that ends in FinalStop returns before its own update.
    UpdateDrillCounts(m_count, ShoeInputs());
    const CountDrillOptions& o = m_setup.Options;
    DrillQuestionInputs q;
    q.Kind = Kind();
    q.HalfPointTags = HalfPointPad();
    q.TwoCountsFirst = o.TwoCounts && m_secondCountAsked == 0;
    for (int rank : {1, 2, 7, 8, 9})
        q.SideRanks[static_cast<std::size_t>(rank)] = o.SideCards[static_cast<std::size_t>(rank)];
    const int decks = m_shoe.Decks();
    // With 6 decks and 250 cards left this is 312 - 250 = 62.
    const int dealt = decks * 52 - m_shoe.CardsLeft();
    // The estimate is given a copy of the count, which keeps m_count out of its reach.
    CountState scratch = m_count;
    q.RemainingDecks = GetRemainingDecks(decks, dealt, scratch, m_setup.Table, m_setup.Player,
                                         m_setup.Strategy.CountConversion);
    q.OverUnderAnswer = DrillOverUnderAnswer(m_count, PeekInputs());
    const DrillQuestionValue value = ExpectedDrillAnswer(m_count, ShoeInputs(), q);
    const bool wideScroll = m_setup.General.InputMode > 0;
    m_answer = PlaceAnswer(m_pad, value.PadUnits, std::clamp(o.Accuracy, 0, 2), wideScroll, value.Exact);
    // The mark of an earlier miss is cleared, and the new answer is already stored, before the
    // frame and view hear of the question.
    LastClickedCell = -1;
    m_frame.QuestionPut();
    m_view.QuestionShown();
}

bool CountingDrill::SecondQuestion() {
    if (!m_setup.Options.TwoCounts || m_secondCountAsked != 0) return false;
    // Set before asking, because both HalfPointPad and TwoCountsFirst read it to tell the second
    // question from the first. It also makes a further call return false, which ends the pair.
    m_secondCountAsked = 1;
    AskDrillQuestion();
    return true;
}

void CountingDrill::QuestionClosed(bool typed) {
    m_view.QuestionHidden(typed);
}

void AnswerTyped(DrillFrame& frame, const PlacedAnswer& answer, int accuracy, std::string_view text) {
    // Text entered with no question open is ignored and does not count as a miss.
    if (!frame.QuestionOpen) return;
    const AnswerVerdict v = JudgeTypedAnswer(text, answer.Expected, std::clamp(accuracy, 0, 2));
    if (v == AnswerVerdict::Right) {
        frame.AcceptRightAnswer(true);
        return;
    }
    frame.MissedAnswer(v, false);
}

void AnswerPadClick(DrillFrame& frame, const AnswerPad& pad, const PlacedAnswer& answer, int x, int y,
                    int& lastClickedCell) {
    if (!frame.QuestionOpen) return;
    if (x < 0 || y < 0 || x >= pad.Columns * kPadCellWidth || y >= pad.Rows * kPadCellHeight) return;
    // Clicks outside the pad or on a corner pixel are dropped without a verdict.
    if (PadCornerPixel(x, y)) return;
    const AnswerVerdict v = JudgePadClick(answer, x, y);
    if (v == AnswerVerdict::Right) {
        frame.AcceptRightAnswer(false);
        return;
    }
    // Cells are numbered from the top left: on a pad of 4 columns, the second cell of the third
    // row is 2 * 4 + 1 = 9. It is stored before MissedAnswer so that feedback raised there can
    // read it.
    lastClickedCell = (y / kPadCellHeight) * pad.Columns + x / kPadCellWidth;
    frame.MissedAnswer(v, false);
}

std::optional<PadPoint> AnswerKeyPoint(char key, int inputMode, std::string_view customKeys, int keyCount) {
    if (inputMode == static_cast<int>(DrillInput::NumPad)) return NumPadKeyPoint(key);
    if (inputMode == static_cast<int>(DrillInput::CustomKeys))
        return CustomKeyPoint(key, customKeys, keyCount);
    return std::nullopt;
}

void CountingDrill::TypedAnswer(std::string_view text) {
    AnswerTyped(m_frame, m_answer, m_setup.Options.Accuracy, text);
}

void CountingDrill::PadClick(int x, int y) {
    AnswerPadClick(m_frame, m_pad, m_answer, x, y, LastClickedCell);
}

bool CountingDrill::KeyPressed(char key) {
    if (!m_frame.QuestionOpen) return false;
    const std::optional<PadPoint> at =
        AnswerKeyPoint(key, m_setup.General.InputMode, m_setup.CustomKeys, m_setup.General.KeyCount);
    if (!at) return false;
    // The key is turned into a point on the pad and judged as a click, so a wrong key also marks
    // its cell. A key with no point returns false above, leaving it to the caller.
    PadClick(at->X, at->Y);
    return true;
}

DrillPeekInputs CountingDrill::PeekInputs() const {
    DrillPeekInputs in;
    in.Decks = m_shoe.Decks();
    in.CardsLeft = m_shoe.CardsLeft();
    // The result points into m_setup, so it must not be kept longer than the drill.
    in.Strategy = &m_setup.Strategy;
    in.Table = &m_setup.Table;
    in.Player = &m_setup.Player;
    in.SideCards = m_setup.Options.SideCards;
    return in;
}

std::array<std::string, 9> CountingDrill::PeekLines() {
    const std::vector<std::string> made = DrillPeekLines(m_count, PeekInputs());
    std::array<std::string, 9> lines;
    // DrillPeekLines must return no more than nine lines, or the copy would run past the array;
    // with fewer, the remaining entries stay empty.
    std::copy(made.begin(), made.end(), lines.begin());
    return lines;
}

std::string CountingDrill::ShownAnswer() const {
    char text[32];
    // The %g format drops trailing zeros, so 3 shows as "3" and 2.5 as "2.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(m_answer.Expected));
    return text;
}

}  // namespace ovanta
