#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "betting/BettingHost.h"
#include "betting/FRMSIMBET.h"
#include "betting/MultiBetModel.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace ovanta {

// Multi-betting: a betting strategy made of up to six others, each betting from its start card
// on. Saves the set as its own strategy file and hands its number back.
class frmMultB : public QDialog {
    Q_OBJECT
  public:
    // openExisting: the set `setNumber`, whose record is `setRecord`; else a new set, numbered
    // from the names file's counter.
    frmMultB(BettingHost host, bool openExisting, int setNumber, const BetStrategyRecord& setRecord,
             QWidget* hub = nullptr);

    // False when no number was free for a new set (after a notice): the dialog is not shown.
    bool HasNumber() const { return m_multiNumber > 0; }
    int MultiNumber() const { return m_multiNumber; }
    // The saved set's number; 0 when the dialog closed without saving.
    int ChosenStrategyNumber() const { return m_chosen; }
    QString SavedName() const { return m_savedName; }
    const MultiBetRows& Rows() const { return m_rows; }
    void DoCH();

    // Seam for tests: how a row's configurator is shown. Unset: modally.
    std::function<BetConfiguratorOutcome(const BetConfiguratorRequest&)> ShowConfigurator;

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void BuildControls();
    void ShowRow(int r);
    void AttachRow(int r);
    void RemoveRow(int r);
    void ModifyRow(int r);
    void Save();
    BetConfiguratorOutcome RunConfigurator(const BetConfiguratorRequest& request);
    BetStrategyRecord ReadRecord(int number) const;

    BettingHost m_host;
    QWidget* m_hub = nullptr;
    BetStrategyRecord m_record;  // the record last read here; the saved set keeps its other fields
    MultiBetRows m_rows;
    int m_multiNumber = 0;
    int m_chosen = 0;
    QString m_savedName;
    bool m_placed = false;

    std::array<QLabel*, MultiBetRows::kRows> m_names{};
    std::array<QLabel*, MultiBetRows::kRows + 1> m_seats{};
    std::array<QSpinBox*, MultiBetRows::kRows> m_starts{};  // rows 1..5
    QLineEdit* m_name = nullptr;
};

}  // namespace ovanta
