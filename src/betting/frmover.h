#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "base/RecordFile.h"
#include "betting/BettingHost.h"
#include "betting/OverUnderModel.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ovanta {

// The Over/Under strategy in use and the names of the user presets, as the run keeps them.
struct OverUnderInUse {
    OverUnderRecord& Strategy;
    std::array<std::string, 3>& PresetNames;
    // Called whenever the strategy in use changed in memory (the count copies its points).
    std::function<void()> Changed;
};

// The Over/Under 13 strategy: the point count, triggers, divisor and starting count in use, the
// fixed presets and three user presets of ou.dat.
class frmover : public QDialog {
    Q_OBJECT
  public:
    frmover(BettingHost host, OverUnderInUse inUse, QWidget* parent = nullptr);
    ~frmover() override;

    bool FileOpen() const { return m_file.IsOpen(); }

  protected:
    void done(int result) override;

  private:
    void BuildControls();
    void ShowOverUnder();
    void StoreOverUnder();
    bool ValidateOverUnder();
    void LoadClicked(int k);
    void Exit();
    void Tick();
    OverUnderBoxes Boxes() const;
    QLineEdit* BoxFor(OverUnderBox box, int pointIndex) const;
    void WriteRecord(int number);

    BettingHost m_host;
    OverUnderInUse m_inUse;
    RecordFile m_file;
    bool m_exiting = false;
    bool m_showing = false;

    std::array<QLineEdit*, 10> m_points{};
    std::array<QLineEdit*, 3> m_names{};
    std::array<QPushButton*, 9> m_load{};
    std::array<QRadioButton*, 3> m_divisor{};
    QLineEdit* m_over = nullptr;
    QLineEdit* m_under = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_adjust = nullptr;
    QCheckBox* m_warning = nullptr;
};

}  // namespace ovanta
