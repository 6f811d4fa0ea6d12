#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <array>

#include "helper/QuickStartModel.h"
#include "shell/LimitSign.h"

class QLabel;
class QPushButton;

namespace ovanta {

struct Game;
struct FormLook;
class frmtable;
class Helper;
class Waits;

// The Quick Start Wizard: fourteen steps over the table, each with a text the helper reads and a
// live demonstration on the table. It borrows the decks, the cards dealt, the bankroll, the speed
// and the limit sign, and puts them back at every step and when it closes.
class frmquick : public QDialog {
    Q_OBJECT

  public:
    // helper may be null (the character is missing): the wizard runs silent.
    frmquick(Game& game, frmtable& table, Helper* helper, Waits& waits, FormLook* look = nullptr);
    ~frmquick() override;

    int Step() const { return m_step; }
    QString PanelText() const;
    // A press of "&Next" (0), "&Back" (1) or "E&xit" (2).
    void Click(int index);
    // One tick of the step animations (every 50 ms, 700 ms in step 3).
    void Tick();

  protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

  private:
    void PutTableBack();
    void Place(QuickSide side);
    void RunStep();
    void FinishWizard();
    // The table's gesture arrows ("arrow1" stand, "arrow2" hit), made on first use.
    QLabel* Arrow(int step);
    void HideArrows();

    Game& m_game;
    frmtable& m_table;
    Helper* m_helper;
    Waits& m_waits;
    QLabel* m_pp = nullptr;
    std::array<QPushButton*, 3> m_cmdcmd{};
    QTimer m_timer1;
    int m_step = -1;
    bool m_toggle = false;
    int m_counter = 0;
    QPointer<QLabel> m_arrow1, m_arrow2;
    QuickStartSaved m_saved;
    LimitSignLook m_sign;
    bool m_closed = false;
};

}  // namespace ovanta
