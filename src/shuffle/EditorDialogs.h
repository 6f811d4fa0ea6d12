#pragma once

#include <QDialog>
#include <vector>

#include "shuffle/PlugPlan.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace ovanta {

class ShuffleHost;

// "OVShuffle Plug": confirms the pointer's plug or splits the from-stack into up to four plugs.
// No close box; Escape is ignored: OK is the only way out.
class frmPlug : public QDialog {
    Q_OBJECT

  public:
    frmPlug(ShuffleHost& host, int cardsLifted, int cardsLeft, int plugPosition, QWidget* parent = nullptr);

    const std::vector<PlugStep>& Plugs() const { return m_plugs; }
    QSpinBox* PlugCount() const { return optACC; }
    QTableWidget* Grid() const { return G10; }
    void ClickOk();

  protected:
    void reject() override {}
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SetRows(int plugs);
    void CellEdited(int row, int column);

    ShuffleHost& m_host;
    int m_total = 0;
    bool m_grabByCards = false;
    bool m_plugByCards = false;
    bool m_editing = false;
    std::vector<PlugStep> m_plugs;
    QSpinBox* optACC = nullptr;
    QTableWidget* G10 = nullptr;
};

// "OVShuffle Details": the pairs of grabs of a riffle & restack or a stepladder (with "Top First").
class frmSTRR : public QDialog {
    Q_OBJECT

  public:
    frmSTRR(ShuffleHost& host, bool stepladder, QWidget* parent = nullptr);

    // Pairs, negative when "Top First" is ticked.
    int Value() const;
    QSpinBox* Pairs() const { return optACC; }
    QCheckBox* TopFirst() const { return OptTop; }

  protected:
    void reject() override {}
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSpinBox* optACC = nullptr;
    QCheckBox* OptTop = nullptr;
};

}  // namespace ovanta
