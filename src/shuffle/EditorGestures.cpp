/*
 * Turns pointer gestures and menu commands on the drawn stacks into numbered steps of a shuffle
 * record. Hover picks a stack and a grab size, Press lifts the cards, Drag works out what a drop
 * would mean, and Release writes the step or puts the cards back. These four share the source
 * slot, the grab size and the label, so they only work in that order. New steps go in at
 * CurrentStep, and only while the last line is selected. Going back has no inverse step: the
 * stacks are rebuilt by replaying from the start.
 */
#include "shuffle/EditorGestures.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "shuffle/PlayerShuffleSettings.h"
#include "shuffle/ShuffleDefaults.h"

namespace ovanta {

namespace {
using R = ShuffleRecord;

// The record holds 16-bit values, so anything larger is limited here instead of wrapping round.
void Set(R::Steps& a, int s, int v) {
    R::At(a, s) = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}
}  // namespace

EditorDefaults EditorDefaultsOf(const PlayerRecord& p) {
    const ShuffleDefaultsValues v = LoadShuffleDefaults(p);
    EditorDefaults d;
    d.GrabBy = v.GrabBy;
    d.GrabPlusMinus = v.GrabPlusMinus;
    d.TopStrip = v.TopStrip;
    d.BottomStrip = v.BottomStrip;
    d.StripPlusMinus = v.StripPlusMinus;
    d.PlugBy = v.PlugBy;
    d.PlugPlusMinus = v.PlugPlusMinus;
    d.RifflePlusMinus = p.StepDefaults[StepDefault::RifflePlusMinus];
    // At least one card per riffle, even when the stored default is 0 or negative.
    d.CardsPerRiff = std::max<int>(p.StepDefaults[StepDefault::CardsPerRiff], 1);
    d.NeatColumns = v.NeatColumns;
    d.Riffle = v.Riffle;
    return d;
}

EditorGestures::EditorGestures(StackEditorState& state, ShuffleRecord& shuffle, StackReplay& replay,
                               EditorDefaults defaults, Hooks hooks)
    : m_s(state), m_shuffle(shuffle), m_replay(replay), m_defaults(defaults), m_hooks(std::move(hooks)) {}

// Steps without a description add no line. StepCount is taken from the number of lines, so line i
// stands for step i + 1 only while the steps have no gap.
void EditorGestures::LoadLines() {
    m_s.Lines.clear();
    for (int s = 1; s <= R::kSlots; ++s) {
        std::string line = DescribeStep(m_shuffle, s);
        if (!line.empty()) m_s.Lines.push_back(std::move(line));
    }
    m_s.StepCount = static_cast<int>(m_s.Lines.size());
}

// False for an empty list as well. Press and Command rely on it so that a new step is written only
// when the stacks show the end of the shuffle.
bool EditorGestures::AtLastLine() const {
    return !m_s.Lines.empty() && m_s.SelectedLine == static_cast<int>(m_s.Lines.size()) - 1;
}

// The steps would fill CurrentStep up to CurrentStep + steps - 1: standing on the last usable step
// there is room for one but not for two.
bool EditorGestures::Room(int steps) const {
    return m_s.CurrentStep + steps - 1 <= R::kLastStep;
}

const StackLabel& EditorGestures::Hover(int x, int y) {
    // During a drag the label belongs to Drag, so pointer moves must not replace it.
    if (m_dragging) return m_label;
    const StackTable& t = m_s.Stacks;
    for (int slot = 0; slot < StackTable::kSlots; ++slot) {
        const StackSlot& st = t[slot];
        if (st.Cards == 0) continue;
        // Set before the hit test, so after a miss it names the last slot that has cards. The
        // label is hidden then, and Command refuses without it.
        m_dropSlot = slot;
        if (!(st.Left < x && x < st.Left + kStackWidth && st.Top + kStackFaceHeight <= y &&
              y < st.Top + kStackFaceHeight + st.Cards))
            continue;
        // Each card takes one pixel row below the face, so the first row grabs one card. With 52
        // cards, row 46 grabs 46 and row 47 already takes all 52; a stack of six or fewer is
        // always taken whole.
        int grab = y - (st.Top + kStackFaceHeight) + 1;
        // The lowest six rows take the whole stack.
        if (grab + 6 > st.Cards) grab = st.Cards;
        m_grabCards = grab;
        m_grabPercent =
            static_cast<int>(DivideRoundHalfEven(static_cast<std::int64_t>(grab) * 100, st.Cards));
        if (grab == st.Cards)
            m_label.Text = "All";
        else if (m_defaults.GrabBy == 1)
            m_label.Text = std::to_string(grab);
        else
            m_label.Text = std::to_string(RoundToInt(static_cast<double>(grab) / st.Cards * 100)) + "%";
        m_label.X = RoundToInt((kStackWidth - kLabelWidth) / 2.0 + st.Left);
        m_label.Y = std::max(0, RoundToInt((kStackFaceHeight - kLabelHeight) / 2.0 + st.Top));
        m_label.Shown = true;
        // Press lifts from this slot, and Drag measures the sideways movement from this column.
        m_s.SourceSlot = slot;
        m_dragStartX = x;
        return m_label;
    }
    LeaveStacks();
    return m_label;
}

// Hiding the label also disarms Press and Command, as both need it shown.
void EditorGestures::LeaveStacks() {
    m_label.Shown = false;
}

// Ignored presses return nothing, just as a successful lift does; only a press away from the last
// line gives a message.
std::optional<std::string> EditorGestures::Press() {
    if (m_s.EditorBusy || m_dragging || !m_label.Shown || m_s.SourceSlot == kNoSlot) return std::nullopt;
    if (!AtLastLine()) return std::string(EditorText::NotAtEnd);
    StackSlot& source = m_s.Stacks[m_s.SourceSlot];
    // The stack may have shrunk since the last Hover, so the grab is limited again.
    m_grabCards = std::min(m_grabCards, source.Cards);
    // Cards leave from the top, so Top moves down by the same number and the bottom edge stays
    // put: Top 100 with 52 cards becomes Top 120 with 32 after a grab of 20.
    source.Top += m_grabCards;
    source.Cards -= m_grabCards;
    m_targetSeen = false;
    m_label = {};
    m_dragging = true;
    return std::nullopt;
}

const DragPicture& EditorGestures::Drag(int x, int y) {
    if (!m_dragging) return m_drag;
    const StackTable& t = m_s.Stacks;
    std::string text;
    int found = kNoSlot;
    auto within = [&](const StackSlot& st) { return st.Left < x && x < st.Left + kStackWidth; };
    // Three passes in order of priority: the cards, then the face, then the strip below the last
    // card. Where stacks overlap, a hit on cards therefore beats a hit on a face, and within a
    // pass the lower slot wins.
    for (int slot = 0; slot < StackTable::kSlots && found == kNoSlot; ++slot) {
        const StackSlot& st = t[slot];
        if (st.Cards == 0 || !within(st)) continue;
        if (st.Top + 85 < y && y < st.Top + kStackFaceHeight + st.Cards) {
            int d = y - (st.Top + 79);
            // The lowest cards mean a riffle of the whole stack, not a plug near its bottom.
            if (d + 6 > st.Cards) d = st.Cards;
            found = slot;
            if (d == st.Cards) {
                text = "Riffle";
            } else if (m_defaults.PlugBy == 1) {
                text = "Plug " + std::to_string(d);
                m_plugPosition = d;
            } else {
                // m_plugPosition holds cards or percent depending on PlugBy: a depth of 20 in 52
                // cards is stored as 20 or as 38.
                m_plugPosition = RoundToInt(static_cast<double>(d) / st.Cards * 100);
                text = "Plug " + std::to_string(m_plugPosition) + "%";
            }
        }
    }
    for (int slot = 0; slot < StackTable::kSlots && found == kNoSlot; ++slot) {
        const StackSlot& st = t[slot];
        if (st.Cards == 0 || !within(st)) continue;
        // After a lift the pointer rests on the last row of the source's own face. Without this
        // test a small movement would already offer "Top" on the stack just lifted from, so its
        // face counts only once another target has been seen.
        if (slot == m_s.SourceSlot && !m_targetSeen) continue;
        if (st.Top + 160.0 / 3 < y && y < st.Top + 86) {
            found = slot;
            text = "Top";
        }
    }
    for (int slot = 0; slot < StackTable::kSlots && found == kNoSlot; ++slot) {
        const StackSlot& st = t[slot];
        if (st.Cards == 0 || !within(st)) continue;
        if (st.Top + kStackFaceHeight + st.Cards <= y && y < st.Top + 86 + st.Cards) {
            found = slot;
            text = "Bottom";
        }
    }
    // The first letter of the label becomes the type of the step: R, P, T or B, with a blank for
    // no target. Changing a label's text therefore changes what Release writes.
    m_drag.DropKind = text.empty() ? ' ' : text[0];
    if (!text.empty()) m_targetSeen = true;
    m_drag.DropSlot = found;
    const StackSlot& source = t[m_s.SourceSlot];
    m_drag.GrabCards = m_grabCards;
    // The lifted cards keep their sideways distance from the pointer, and their bottom edge sits
    // at the pointer's row.
    m_drag.GrabLeft = source.Left - m_dragStartX + x;
    m_drag.GrabTop = y - m_grabCards - kStackFaceHeight;
    if (found != kNoSlot) {
        const StackSlot& target = t[found];
        m_label = {.Shown = true,
                   .Text = text,
                   .X = target.Left,
                   .Y = kStackFaceHeight - kLabelHeight + target.Top + target.Cards};
    } else {
        m_label = {};
    }
    return m_drag;
}

// The exact reverse of the lift in Press. It needs SourceSlot and m_grabCards unchanged since
// then.
void EditorGestures::UndoLift() {
    StackSlot& source = m_s.Stacks[m_s.SourceSlot];
    source.Top -= m_grabCards;
    source.Cards += m_grabCards;
}

// Call this before CurrentStep moves on, because StepCount is raised to the step just written.
void EditorGestures::AppendStepLine(int s) {
    std::string line = DescribeStep(m_shuffle, s);
    if (!line.empty()) m_s.Lines.push_back(std::move(line));
    const int count = static_cast<int>(m_s.Lines.size());
    // Keeps the last three lines in view: with 10 lines the list starts at index 7.
    if (count > 3) m_s.TopLine = count - 3;
    m_s.SelectedLine = count - 1;
    if (m_hooks.Save) m_hooks.Save();
    m_s.StepCount = std::max(m_s.StepCount, m_s.CurrentStep);
}

// A plug stores its position in Amount, and a riffle stores its cards per riffle there and
// replaces the plug tolerance set above. Top and bottom drops leave Amount as it was.
void EditorGestures::WriteDrop(int s, char kind, int fromPile, int toPile, int position) {
    m_shuffle.SetType(s, kind);
    Set(m_shuffle.FromPile, s, fromPile);
    Set(m_shuffle.ToPile, s, toPile);
    Set(m_shuffle.ByCards, s, m_defaults.PlugBy);
    Set(m_shuffle.PlusMinus, s, m_defaults.PlugPlusMinus);
    Set(m_shuffle.KeepGrab, s, 0);
    if (kind == 'P') Set(m_shuffle.Amount, s, position);
    if (kind == 'R') {
        Set(m_shuffle.Amount, s, m_defaults.CardsPerRiff);
        Set(m_shuffle.PlusMinus, s, m_defaults.RifflePlusMinus);
        for (std::size_t c = 0; c < 4; ++c)
            m_shuffle.RiffleDrop[c + 1][static_cast<std::size_t>(s - 1)] = m_defaults.Riffle[c];
    }
}

// Expects the grabbed cards to be off the source already, and room in the record and the slots to
// have been checked. What is left on the source decides between one step and two.
void EditorGestures::DropOnStack(int target, char kind, int grabCards, int grabPercent, int position,
                                 bool last) {
    StackTable& t = m_s.Stacks;
    StackSlot& source = t[m_s.SourceSlot];
    const int s = m_s.CurrentStep;
    // With step 3 next and pile number 3 free, 20 cards from pile 1 onto pile 2 become step 3, a
    // grab from pile 1 to pile 3, and step 4, a drop of pile 3 on pile 2. CurrentStep ends at 5.
    if (source.Cards > 0) {
        // A grab kept in hand, then the drop that uses it.
        const int temp = t.FindFreeSlot();
        const int tempPile = m_s.NextPileNumber++;
        t[temp] = {.Left = source.Left, .Top = source.Top - grabCards, .Cards = grabCards, .Pile = tempPile};
        m_shuffle.SetType(s, 'G');
        Set(m_shuffle.FromPile, s, source.Pile);
        Set(m_shuffle.ToPile, s, tempPile);
        Set(m_shuffle.ByCards, s, m_defaults.GrabBy);
        Set(m_shuffle.Amount, s, m_defaults.GrabBy == 1 ? grabCards : grabPercent);
        Set(m_shuffle.PlusMinus, s, m_defaults.GrabPlusMinus);
        // For a grab, these two columns carry the pixel position of the new pile.
        Set(m_shuffle.GrabPlusMinus, s, t[temp].Left);
        Set(m_shuffle.GrabPairs, s, t[temp].Top);
        // The -1 ties the grab to the drop after it; Back and Erase look for it to treat the two
        // as one.
        Set(m_shuffle.KeepGrab, s, -1);
        AppendStepLine(s);
        ++m_s.CurrentStep;
        Set(m_shuffle.KeepGrab, s + 1, 0);
        t[target].Top = GrownTop(t[target].Top, grabCards);
        t[target].Cards += grabCards;
        WriteDrop(s + 1, kind, tempPile, t[target].Pile, position);
        AppendStepLine(s + 1);
        ++m_s.CurrentStep;
        // The pile in hand has merged into the target, and a count of 0 takes its slot out of
        // play.
        t[temp].Cards = 0;
    } else {
        if (kind == 'R' && m_hooks.ShuffleSound) m_hooks.ShuffleSound();
        t[target].Top = GrownTop(t[target].Top, grabCards);
        t[target].Cards += grabCards;
        WriteDrop(s, kind, source.Pile, t[target].Pile, position);
        AppendStepLine(s);
        ++m_s.CurrentStep;
    }
    (void)last;
}

// Gives a message when the drop is refused and nothing otherwise. Room is checked before any step
// is written, so a refusal leaves the record untouched and the stacks as they were before the
// press.
std::optional<std::string> EditorGestures::Release(int x, int y) {
    if (!m_dragging || m_replay.TableShuffle()) return std::nullopt;
    m_dragging = false;
    m_label = {};
    StackTable& t = m_s.Stacks;
    const int sourceSlot = m_s.SourceSlot;
    const char kind = m_drag.DropKind;
    const int target = m_drag.DropSlot;
    std::optional<std::string> refused;

    // Dropped on the bare table: part of a stack becomes a new pile through a grab step, and a
    // whole stack is only moved.
    if (kind == ' ' || target == kNoSlot) {
        const StackGeometry& g = m_replay.Geometry();
        int left = t[sourceSlot].Left - m_dragStartX + x;
        // Snaps to the nearest column, with a tie going to the one further right. Comparing
        // neighbours like this needs the columns in order from left to right.
        if (m_defaults.NeatColumns) {
            const int c0 = g.Column(0), c1 = g.Column(1), c2 = g.Column(2);
            if (std::abs(left - c0) < std::abs(left - c1))
                left = c0;
            else if (std::abs(left - c1) < std::abs(left - c2))
                left = c1;
            else
                left = c2;
        }
        int top = y - m_grabCards - kStackFaceHeight;
        // The limits come after the snap, so a column position is held to them too.
        if (left < 0) left = 1;
        if (left + kStackWidth > g.InnerWidth) left = g.InnerWidth - 204;
        if (top + kStackFaceHeight + m_grabCards > g.InnerHeight) top = g.InnerHeight - (m_grabCards + 82);
        const int s = m_s.CurrentStep;
        if (!Room(1)) {
            UndoLift();
            refused = EditorText::Full;
        } else if (t[sourceSlot].Cards > 0) {
            const int slot = t.FindFreeSlot();
            if (slot == kNoSlot) {
                UndoLift();
                refused = EditorText::NoRoom;
            } else {
                const int pile = m_s.NextPileNumber++;
                t[slot] = {.Left = left, .Top = top, .Cards = m_grabCards, .Pile = pile};
                m_shuffle.SetType(s, 'G');
                Set(m_shuffle.FromPile, s, t[sourceSlot].Pile);
                Set(m_shuffle.ToPile, s, pile);
                Set(m_shuffle.ByCards, s, m_defaults.GrabBy);
                Set(m_shuffle.Amount, s, m_defaults.GrabBy == 1 ? m_grabCards : m_grabPercent);
                Set(m_shuffle.PlusMinus, s, m_defaults.GrabPlusMinus);
                Set(m_shuffle.GrabPlusMinus, s, left);
                Set(m_shuffle.GrabPairs, s, top);
                // This pile stays on the table, so the grab stands alone and is not tied to a
                // following drop.
                Set(m_shuffle.KeepGrab, s, 0);
                AppendStepLine(s);
                ++m_s.CurrentStep;
            }
        } else {
            StackSlot& st = t[sourceSlot];
            // The stack keeps its slot and pile number, so earlier and later steps still refer to
            // the same pile.
            st = {.Left = left, .Top = top, .Cards = m_grabCards, .Pile = st.Pile};
            m_shuffle.SetType(s, 'M');
            Set(m_shuffle.FromPile, s, st.Pile);
            Set(m_shuffle.ToPile, s, 0);
            Set(m_shuffle.Amount, s, m_grabCards);
            Set(m_shuffle.GrabPlusMinus, s, left);
            Set(m_shuffle.GrabPairs, s, top);
            Set(m_shuffle.KeepGrab, s, 0);
            AppendStepLine(s);
            ++m_s.CurrentStep;
        }
        m_replay.Redraw();
        return refused;
    }

    const bool needTemp = kind == 'P' || t[sourceSlot].Cards > 0;
    if (kind != 'P') {
        // A partial grab needs a grab step and a drop step, plus a free slot for the cards in
        // hand; a whole stack needs neither.
        const int steps = t[sourceSlot].Cards > 0 ? 2 : 1;
        if (!Room(steps))
            refused = EditorText::Full;
        else if (needTemp && t.FindFreeSlot() == kNoSlot)
            refused = EditorText::NoRoom;
        if (refused) {
            UndoLift();
            m_replay.Redraw();
            return refused;
        }
        DropOnStack(target, kind, m_grabCards, m_grabPercent, 0, true);
        m_replay.Redraw();
        return std::nullopt;
    }

    const int lifted = m_grabCards;
    const int left = t[sourceSlot].Cards;
    // The source is made whole before the question, since the answer may split it into several
    // plugs that each lift their own cards. It also means a refusal below only has to redraw.
    UndoLift();
    std::vector<PlugStep> plugs = m_hooks.AskPlugs
                                      ? m_hooks.AskPlugs(lifted, left, m_plugPosition)
                                      : std::vector<PlugStep>{{m_grabPercent, m_plugPosition, lifted}};
    // The steps these plugs write, counted before any is written.
    int steps = 0;
    int cards = t[sourceSlot].Cards;
    for (const PlugStep& p : plugs) {
        // A grab of 100 percent takes whatever remains. Plugs of 20 cards and then the rest count
        // as 2 + 1 = 3 steps, because the last one needs no separate grab.
        cards = p.GrabPercent >= 100 ? 0 : std::max(cards - p.Cards, 0);
        steps += cards > 0 ? 2 : 1;
        if (cards == 0) break;
    }
    if (!Room(steps))
        refused = EditorText::Full;
    else if (steps > 1 && t.FindFreeSlot() == kNoSlot)
        refused = EditorText::NoRoom;
    if (refused) {
        m_replay.Redraw();
        return refused;
    }
    for (const PlugStep& p : plugs) {
        StackSlot& source = t[sourceSlot];
        const int take = p.GrabPercent >= 100 ? source.Cards : std::clamp(p.Cards, 0, source.Cards);
        source.Cards -= take;
        source.Top += take;
        // Read again for each plug, as the target grows with the one before.
        const int targetCards = t[target].Cards;
        char plugKind = 'P';
        // A plug at either end is written as a top or bottom drop: position 60 by cards in a
        // 52-card target becomes B.
        if (p.Position == 0)
            plugKind = 'T';
        else if ((m_defaults.PlugBy == 0 && p.Position == 100) ||
                 (m_defaults.PlugBy == 1 && p.Position >= targetCards))
            plugKind = 'B';
        const bool emptied = source.Cards == 0;
        DropOnStack(target, plugKind, take, p.GrabPercent, p.Position, emptied);
        // Stops where the count above stopped, so no more steps are written than were checked.
        if (emptied) break;
    }
    m_replay.Redraw();
    return std::nullopt;
}

// Acts on the stack that Hover last labelled. An unknown name returns nothing and changes nothing.
std::optional<std::string> EditorGestures::Command(const std::string& name) {
    if (!AtLastLine()) return std::string(EditorText::NotAtEnd);
    if (!m_label.Shown || m_dropSlot == kNoSlot || m_s.Stacks[m_dropSlot].Cards == 0)
        return std::string(EditorText::NoStack);
    if (!Room(1)) return std::string(EditorText::Full);
    const int s = m_s.CurrentStep;
    const int pile = m_s.Stacks[m_dropSlot].Pile;
    if (name == "Strip Top" || name == "Strip Top and Bottom") {
        m_shuffle.SetType(s, 'S');
        Set(m_shuffle.FromPile, s, pile);
        Set(m_shuffle.ByCards, s, name == "Strip Top" ? 0 : 1);
        Set(m_shuffle.Amount, s, m_defaults.TopStrip);
        Set(m_shuffle.Amount2, s, m_defaults.BottomStrip);
        Set(m_shuffle.PlusMinus, s, m_defaults.StripPlusMinus);
        Set(m_shuffle.KeepGrab, s, 0);
        AppendStepLine(s);
        m_s.AnimStep = s;
        m_label.Shown = false;
        // The replay performs the strip just recorded, so the step has to be complete by now.
        m_replay.StripAnimated(s);
        ++m_s.CurrentStep;
        if (m_hooks.Save) m_hooks.Save();
        return std::nullopt;
    }
    if (name != "Riffle & Restack" && name != "Stepladder") return std::nullopt;
    const bool ladder = name == "Stepladder";
    // A negative answer carries the "Top First" choice and is stored with its sign. Without the
    // hook, 4 pairs are used.
    const int pairs = m_hooks.AskPairs ? m_hooks.AskPairs(ladder ? -1 : 0) : 4;
    m_shuffle.SetType(s, ladder ? 'L' : '&');
    Set(m_shuffle.FromPile, s, pile);
    Set(m_shuffle.GrabPairs, s, pairs);
    Set(m_shuffle.Amount, s, m_defaults.CardsPerRiff);
    Set(m_shuffle.PlusMinus, s, m_defaults.RifflePlusMinus);
    Set(m_shuffle.Amount2, s, m_defaults.GrabPlusMinus);
    Set(m_shuffle.GrabPlusMinus, s, m_defaults.GrabPlusMinus);
    Set(m_shuffle.KeepGrab, s, 0);
    for (std::size_t c = 0; c < 4; ++c)
        m_shuffle.RiffleDrop[c + 1][static_cast<std::size_t>(s - 1)] = m_defaults.Riffle[c];
    AppendStepLine(s);
    ++m_s.CurrentStep;
    // Unlike a drop, these steps do not change the stacks here. Back rebuilds the table as it
    // stood before step s, and Forward then plays s, so the result on screen comes from the replay
    // itself.
    m_label.Shown = false;
    (void)Back();
    // The number the replay gives the stack the step builds.
    Set(m_shuffle.ToPile, s, m_s.NextPileNumber + 1);
    Forward();
    if (m_hooks.Save) m_hooks.Save();
    return std::nullopt;
}

// The range excludes its first number: with CurrentStep 4 and 9 steps, steps 4 to 9 are played.
void EditorGestures::Play() {
    m_replay.ReplaySteps(m_s.CurrentStep - 1, m_s.StepCount);
}

// Does nothing once the last step has been played.
void EditorGestures::Forward() {
    const int a = m_s.CurrentStep;
    if (m_s.StepCount >= a) m_replay.ReplaySteps(a - 1, a);
}

// Plays the remaining steps quietly, puts the caller's Quiet setting back and then redraws once.
void EditorGestures::ToEnd() {
    const bool quiet = m_s.Quiet;
    m_s.Quiet = true;
    m_replay.ReplaySteps(m_s.CurrentStep - 1, m_s.StepCount);
    m_s.Quiet = quiet;
    m_replay.Redraw();
    m_s.SelectedLine = static_cast<int>(m_s.Lines.size()) - 1;
    m_s.TopLine = std::max(0, static_cast<int>(m_s.Lines.size()) - 3);
}

void EditorGestures::ToStart() {
    m_s.CurrentStep = 1;
    // Pile numbers are handed out again during a replay. They must restart together with
    // CurrentStep, or later steps would refer to the wrong piles.
    m_s.NextPileNumber = 3;
    m_s.SelectedLine = -1;
    m_replay.ReplaySteps(0, 1);
    if (!m_s.Lines.empty()) m_s.SelectedLine = 0;
    m_s.TopLine = 0;
}

// Leaves the stacks as they stand after step t. Step 1 is played even when t is below 1, and the
// selection is then not set here. The caller has to redraw.
void EditorGestures::RebuildQuietly(int t) {
    const bool quiet = m_s.Quiet;
    m_s.Quiet = true;
    m_s.CurrentStep = 1;
    m_s.NextPileNumber = 3;
    m_replay.ReplaySteps(0, 1);
    if (t >= 1) m_replay.ReplaySteps(1, t);
    m_s.Quiet = quiet;
    m_s.TopLine = t > 3 ? t - 3 : 0;
    if (t >= 1) m_s.SelectedLine = t - 1;
}

std::optional<std::string> EditorGestures::Back() {
    if (m_s.SelectedLine <= 0) return std::string(EditorText::AtStart);
    const int a = m_s.CurrentStep;
    // Step a - 1 was the last one played, so a - 2 is where the stacks should end. If that is a
    // grab kept in hand, it goes back as well: with a grab at 3, its drop at 4 and CurrentStep 5,
    // t becomes 2.
    int t = a - 2;
    if (t >= 1 && R::At(m_shuffle.KeepGrab, t) == -1) t = a - 3;
    if (t >= 1 && m_shuffle.Type(t) == 'G' && R::At(m_shuffle.ToPile, t) == 0) --t;
    RebuildQuietly(t);
    m_replay.Redraw();
    return std::nullopt;
}

std::optional<std::string> EditorGestures::Erase() {
    const int count = static_cast<int>(m_s.Lines.size());
    if (m_s.SelectedLine != count - 1) return std::string(EditorText::EraseNotLast);
    if (count == 1) return std::string(EditorText::EraseStart);
    if (count == 0) return std::string(EditorText::NoSteps);
    const int a = m_s.CurrentStep;
    int t = a - 2;
    if (t >= 1 && R::At(m_shuffle.KeepGrab, t) == -1) t = a - 3;
    // Runs before the lines are removed, as the selection it leaves shows below how many have to
    // go.
    RebuildQuietly(t);
    auto removeLast = [this] {
        m_s.Lines.pop_back();
        // Blanking the type is what removes the step; its other columns keep their values until a
        // later step writes them.
        if (m_s.StepCount >= 1) m_shuffle.SetType(m_s.StepCount, ' ');
        --m_s.StepCount;
    };
    removeLast();
    // The erased step was the drop of a grab kept in hand: the grab goes too.
    if (m_s.SelectedLine != static_cast<int>(m_s.Lines.size()) - 1 && m_s.Lines.size() > 1) removeLast();
    m_s.CurrentStep = std::min(m_s.CurrentStep, m_s.StepCount + 1);
    if (m_hooks.Save) m_hooks.Save();
    m_replay.Redraw();
    return std::nullopt;
}

void EditorGestures::ListClick(int line) {
    const bool quiet = m_s.Quiet;
    m_s.Quiet = true;
    m_s.CurrentStep = 1;
    m_s.NextPileNumber = 3;
    m_replay.ReplaySteps(0, line + 1);
    m_s.Quiet = quiet;
    m_s.SelectedLine = line;
    m_replay.Redraw();
}

}  // namespace ovanta
