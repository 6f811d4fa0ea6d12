#pragma once

#include <QDialog>
#include <array>

#include "drills/DrillsHost.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class QSlider;

namespace ovanta {

// The general drill options: answer input, answer keys, countdown and rating balance. Whatever it
// shows is stored and saved when it closes, by any way.
class frmGenOpt : public QDialog {
    Q_OBJECT
  public:
    frmGenOpt(DrillsHost& host, QWidget* parent = nullptr);

    static QStringList KeyEntries();

    void done(int result) override;

    std::array<QComboBox*, 11> Keys{};
    std::array<QRadioButton*, 4> InputModes{};
    QSpinBox* KeyCount = nullptr;
    QSpinBox* Countdown = nullptr;
    QSlider* Balance = nullptr;

  private:
    void Store();

    DrillsHost& m_host;
    bool m_stored = false;
};

}  // namespace ovanta
