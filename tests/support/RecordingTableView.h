#pragma once

#include <string>
#include <vector>

#include "round/TableView.h"

namespace ovanta {

// A TableView that draws nothing and writes each call as one line ("DrawCard 70 12 up FromShoe"),
// so a test asserts the sequence a step made.
class RecordingTableView : public TableView {
  public:
    const std::vector<std::string>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }
    // The frames the cut card's slide takes here (none: laid at once, as on a view that does not
    // animate).
    int CutCardSlideFrames = 0;
    // The calls whose line starts with prefix ("DrawCard").
    std::vector<std::string> CallsOf(const std::string& prefix) const;

    void ShowControl(TableControl control, bool shown, int index) override;
    void EnableControl(TableControl control, bool enabled, int index) override;
    void SetCaption(TableControl control, const std::string& caption, int index) override;
    void FocusDealControl() override;
    void ColorControl(TableControl control, std::uint32_t back, std::uint32_t fore) override;
    void SetActionButton(ActionButton button, bool enabled) override;
    void SetInsureTool(bool open) override;
    void SetDealTools(bool between) override;
    void SetMenuTool(bool between) override;
    void SetFoulTools(bool open) override;
    void ShowActionButton(ActionButton button, bool shown) override;
    void ShowStatus(const std::string& text, std::uint32_t color) override;
    void ShowLimitSign(const std::string& caption, std::uint32_t backColor, std::uint32_t foreColor) override;
    void DrawCard(int slot, int card, bool faceUp, CardAnimation animation) override;
    void PickUpCards(int hand) override;
    void GatherCards(int hand) override;
    void ClearHandCards(int hand) override;
    void CollectHandCards(int hand) override;
    void EraseCutCardUnder(int place) override;
    void RestoreDirtyAreas() override;
    int OpenBatches() const override { return m_batchDepth; }
    void DrawBankroll(Money bankroll, int stack, DrawMode mode) override;
    void DrawHandMoney(const BetsTable& bets, int hand, int mode) override;
    void ShowSeatMoney(int seat, Money amount) override;
    void MoveChips(int from, int to, Money amount, int dx, int dy) override;
    void ShowTurnMarker(int slot) override;
    void DrawShoeAndTray(int cardsDealt, DrawMode mode) override;
    int CutCardFrames() const override { return CutCardSlideFrames; }
    void SlideCutCard(int frame) override;
    void ShowCutCard() override;
    void ShowCountPeek() override;
    void ShowCountPanel() override;
    void ShowPeekPanel(int panel) override;
    void HidePeekPanels() override;
    void HideCountPeek() override;
    void ShowResult(int hand, const std::string& text, std::uint32_t color) override;
    void ClearResults() override;
    void ShowSideBetResult(int hand, int kind, const std::string& text) override;
    void PlaySound(const std::string& file) override;
    void ArmStepTimer(int milliseconds) override;
    void StopStepTimer() override;
    void SetTournamentClock(bool running) override;

  private:
    // Batches nest as on the table: the depth is kept, and a batch open at the clean-up between
    // rounds fails the test.
    void BeginBatchDraw() override;
    void EndBatchDraw() override;
    void Record(std::string line) { m_calls.push_back(std::move(line)); }
    std::vector<std::string> m_calls;
    int m_batchDepth = 0;
};

const char* ControlName(TableControl control);
const char* AnimationName(CardAnimation animation);

}  // namespace ovanta
