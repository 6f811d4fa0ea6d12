#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ovanta {

class PlayingSetupHost;
class StrategyHost;

// "Playing Strategies": the player's primary, side-count and count-by-inference strategies and
// the ace and insurance side counts, with the ways into the attach dialog, the definition
// wizard, the strategy tables and the multi-strategy dialog.
class frmPlayAll : public QDialog {
    Q_OBJECT

  public:
    frmPlayAll(StrategyHost& host, PlayingSetupHost& setup, QWidget* parent = nullptr);

    // cmdsys, cmdSC, cmdInf
    void AttachPrimary();
    void AttachSideCount();
    void AttachInference();
    // cmdClear(0) side count, cmdClear(1) count by inference
    void ClearRow(int index);
    void DefineStrategies();
    void DisplayTables();
    // cmdMultP; an existing multi-depth strategy opens when number is above 0.
    void AssembleMulti(int number = 0);

  protected:
    void done(int result) override;

  private:
    void BuildControls();
    void ShowSideCountName();
    void ShowInferenceName();
    void Finish();

    StrategyHost& m_host;
    PlayingSetupHost& m_setup;
    bool m_finished = false;

    QLabel* m_based = nullptr;
    QLabel* m_sideCount = nullptr;
    QLabel* m_inference = nullptr;
    QCheckBox* m_aces = nullptr;
    QCheckBox* m_tens = nullptr;
    QPushButton* m_balloons = nullptr;
};

}  // namespace ovanta
