#pragma once

#include <QWidget>
#include <array>

#include "engine/PlayStrategyRecord.h"

class QRadioButton;
class QTableWidget;

namespace ovanta {

// The strategy-table window's Insurance/Counts tab: count tags, starting counts, the insurance
// tables and the insurance rule of the active strategy, for display only.
class InsuranceCountsPanel : public QWidget {
  public:
    InsuranceCountsPanel(bool twoTagTables, QWidget* parent);
    // Fills the grids; a strategy whose starting counts were never filled gets them first.
    void Fill(PlayStrategyRecord& record);

  private:
    std::array<QTableWidget*, 4> m_countGrids{};  // G10..G13
    std::array<QRadioButton*, 4> m_opti{};
};

}  // namespace ovanta
