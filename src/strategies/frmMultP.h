#pragma once

#include <QDialog>
#include <array>

#include "engine/PlayStrategyRecord.h"
#include "strategies/MultiStrategySet.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace ovanta {

class StrategyHost;

// Which multi-depth strategy the dialog works on: a new one under a number already handed out,
// or an existing one to edit.
struct MultiOpening {
    int Number = 0;
    bool Existing = false;
};

// "Multi-Strategy Facility": up to six playing strategies, each from its own start card, saved
// as one multi-depth strategy that becomes the player's primary strategy.
class frmMultP : public QDialog {
    Q_OBJECT

  public:
    frmMultP(StrategyHost& host, MultiOpening opening, QWidget* parent = nullptr);

    // The number saved, or 0 when the dialog closed without saving.
    int ChosenStrategyNumber() const { return m_chosen; }
    QString SavedName() const { return m_savedName; }
    int MultiNumber() const { return m_multiNumber; }
    // The rows as shown, start cards read from their boxes.
    MultiRows CurrentRows() const;

    // cmdAtt(r): the attach dialog chooses the row's strategy; cancelling it leaves the row.
    void AttachRow(int row);
    void RemoveRow(int row);
    void Save();

  protected:
    void reject() override;  // Cancel and the title-bar close: nothing saved

  private:
    void BuildControls();
    void OpenExisting();
    void ShowRow(int row);

    StrategyHost& m_host;
    int m_multiNumber = 0;
    int m_chosen = 0;
    QString m_savedName;
    // The dialog's own rows; the engine's depth set changes only when it loads a strategy.
    MultiRows m_rows;
    // What a save writes besides the rows: the strategy attached last, or the opened set.
    PlayStrategyRecord m_buffer;

    std::array<QLabel*, kMultiRows> m_names{};
    std::array<QSpinBox*, kMultiRows> m_starts{};  // [0] unused: row 0 starts at card 1
    QLineEdit* m_name = nullptr;
};

}  // namespace ovanta
