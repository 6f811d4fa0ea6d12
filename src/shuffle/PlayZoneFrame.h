#pragma once

#include <QGroupBox>
#include <functional>

#include "engine/PlayerRecord.h"

class QCheckBox;
class QTableWidget;

namespace ovanta {

// The cut window's "Play Zone Count" frame: the check box optPZ and the grid GPZ of Start Card,
// End Card, IRC and TC Numerator. The record changes only at Store (the window's close).
class PlayZoneFrame : public QGroupBox {
  public:
    // refused shows "Non-numeric character" for an entry the grid does not take.
    PlayZoneFrame(std::function<void()> refused, QWidget* parent);

    void Load(const PlayerRecord& player);
    void Store(PlayerRecord& player) const;
    QTableWidget* Grid() const { return GPZ; }
    QCheckBox* OnBox() const { return optPZ; }

  private:
    QCheckBox* optPZ = nullptr;
    QTableWidget* GPZ = nullptr;
};

}  // namespace ovanta
