#pragma once

#include <QDialog>
#include <array>

#include "shuffle/ShuffleDefaults.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace ovanta {

class ShuffleHost;

// "OVShuffle Defaults": the parameters new steps of the video editor get, how riffles treat
// uneven halves, nines as tens, the table's animation and the discard pick-up order. Closing
// stores everything; it stays open until the four riffle percentages are numbers totalling 100.
class frmstd : public QDialog {
    Q_OBJECT

  public:
    explicit frmstd(ShuffleHost& host, QWidget* parent = nullptr);

    // The riffle grid's percentage cell (column 1..4).
    void SetRiffleCell(int column, const QString& text);
    QString RiffleCell(int column) const;

  protected:
    void done(int result) override;

  private:
    ShuffleDefaultsValues ShownValues() const;

    ShuffleHost& m_host;
    std::array<QRadioButton*, 2> optq{};
    std::array<QRadioButton*, 2> optpq{};
    std::array<QRadioButton*, 3> optpq2{};
    std::array<QSpinBox*, 7> optCards{};
    QCheckBox* OptMatch = nullptr;
    QCheckBox* OptNines = nullptr;
    QCheckBox* OptNeat = nullptr;
    QCheckBox* OptPick1 = nullptr;
    QCheckBox* OptPick2 = nullptr;
    QTableWidget* GRF = nullptr;
    QPushButton* cmdball = nullptr;
};

}  // namespace ovanta
