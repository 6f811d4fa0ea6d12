/*
 * Turns calls to the table view into lines of text, kept in the order they came, so that a test
 * can compare what a step asked to be drawn. The overrides build a line from the call's name and
 * its arguments and pass it to Record; small helpers give numbers, money, buttons and controls one
 * spelling throughout. CallsOf picks lines out again by how they begin. The one other thing
 * tracked here is the depth of open draw batches, which is checked with test expectations as the
 * calls arrive.
 */
#include "support/RecordingTableView.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Format.h"

namespace ovanta {

namespace {

// Taking long long lets slots, negative offsets and unsigned colours share one helper: a 32-bit
// colour of 0xFFFFFFFF prints as 4294967295, not as -1.
std::string Num(long long v) {
    return std::to_string(v);
}

// All amounts go through the same pattern, so equal money gives equal text whichever call recorded
// it.
std::string Amount(Money m) {
    return FormatNumber(m, "0.00");
}

const char* ButtonName(ActionButton b) {
    switch (b) {
        case ActionButton::Hit:
            return "Hit";
        case ActionButton::Stand:
            return "Stand";
        case ActionButton::Double:
            return "Double";
        case ActionButton::Split:
            return "Split";
        case ActionButton::Surrender:
            return "Surrender";
    }
    // Reached only by a value that no case names; the switch has no default, so a compiler can
    // warn when a new button is left out.
    return "?";
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

// The result is the second word in the ShowControl, EnableControl, ColorControl and SetCaption
// lines. Tests compare whole strings, so the spelling and the mixed upper and lower case are part
// of what they expect.
const char* ControlName(TableControl c) {
    switch (c) {
        case TableControl::StatusBox:
            return "statbox";
        case TableControl::ErrorPanel:
            return "pnlerr";
        case TableControl::ErrorPanelB:
            return "PnlErrB";
        case TableControl::Question:
            return "cmdq";
        case TableControl::Camouflage:
            return "cmdCam";
        case TableControl::DealControl:
            return "cmdcont";
        case TableControl::LimitSign:
            return "cmdlimit";
        case TableControl::Marker:
            return "cmdmarker";
        case TableControl::DealerError:
            return "cmderror";
        case TableControl::Tray:
            return "cmdTray";
        case TableControl::HideCustomize:
            return "cmdhide";
        case TableControl::Customize:
            return "cmdcust";
        case TableControl::SideBet:
            return "cmdSBet";
        case TableControl::Go:
            return "cmdGo";
        case TableControl::Stop:
            return "cmdStop";
        case TableControl::Chips:
            return "cmdChips";
        case TableControl::CardArea:
            return "cardarea";
        case TableControl::TournamentBoard:
            return "pnltour";
        case TableControl::TournamentPanel:
            return "pnlt1";
        case TableControl::TablePanel:
            return "Panel3D1";
    }
    return "?";
}

// Gives the last word of a DrawCard line; a new animation needs a case here, or its lines end in a
// question mark.
const char* AnimationName(CardAnimation a) {
    switch (a) {
        case CardAnimation::None:
            return "None";
        case CardAnimation::TurnInPlace:
            return "TurnInPlace";
        case CardAnimation::TurnHoleCard:
            return "TurnHoleCard";
        case CardAnimation::MoveDealerCard:
            return "MoveDealerCard";
        case CardAnimation::FromShoe:
            return "FromShoe";
    }
    return "?";
}

// Matches at the start of the line only and keeps the order of the calls. The prefix is plain
// text, not a whole word: "DrawCard 7" also finds slot 70, while "DrawCard 7 " with the space
// finds slot 7 alone. An empty prefix returns every line.
std::vector<std::string> RecordingTableView::CallsOf(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : m_calls)
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
}

void RecordingTableView::ShowControl(TableControl control, bool shown, int index) {
    // The index comes before the state, as in "ShowControl cmdGo 0 on".
    Record(std::string("ShowControl ") + ControlName(control) + " " + Num(index) + " " + OnOff(shown));
}
void RecordingTableView::EnableControl(TableControl control, bool enabled, int index) {
    Record(std::string("EnableControl ") + ControlName(control) + " " + Num(index) + " " + OnOff(enabled));
}
void RecordingTableView::ColorControl(TableControl control, std::uint32_t back, std::uint32_t fore) {
    // Colours are written in decimal, background first, so a test that thinks in hex must convert:
    // 0xFF appears as 255.
    Record(std::string("ColorControl ") + ControlName(control) + " " + std::to_string(back) + " " +
           std::to_string(fore));
}

void RecordingTableView::SetCaption(TableControl control, const std::string& caption, int index) {
    // The quotes make an empty caption visible as "". Quotes within the caption are not escaped.
    Record(std::string("SetCaption ") + ControlName(control) + " " + Num(index) + " \"" + caption + "\"");
}
void RecordingTableView::FocusDealControl() {
    Record("FocusDealControl");
}
void RecordingTableView::SetActionButton(ActionButton button, bool enabled) {
    Record(std::string("SetActionButton ") + ButtonName(button) + " " + OnOff(enabled));
}
void RecordingTableView::SetInsureTool(bool open) {
    Record(std::string("SetInsureTool ") + OnOff(open));
}
void RecordingTableView::SetDealTools(bool between) {
    // Here "on" stands for between being true, not for a single tool being shown.
    Record(std::string("SetDealTools ") + OnOff(between));
}
void RecordingTableView::SetMenuTool(bool between) {
    Record(std::string("SetMenuTool ") + OnOff(between));
}
void RecordingTableView::SetFoulTools(bool open) {
    Record(std::string("SetFoulTools ") + OnOff(open));
}
// Kept apart from SetActionButton by its first word: that one records enabled or not, this one
// shown or not.
void RecordingTableView::ShowActionButton(ActionButton button, bool shown) {
    Record(std::string("ShowActionButton ") + ButtonName(button) + " " + OnOff(shown));
}
void RecordingTableView::ShowStatus(const std::string& text, std::uint32_t color) {
    Record("ShowStatus \"" + text + "\" " + Num(color));
}
void RecordingTableView::ShowLimitSign(const std::string& caption, std::uint32_t backColor,
                                       std::uint32_t foreColor) {
    Record("ShowLimitSign \"" + caption + "\" " + Num(backColor) + " " + Num(foreColor));
}
void RecordingTableView::DrawCard(int slot, int card, bool faceUp, CardAnimation animation) {
    // The inner parentheses are needed because + binds tighter than the conditional operator. The
    // face words carry their own spaces on both sides.
    Record("DrawCard " + Num(slot) + " " + Num(card) + (faceUp ? " up " : " down ") +
           AnimationName(animation));
}
void RecordingTableView::PickUpCards(int hand) {
    Record("PickUpCards " + Num(hand));
}
void RecordingTableView::GatherCards(int hand) {
    Record("GatherCards " + Num(hand));
}
void RecordingTableView::ClearHandCards(int hand) {
    Record("ClearHandCards " + Num(hand));
}
void RecordingTableView::CollectHandCards(int hand) {
    Record("CollectHandCards " + Num(hand));
}
void RecordingTableView::EraseCutCardUnder(int place) {
    Record("EraseCutCardUnder " + Num(place));
}
void RecordingTableView::RestoreDirtyAreas() {
    Record("RestoreDirtyAreas");
    // An expectation reports the failure and lets the test run on, and the call has been recorded
    // by then, so the list still shows where it happened.
    EXPECT_EQ(m_batchDepth, 0) << "a draw batch is open at the clean-up between rounds";
}
void RecordingTableView::BeginBatchDraw() {
    Record("BeginBatchDraw");
    // A depth rather than a flag, since batches may nest: after two begins and one end, a batch is
    // still open.
    ++m_batchDepth;
}
void RecordingTableView::EndBatchDraw() {
    Record("EndBatchDraw");
    EXPECT_GT(m_batchDepth, 0) << "a draw batch closed that was not open";
    // An end without a begin is reported, but the depth stays at 0. At -1 the next begin would
    // bring it to 0, and the check at the clean-up would miss a batch left open.
    if (m_batchDepth > 0) --m_batchDepth;
}
void RecordingTableView::DrawBankroll(Money bankroll, int stack, DrawMode mode) {
    // The mode is written as its enum number, so reordering DrawMode changes the recorded lines.
    Record("DrawBankroll " + Amount(bankroll) + " " + Num(stack) + " " + Num(static_cast<int>(mode)));
}
void RecordingTableView::DrawHandMoney(const BetsTable& bets, int hand, int mode) {
    // The hand's main bet shows what the view was given.
    const Money main = hand > 0 && hand < BetsTable::kHands ? bets(2, hand) : Money();
    Record("DrawHandMoney " + Num(hand) + " " + Num(mode) + " " + Amount(main));
}
void RecordingTableView::ShowSeatMoney(int seat, Money amount) {
    Record("ShowSeatMoney " + Num(seat) + " " + Amount(amount));
}
void RecordingTableView::MoveChips(int from, int to, Money amount, int dx, int dy) {
    // The order is from, to, amount, then the two offsets, which may be negative.
    Record("MoveChips " + Num(from) + " " + Num(to) + " " + Amount(amount) + " " + Num(dx) + " " + Num(dy));
}
void RecordingTableView::ShowTurnMarker(int slot) {
    Record("ShowTurnMarker " + Num(slot));
}
void RecordingTableView::DrawShoeAndTray(int cardsDealt, DrawMode mode) {
    Record("DrawShoeAndTray " + Num(cardsDealt) + " " + Num(static_cast<int>(mode)));
}
void RecordingTableView::SlideCutCard(int frame) {
    Record("SlideCutCard " + Num(frame));
}
void RecordingTableView::ShowCutCard() {
    Record("ShowCutCard");
}
// Shares its beginning with ShowCountPanel, so the prefix "ShowCountP" finds both.
void RecordingTableView::ShowCountPeek() {
    Record("ShowCountPeek");
}
void RecordingTableView::ShowCountPanel() {
    Record("ShowCountPanel");
}
void RecordingTableView::ShowPeekPanel(int panel) {
    Record("ShowPeekPanel " + Num(panel));
}
void RecordingTableView::HidePeekPanels() {
    Record("HidePeekPanels");
}
void RecordingTableView::HideCountPeek() {
    Record("HideCountPeek");
}
void RecordingTableView::ShowResult(int hand, const std::string& text, std::uint32_t color) {
    // The text is quoted because the colour follows it.
    Record("ShowResult " + Num(hand) + " \"" + text + "\" " + Num(color));
}
void RecordingTableView::ClearResults() {
    Record("ClearResults");
}
void RecordingTableView::ShowSideBetResult(int hand, int kind, const std::string& text) {
    // The text stands last and without quotes, unlike in ShowResult, so it runs to the end of the
    // line.
    Record("ShowSideBetResult " + std::to_string(hand) + " " + std::to_string(kind) + " " + text);
}
void RecordingTableView::PlaySound(const std::string& file) {
    Record("PlaySound " + file);
}
void RecordingTableView::ArmStepTimer(int milliseconds) {
    // Nothing is scheduled: only the request is kept, and no step follows from it by itself.
    Record("ArmStepTimer " + Num(milliseconds));
}
void RecordingTableView::StopStepTimer() {
    Record("StopStepTimer");
}
void RecordingTableView::SetTournamentClock(bool running) {
    // Only the switching is recorded; no time is counted here.
    Record(std::string("SetTournamentClock ") + OnOff(running));
}

}  // namespace ovanta
