#pragma once

#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "round/OptionFlags.h"
#include "round/TableView.h"
#include "shell/TableInputSink.h"
#include "table_input/ChipDrag.h"
#include "table_input/PopupMenus.h"
#include "table_input/TableKeyInput.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class TableRound;
class FullRound;
class HeldStackOverlay;
class MenuBandHover;

// The table played by mouse and keys: chips picked up, carried and dropped, strokes for Hit and
// Stand, the pop-up menus, the status box's insurance click, the bet box and the table keys. The
// table window forwards its events here; money moves through the chip model, actions through the
// action buttons' own click actions and the round's entry points.
class TableInput : public QObject, public TableInputSink {
    Q_OBJECT

  public:
    TableInput(Game& game, Services& services, frmtable& table, TableRound& round, FullRound* play);
    ~TableInput() override;

    // The deal control's action; unset: the round's next step.
    void SetDealOrContinue(std::function<void()> deal) { m_deal = std::move(deal); }
    // Mouse and keys are ignored meanwhile (a paused tournament, an error display).
    void SetInputBlocked(bool blocked) { m_inputBlocked = blocked; }
    // A fact owned elsewhere that also blocks input (the table commands' pause).
    void SetInputBlockedBy(std::function<bool()> blocked) { m_blockedBy = std::move(blocked); }
    // The tracked shoe's mark at a shoe position (1 marked card, 2 key card, 0 none), owned by the
    // shuffle tracking; the card menu names it.
    void SetShoeMarkAt(std::function<int(int shoePosition)> markAt) { m_shoeMarkAt = std::move(markAt); }
    // With two or more humans: the seat whose turn it is, owned by the table's turn hand-over.
    // Unset: the seat of the current hand.
    void SetTurnSeat(std::function<int()> seat) { m_turnSeat = std::move(seat); }

    void TableMousePress(QMouseEvent& event) override;
    void TableMouseMove(QMouseEvent& event) override;
    void TableMouseRelease(QMouseEvent& event) override;
    void TableDoubleClick(QMouseEvent& event) override;
    void StatusBoxRelease(QMouseEvent& event) override;
    bool TableKeyPress(QKeyEvent& event) override;
    bool TableKeyRelease(QKeyEvent& event) override;

    // The same handling with table pixels and button codes (1 left, 2 right, 4 middle).
    void MouseDown(int button, double x, double y);
    void MouseMove(double x, double y);
    void MouseUp(int button, double x, double y);
    void KeyPress(int charCode);
    // Windows key numbers (27 Esc, 115 F4, the digits and the pad's codes).
    void KeyUp(int virtualKey);

    // A tool chosen in a pop-up menu (or by the dispatcher) by its name.
    bool RunTool(const std::string& name);

    const HeldChipsState& Held() const { return m_held; }
    QMenu* Popup() const { return m_popup; }
    QLabel* BetBox() const { return m_betBox; }
    HeldStackOverlay& Overlay() const { return *m_overlay; }
    int BettingSeat() const { return m_bettingSeat; }
    std::array<std::int16_t, 15> BetMenuCodes() const { return m_betCodes; }

  private:
    // An action button awaits a decision: between rounds Hit and Stand stand for Deal and Rebet.
    bool Open(ActionButton button) const;
    ChipInputContext Context();
    OptionFlags Options() const;
    int TurnSeat() const;
    bool Tournament() const;
    // The character is one of the player's seventeen table keys.
    bool IsTableKey(int charCode) const;
    void Deal();
    void ArmStepTimer();
    void Redraw(const PressResult& result);
    void RedrawBankroll(int stack = -1);
    void RedrawHand(int hand, int mode = 0);
    void ShowMessage(const std::string& text, const std::string& title, bool critical);
    // The held chips as the overlay draws them.
    void ShowHeld();
    QRect ClipRect() const;
    // The pointer with nothing held: the hot spots' statistics panels, and under "Peek under
    // mouse" a look at the face-down cards of a seat's first hand.
    void HoverPeekPanels(double x, double y);
    // The pointer on a control-bar tool: Tray, Errors, Bankroll and Shoe open their statistics
    // panel beside the bar; any other tool closes the panels.
    void ToolHover(const QString& band, const QString& name);
    void PeekUnderMouse(double x, double y);
    QPointF Clipped(double x, double y) const;

    // The release's parts.
    void DropOrReturn(int saved, double x, double y);
    void FlyBack(int saved, double x, double y);
    void UseStake(int saved, const DropTarget& target, double x, double y);
    bool AnswerGesture();
    void RightRelease(double x, double y);
    void RunMouseButtonAction(int button);
    void PlayForMe();
    void BetFromMenu(int entry);
    void InsureKey();
    void PassKey();
    void ClickStatusBox();

    // The bet box.
    void OpenBetBox(bool holdDecision);
    void CloseBetBox();
    void CommitBetBox();
    // A key the open bet box does not take: it says so, and the amount stays as typed.
    void RefuseBetBoxKey();
    int BettingHand() const;
    void ReturnSeatBets(int firstHand);
    void PlaceMainBet(int hand, Money amount);

    Game& m_game;
    Services& m_services;
    frmtable& m_table;
    TableRound& m_round;
    FullRound* m_play;
    std::function<void()> m_deal;
    HeldChipsState m_held;
    OptionFlags m_options;  // what the chip model reads, refreshed at each press and release
    HeldStackOverlay* m_overlay = nullptr;
    MenuBandHover* m_menuBand = nullptr;
    QPointer<QMenu> m_popup;
    QLabel* m_betBox = nullptr;
    QLabel* m_pickUpCount = nullptr;
    bool m_inputBlocked = false;
    std::function<bool()> m_blockedBy;
    std::function<int(int)> m_shoeMarkAt;
    bool InputBlocked() const { return m_inputBlocked || (m_blockedBy && m_blockedBy()); }
    bool m_returning = false;  // chips fly back: presses and releases wait
    QPoint m_lastPointer;
    int m_markedSlot = -1;
    int m_hoverZone = -1;  // the hot spot whose panel the pointer opened
    // The tool and pointer place of the last hover: Qt hovers the tool again when a modal window
    // (Stack the Deck's picker) closes over a pointer that never moved.
    QString m_hoverTool;
    QPoint m_hoverToolAt;
    bool m_peeking = false;  // a peek waits its time out: moves meanwhile do not peek again
    int m_bettingSeat = 1;
    long m_bettingSeatRound = 0;  // the rounds ended when the betting seat was last chosen
    int m_modifiedKey = 0;        // the Qt key last pressed with Alt, Ctrl or the logo key
    std::function<int()> m_turnSeat;
    std::array<std::int16_t, 15> m_betCodes{};
};

}  // namespace ovanta
