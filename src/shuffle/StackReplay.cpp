/*
 * Replays a shuffle record as moving card stacks, tracking how many cards each pile holds.
 * ReplaySteps drives it: for each step it lets events run, moves the list selection, and
 * PerformStep picks the method that changes the stacks and animates the change through the view.
 * Expand breaks a compound step into grabs, moves, riffles and tops written to the record's
 * scratch step. Every Redraw sorts the shared slot table, so the methods copy a slot's values
 * before it and look the pile up by number afterwards. Quiet suppresses the drawing, yet the
 * stacks still end up the same.
 */
#include "shuffle/StackReplay.h"

#include <algorithm>
#include <cstdlib>

#include "base/Rounding.h"

namespace ovanta {

namespace {
using R = ShuffleRecord;

// Expand lets the two halves wait at 210, riffles each packet at 60 and gathers the result at 360.
constexpr int kHalvesY = 210;
constexpr int kPacketY = 60;
constexpr int kRestackY = 360;
// The strip's result starts empty at this height and grows upward from it.
constexpr int kStripY = 310;
constexpr int kSideWidth = 223;

int Field(const R::Steps& a, int k) {
    return R::At(a, k);
}
}  // namespace

// With the default width of 752 the right column is 752 - 203 - 12 = 537; any index other than 0
// and 1 gives that column.
int StackGeometry::Column(int c) const {
    switch (c) {
        case 0:
            return 12;
        case 1:
            return RoundToInt((InnerWidth - kStackWidth) / 2.0);
        default:
            return RoundToInt(static_cast<double>(InnerWidth) - kStackWidth - 12);
    }
}

StackReplay::StackReplay(StackEditorState& state, ShuffleRecord& shuffle, StackView& view,
                         StackGeometry geometry)
    : m_state(state), m_shuffle(shuffle), m_view(view), m_geometry(geometry) {}

// Entries are indexed by step number. The fill clears what an earlier run left, a shorter span
// leaves zeros behind it, and entries past the array's end are dropped.
void StackReplay::SetTableRun(std::span<const std::int16_t> stepAmounts) {
    m_table = true;
    m_amounts.fill(0);
    std::copy_n(stepAmounts.begin(), std::min(stepAmounts.size(), m_amounts.size()), m_amounts.begin());
}

// The sort runs even when quiet, so slot indices go stale after this call in either mode.
void StackReplay::Redraw(bool backOnly) {
    m_state.SourceSlot = m_state.Stacks.SortForDrawing(m_state.SourceSlot);
    if (!m_state.Quiet) m_view.Redraw(m_state.Stacks, backOnly);
}

// A stack of n cards is given n + 82 rows and a gap of 40 below it. With a height of 508, 312
// played cards get Top 508 - 394 - 40 = 74; the unplayed pile also stays clear of the button
// panel. Piles 1 and 2 are used here, which is why the callers set NextPileNumber to 3.
void StackReplay::StartPicture(int played, int unplayed) {
    StackTable& t = m_state.Stacks;
    t.Clear();
    const int h = m_geometry.InnerHeight;
    t[0] = {.Left = m_geometry.Column(1), .Top = h - (played + 82) - 40, .Cards = played, .Pile = 1};
    t[1] = {.Left = m_geometry.Column(2),
            .Top = h - (unplayed + 82) - m_geometry.ButtonPanelHeight - 4 - 40,
            .Cards = unplayed,
            .Pile = 2};
}

void StackReplay::ReplaySteps(int fromStep, int toStep) {
    StackEditorState& st = m_state;
    if (!st.Quiet) m_view.HideLabel();
    // A stop asked for before this call is dropped; only one raised during the loop counts.
    st.StopRequested = false;
    int last = toStep;
    // With KeepGrab set on step 4, a replay to 4 also shows step 5, unless step 4 is the last one.
    if (toStep >= 1 && toStep <= R::kSlots && R::At(m_shuffle.KeepGrab, toStep) != 0) last = toStep + 1;
    last = std::min(last, st.StepCount);
    // Starting from zero resets the numbering and stacks; any later start builds on the stacks as
    // they stand.
    if (fromStep <= 0) {
        fromStep = 0;
        st.NextPileNumber = 3;
        st.EditorBusy = false;
        st.CurrentStep = 1;
        // Decks and penetration of the Start step, brought into range so any record draws.
        const int decks = std::clamp(Field(m_shuffle.Amount, 1), 1, 8);
        const int percent = std::clamp(Field(m_shuffle.Amount2, 1), 0, 100);
        const double played = decks * 52.0 * percent / 100.0;
        StartPicture(RoundToInt(played), RoundToInt(decks * 52.0 - played));
        // The face's formula keeps the played pile's height unrounded.
        m_state.Stacks[0].Top = RoundToInt(m_geometry.InnerHeight - (played + 82) - 40);
        Redraw();
    }
    for (int i = fromStep + 1; i <= last; ++i) {
        // The flag is up only while events run, so a handler can tell that it was called from
        // inside a replay.
        st.ReplayRunning = true;
        m_view.RunPendingEvents();
        st.ReplayRunning = false;
        // Tested before the step touches the stacks, so a stop never leaves a step half done. A
        // stop ahead of step 5 sets last to 4, and CurrentStep becomes 5.
        if (st.StopRequested) {
            last = i - 1;
            break;
        }
        if (!st.Quiet) {
            // Step i is list line i - 1, so a top line of i - 3 keeps the selection on the third
            // visible row.
            if (i >= 4) st.TopLine = i - 3;
            st.SelectedLine = i - 1;
            m_view.ListMoved();
        }
        // Animate reads this to learn the kind of the step in progress, also while Expand works
        // through the scratch step.
        st.AnimStep = i;
        PerformStep(i);
        Redraw();
        if (!st.Quiet) m_view.Pause(m_table ? 0.1 : 0.2);
    }
    st.StopRequested = false;
    if (!st.Quiet && last >= 1) {
        st.SelectedLine = last - 1;
        m_view.ListMoved();
    }
    // After the final step this is StepCount + 1; when only the start picture was built it is 1.
    st.CurrentStep = std::min(std::max(last, 0) + 1, st.StepCount + 1);
}

void StackReplay::TableRun(int played, int unplayed) {
    const bool quiet = m_state.Quiet;
    m_state.Quiet = true;
    m_state.CurrentStep = 1;
    m_state.NextPileNumber = 3;
    m_state.EditorBusy = false;
    // The limit of 416 is eight decks of 52 cards.
    StartPicture(std::clamp(played, 0, 416), std::clamp(unplayed, 0, 416));
    m_state.Quiet = quiet;
    Redraw();
    if (!m_state.Quiet) m_view.Pause(1.0);
    // Starting from 1 rather than 0 keeps ReplaySteps from replacing these piles with ones
    // computed from the record.
    ReplaySteps(1, m_state.StepCount);
}

void StackReplay::PerformStep(int k) {
    switch (m_shuffle.Type(k)) {
        case 'G':
            Grab(k, true);
            break;
        case 'M':
            MoveStep(k);
            break;
        case 'T':
            Top(k);
            break;
        case 'R':
            Riffle(k);
            break;
        case 'B':
            Bottom(k);
            break;
        case 'P':
            Plug(k);
            break;
        case 'S':
            StripAnimated(k);
            break;
        case '&':
        case 'L':
            Expand(k);
            break;
        default:
            break;
    }
}

// Table amounts apply only to a step of the shuffle itself; the scratch step passes ownStep false
// and uses its own nominal amount. That amount is a card count or a percentage: 25 percent of 104
// cards is 26. A nominal request above the stack leaves four cards, so 60 from 52 gives 48, and 10
// from 3 gives -1, which the clamp turns into 0.
int StackReplay::Amount(int k, int stackCards, bool ownStep) const {
    int amount = 0;
    if (m_table && ownStep && k >= 0 && k < static_cast<int>(m_amounts.size())) {
        amount = m_amounts[static_cast<std::size_t>(k)];
    } else {
        const int nominal = Field(m_shuffle.Amount, k);
        amount =
            Field(m_shuffle.ByCards, k) != 0
                ? nominal
                : static_cast<int>(DivideRoundHalfEven(static_cast<std::int64_t>(nominal) * stackCards, 100));
        if (amount > stackCards) amount = stackCards - 4;
    }
    // A small stack asked for too much would give a packet below one card.
    return std::clamp(amount, 0, stackCards);
}

// Returns a copy, so the result stays valid through later sorts. An emptied pile counts as not
// found.
std::optional<StackSlot> StackReplay::StackOf(int pile) const {
    const int s = m_state.Stacks.FindStackOfPile(pile);
    if (s == kNoSlot) return std::nullopt;
    return m_state.Stacks[s];
}

// Only the card count is cleared. The slot keeps its pile number, so FindSlotOfPile can still find
// it after the sort, while FindStackOfPile no longer does.
void StackReplay::Hide(int slot) {
    m_state.Stacks[slot].Cards = 0;
    Redraw();
}

void StackReplay::Animate(int cards, int x1, int y1, int x2, int y2) {
    if (m_state.Quiet || cards < 1) return;
    StackMove move;
    move.Cards = cards;
    move.FromX = x1;
    move.FromY = y1;
    move.ToX = x2;
    move.ToY = y2;
    move.Under = m_state.UnderTarget;
    // While a stack passes behind its target, the view must know what to draw in front. A Bottom
    // step names the target both times; a Plug step names the lifted upper part first and then the
    // target's lower part; other kinds name the step's source pile.
    if (move.Under) {
        // AnimStep is 0 until a replay has run a step, and the clamp keeps the lookup within the
        // record's slots.
        const char kind = m_shuffle.Type(std::clamp(m_state.AnimStep, 1, R::kSlots));
        const int from = Field(m_shuffle.FromPile, std::clamp(m_state.AnimStep, 1, R::kSlots));
        const int to = Field(m_shuffle.ToPile, std::clamp(m_state.AnimStep, 1, R::kSlots));
        move.Strips = kind == 'P' || kind == 'B';
        move.FrontBefore = kind == 'B'   ? StackOf(to)
                           : kind == 'P' ? StackOf(m_state.NextPileNumber)
                                         : StackOf(from);
        move.FrontAfter = move.Strips ? StackOf(to) : StackOf(from);
    }
    m_view.Move(move, m_table);
}

// Moves in two legs: first to a place right beside the target, then sideways behind it. For a
// target at x 274, a mover starting left of 477 stops at 71 and any other stops at 477.
void StackReplay::SlideInto(int cards, int x, int y, int destX, int destY, bool sound) {
    const bool left = x < destX + kStackWidth;
    const int sideX = left ? destX - kStackWidth : destX + kStackWidth;
    // The background is saved before the first leg, while the mover is not yet drawn there. On the
    // left the area runs from destX - 213 to destX + 10, so it reaches slightly under the target's
    // edge.
    if (!m_state.Quiet)
        m_view.SaveBeside(left ? destX - 213 : destX + kStackWidth, destY, kSideWidth,
                          kStackFaceHeight + cards);
    Animate(cards, x, y, sideX, destY);
    // Set for the second leg only; left on, it would make later movements pass behind stacks too.
    m_state.UnderTarget = true;
    if (sound && !m_state.Quiet) m_view.PlayShuffleSound();
    Redraw();
    Animate(cards, sideX, destY, destX, destY);
    m_state.UnderTarget = false;
}

// Takes cards off the top of a pile to form a new pile. The source keeps its bottom edge: 30 cards
// from 100 at Top 74 leave 70 at Top 104. The caller must redraw to show the new stack.
void StackReplay::Grab(int k, bool ownStep) {
    StackTable& t = m_state.Stacks;
    const int s = t.FindStackOfPile(Field(m_shuffle.FromPile, k));
    if (s == kNoSlot) return;
    const StackSlot old = t[s];
    const int amount = Amount(k, old.Cards, ownStep);
    t[s].Cards -= amount;
    t[s].Top = t[s].Cards == 0 ? 0 : t[s].Top + amount;
    // Only the back buffer loses the cards here; the window still shows the full stack when the
    // movement begins. The sort makes s stale, so old is used from here on.
    Redraw(true);
    const int to = Field(m_shuffle.ToPile, k);
    // Without a target pile the cards leave the source and no new stack is set down.
    if (to < 1) return;
    // In Grab and Move steps these two fields hold the destination's x and y, while Expand reads
    // GrabPairs as a signed count.
    const int x = Field(m_shuffle.GrabPlusMinus, k);
    const int y = Field(m_shuffle.GrabPairs, k);
    Animate(amount, old.Left, old.Top, x, y);
    // The editor names the new pile NextPileNumber; a shuffle written elsewhere may reuse an
    // emptied pile's number, which the engine follows, so the step's own target is taken.
    const int pile = to;
    // The next number must stay above each number used: with 3 next and a target of 5 it becomes
    // 6.
    m_state.NextPileNumber = std::max(m_state.NextPileNumber + 1, pile + 1);
    const int free = t.FindFreeSlot();
    if (free != kNoSlot) t[free] = {.Left = x, .Top = y, .Cards = amount, .Pile = pile};
}

void StackReplay::MoveStep(int k) {
    StackTable& t = m_state.Stacks;
    const int pile = Field(m_shuffle.FromPile, k);
    const int s = t.FindStackOfPile(pile);
    if (s == kNoSlot) return;
    const StackSlot old = t[s];
    // Hidden first so the stack is not also drawn at its old place during the movement.
    Hide(s);
    const int x = Field(m_shuffle.GrabPlusMinus, k);
    const int y = Field(m_shuffle.GrabPairs, k);
    Animate(old.Cards, old.Left, old.Top, x, y);
    // The pile has no cards at this point, so it has to be found by number alone.
    const int slot = t.FindSlotOfPile(pile);
    t[slot].Cards = old.Cards;
    t[slot].Left = x;
    t[slot].Top = y;
}

void StackReplay::Top(int k) {
    StackTable& t = m_state.Stacks;
    const int from = Field(m_shuffle.FromPile, k);
    const int to = Field(m_shuffle.ToPile, k);
    const int s = t.FindStackOfPile(from);
    // A step onto its own pile must stop here: hiding the source would empty the target too, and
    // the next lookup would give kNoSlot as an index.
    if (s == kNoSlot || t.FindStackOfPile(to) == kNoSlot || from == to) return;
    const StackSlot old = t[s];
    Hide(s);
    const StackSlot dest = t[t.FindStackOfPile(to)];
    // The packet flies to where the grown stack's top will be: 40 cards onto a stack at 200 land
    // at 160.
    Animate(old.Cards, old.Left, old.Top, dest.Left, GrownTop(dest.Top, old.Cards));
    const int d = t.FindStackOfPile(to);
    t[d].Cards += old.Cards;
    t[d].Top = GrownTop(t[d].Top, old.Cards);
}

void StackReplay::Riffle(int k) {
    StackTable& t = m_state.Stacks;
    const int from = Field(m_shuffle.FromPile, k);
    const int to = Field(m_shuffle.ToPile, k);
    const int s = t.FindStackOfPile(from);
    if (s == kNoSlot || t.FindStackOfPile(to) == kNoSlot || from == to) return;
    const StackSlot old = t[s];
    Hide(s);
    const StackSlot dest = t[t.FindStackOfPile(to)];
    SlideInto(old.Cards, old.Left, old.Top, dest.Left, dest.Top, true);
    // SlideInto redraws halfway, so the target may sit in another slot by now.
    const int d = t.FindStackOfPile(to);
    t[d].Cards += old.Cards;
    t[d].Top = GrownTop(t[d].Top, old.Cards);
}

// Lifts the target by the source's height and slides the source in below it. With 60 cards at Top
// 200 and 20 coming in, the target rises to 180, the source enters at 240, and the result is 80
// cards at 180 with the same bottom edge.
void StackReplay::Bottom(int k) {
    StackTable& t = m_state.Stacks;
    const int from = Field(m_shuffle.FromPile, k);
    const int to = Field(m_shuffle.ToPile, k);
    const int d = t.FindStackOfPile(to);
    if (d == kNoSlot || t.FindStackOfPile(from) == kNoSlot || from == to) return;
    const StackSlot dest = t[d];
    const StackSlot source = t[t.FindStackOfPile(from)];
    const int n = source.Cards;
    const int top = GrownTop(dest.Top, n);
    Hide(d);
    Animate(dest.Cards, dest.Left, dest.Top, dest.Left, top);
    const int back = t.FindSlotOfPile(to);
    // The target needs its cards back before the slide, because Animate looks it up as the stack
    // in front.
    t[back] = {.Left = dest.Left, .Top = top, .Cards = dest.Cards, .Pile = dest.Pile};
    Hide(t.FindStackOfPile(from));
    SlideInto(n, source.Left, source.Top, dest.Left, top + dest.Cards, false);
    const int grown = t.FindSlotOfPile(to);
    t[grown].Cards = dest.Cards + n;
    t[grown].Top = top;
}

// Splits the target, lifts its upper part by the source's height and slides the source into the
// gap. For 100 cards at 150, a plug of 20 under 30 cards leaves 70 at 180, lifts the 30 to 130 and
// enters at 160; the result is 120 cards at 130.
void StackReplay::Plug(int k) {
    StackTable& t = m_state.Stacks;
    const int from = Field(m_shuffle.FromPile, k);
    const int to = Field(m_shuffle.ToPile, k);
    const int d = t.FindStackOfPile(to);
    if (d == kNoSlot || t.FindStackOfPile(from) == kNoSlot || from == to) return;
    const StackSlot dest = t[d];
    const StackSlot source = t[t.FindStackOfPile(from)];
    const int n = source.Cards;
    const int amount = Amount(k, dest.Cards, true);
    const int top = GrownTop(dest.Top, n);
    t[d].Cards = dest.Cards - amount;
    t[d].Top = t[d].Cards == 0 ? 0 : dest.Top + amount;
    Redraw(true);
    Animate(amount, dest.Left, dest.Top, dest.Left, top);
    // The upper part goes into a free slot other than the emptied lower part's.
    int upper = kNoSlot;
    for (int slot = 0; slot < StackTable::kSlots && upper == kNoSlot; ++slot)
        if (t[slot].Cards == 0 && t[slot].Pile != to) upper = slot;
    // The upper part borrows the next pile number without advancing it, which lets Animate find it
    // as the stack in front.
    if (upper != kNoSlot)
        t[upper] = {.Left = dest.Left, .Top = top, .Cards = amount, .Pile = m_state.NextPileNumber};
    const int s = t.FindStackOfPile(from);
    t[s].Top = 0;
    Hide(s);
    SlideInto(n, source.Left, source.Top, dest.Left, top + amount, false);
    // Found by slot: a plug under the last card leaves no lower part with cards.
    const int grown = t.FindSlotOfPile(to);
    t[grown].Cards = dest.Cards + n;
    t[grown].Top = top;
    t[grown].Left = dest.Left;
    // These cards are already counted in the target, so the temporary stack has to go or they
    // would show twice.
    const int part = t.FindStackOfPile(m_state.NextPileNumber);
    if (part != kNoSlot && amount > 0) t[part].Cards = 0;
}

// Moves packets from the source onto a new pile in the centre until the source is empty, then
// gives that pile the source's number.
void StackReplay::StripAnimated(int k) {
    StackTable& t = m_state.Stacks;
    const int from = Field(m_shuffle.FromPile, k);
    int s = t.FindStackOfPile(from);
    if (s == kNoSlot) return;
    m_state.EditorBusy = true;
    int remaining = t[s].Cards;
    const int q = t[s].Pile;
    bool bottomTurn = false;
    int line = kStripY;
    const int r = m_state.NextPileNumber++;
    const int centre = m_geometry.Column(1);
    // Emptied slots still carry old pile numbers, which could be found in place of the result,
    // itself still without cards.
    for (StackSlot& slot : t.Slots)
        if (slot.Cards == 0) slot.Pile = 0;
    const int result = t.FindFreeSlot();
    if (result == kNoSlot) {
        m_state.EditorBusy = false;
        return;
    }
    t[result] = {.Left = centre, .Top = kStripY, .Cards = 0, .Pile = r};
    // A packet size below one card would never end the strip.
    const int topPacket = std::max<int>(Field(m_shuffle.Amount, k), 1);
    const int bottomPacket = std::max<int>(Field(m_shuffle.Amount2, k), 1);
    while (remaining > 0 && s != kNoSlot) {
        // The last packet is whatever remains, so 104 cards in packets of 30 go as 30, 30, 30 and
        // 14.
        const int amount = std::min(bottomTurn ? bottomPacket : topPacket, remaining);
        remaining -= amount;
        const StackSlot before = t[s];
        if (!bottomTurn) {
            t[s].Cards -= amount;
            t[s].Top += amount;
            Redraw();
            // A packet starting below the result's top first rises beside it and then crosses; one
            // starting higher crosses first and then drops. Either way it arrives from the side or
            // above, not through the result.
            const bool below = before.Top > line;
            line -= amount;
            if (below) {
                Animate(amount, before.Left, before.Top, before.Left, line);
                Animate(amount, before.Left, line, centre, line);
            } else {
                Animate(amount, before.Left, before.Top, centre, before.Top);
                Animate(amount, centre, before.Top, centre, line);
            }
        } else {
            t[s].Cards -= amount;
            Redraw();
            // The bottom packet starts where its own top row lies: the last 10 of 60 cards at Top
            // 100 start at 150. The source's Top stays as it was.
            const int y = before.Top + before.Cards - amount;
            line -= amount;
            Animate(amount, before.Left, y, centre, y);
            Animate(amount, centre, y, centre, line);
        }
        const int res = t.FindSlotOfPile(r);
        t[res].Cards += amount;
        t[res].Top = GrownTop(t[res].Top, amount);
        Redraw();
        s = t.FindStackOfPile(from);
        // Top and bottom packets alternate only when ByCards is 1; otherwise each packet comes off
        // the top.
        bottomTurn = Field(m_shuffle.ByCards, k) == 1 && !bottomTurn;
    }
    const int emptied = t.FindSlotOfPile(q);
    // The old slot gives up the number before the result takes it, so a lookup by number cannot
    // land on the empty slot.
    if (emptied != kNoSlot && t[emptied].Cards == 0) t[emptied].Pile = 0;
    const int res = t.FindSlotOfPile(r);
    if (res != kNoSlot) t[res].Pile = q;
    Redraw();
    m_state.EditorBusy = false;
}

// Splits pile a in half, then repeatedly riffles packets of the halves together and stacks them on
// one result. A ladder riffles cards from the result with one half in turn after its first pass.
// For 104 cards and 3 pairs each half is 52 and a packet is 17.
void StackReplay::Expand(int k) {
    const int pairs = std::abs(Field(m_shuffle.GrabPairs, k));
    const int a = Field(m_shuffle.FromPile, k);
    StackTable& t = m_state.Stacks;
    if (pairs == 0 || t.FindStackOfPile(a) == kNoSlot) return;
    const bool ladder = m_shuffle.Type(k) == 'L';
    // The sign of GrabPairs picks which half a ladder draws on: when positive, even passes use a
    // and odd ones b; otherwise the reverse.
    const int topFirst = Field(m_shuffle.GrabPairs, k) <= 0 ? 1 : 0;
    // A ladder's first pass uses both halves and later ones a single half, so 3 pairs take 5
    // passes instead of 3.
    const int passes = ladder ? 2 * pairs - 1 : pairs;
    const int x = R::kScratchStep;
    const int left = m_geometry.Column(0), centre = m_geometry.Column(1), right = m_geometry.Column(2);
    // Fills the scratch step, because Grab, MoveStep, Riffle and Top read their orders from the
    // record. Each call overwrites the one before.
    auto sub = [&](int from, int to, int byCards, int amount, int px, int py) {
        R::At(m_shuffle.KeepGrab, x) = 0;
        R::At(m_shuffle.FromPile, x) = static_cast<std::int16_t>(from);
        R::At(m_shuffle.ToPile, x) = static_cast<std::int16_t>(to);
        R::At(m_shuffle.ByCards, x) = static_cast<std::int16_t>(byCards);
        R::At(m_shuffle.Amount, x) = static_cast<std::int16_t>(amount);
        R::At(m_shuffle.GrabPlusMinus, x) = static_cast<std::int16_t>(px);
        R::At(m_shuffle.GrabPairs, x) = static_cast<std::int16_t>(py);
    };
    // Piles are numbered as the engine numbers them: the split from the step's target less one.
    int next = Field(m_shuffle.ToPile, k) >= 2 ? Field(m_shuffle.ToPile, k) - 1 : m_state.NextPileNumber;
    auto grab = [&](int from, int byCards, int amount, int px, int py) {
        const int pile = next++;
        sub(from, pile, byCards, amount, px, py);
        Grab(x, false);
        Redraw();
        return pile;
    };
    auto move = [&](int pile, int px, int py) {
        sub(pile, 0, 0, 0, px, py);
        MoveStep(x);
        Redraw();
    };
    auto riffle = [&](int from, int to) {
        sub(from, to, 0, 0, 0, 0);
        Riffle(x);
        Redraw();
    };
    auto cards = [&](int pile) {
        const int s = t.FindStackOfPile(pile);
        return s == kNoSlot ? 0 : t[s].Cards;
    };

    const int b = grab(a, 0, 50, left, kHalvesY);
    move(a, right, kHalvesY);
    int remA = cards(a), remB = cards(b);
    int grabA = RoundToInt(static_cast<double>(remA) / pairs);
    int grabB = RoundToInt(static_cast<double>(remB) / pairs);
    int result = 0;
    for (int j = 1; j <= passes; ++j) {
        int p1 = 0;
        // The last pass takes all that is left of both halves, so rounding in the packet size
        // loses no cards.
        if (!ladder && j == passes) {
            move(a, centre, kPacketY);
            p1 = a;
            riffle(b, p1);
        } else {
            p1 = grab(ladder && j > 1 ? result : a, 1, grabA, centre, kPacketY);
            const int q = ladder && j > 1 && j % 2 == topFirst ? a : b;
            // The last two ladder passes riffle in a whole half, one each, which uses up what the
            // equal packets left.
            if (ladder && j >= passes - 1) {
                riffle(q, p1);
            } else {
                const int qs = t.FindStackOfPile(q);
                const StackSlot where = qs == kNoSlot ? StackSlot{} : t[qs];
                // The packet is split off at the pile's own position, so its riffle starts from
                // where the half lies.
                const int p2 = grab(q, 1, grabB, where.Left, where.Top);
                riffle(p2, p1);
            }
        }
        // The first packet becomes the result pile and clears the centre top; later ones are put
        // on it.
        if (j == 1) {
            move(p1, centre, kRestackY);
            result = p1;
        } else {
            sub(p1, result, 0, 0, 0, 0);
            Top(x);
            Redraw();
        }
        // After the first pass a ladder updates one count per pass. Near the end the packet
        // becomes the remainder: 35 left less 17 gives 18.
        if (ladder && j > 1) {
            if (j % 2 == 1) {
                if (j >= passes - 2)
                    grabA = remA - grabA;
                else
                    remA -= grabA;
            } else {
                if (j >= passes - 2)
                    grabB = remB - grabB;
                else
                    remB -= grabB;
            }
        } else if (j == passes - 1) {
            grabA = remA - grabA;
            grabB = remB - grabB;
        } else {
            // With halves of 52 and packets of 17, 35 cards remain in each half after the first
            // pass.
            remA -= grabA;
            remB -= grabB;
        }
    }
}

}  // namespace ovanta
