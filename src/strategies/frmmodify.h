#pragma once

#include <QDialog>
#include <array>

#include "engine/PlayStrategyRecord.h"
#include "strategies/DefinePages.h"

class QLabel;
class QRadioButton;

namespace ovanta {

class DefineHost;
class TableButtonBox;

// "Modify Tables": a status button for every decision table of every rule variant of the strategy
// being defined. A table button opens the strategy-table window on that table, a Copy button fills
// the variant from the base tables; the strategy file is rewritten after each. Works on the
// wizard's record and codes, never on the engine's tables.
class frmmodify : public QDialog {
    Q_OBJECT

  public:
    frmmodify(DefineHost& host, PlayStrategyRecord& record, TableStatus& status, QWidget* parent = nullptr);
    ~frmmodify() override;

    // A mouse button released over the button box at (x, y) in its pixels.
    void ReleaseAt(int x, int y);
    // OpenVariantTable: Copy for row 6, else the strategy-table window on the table; then saves.
    void OpenVariantTable(int row, int column);
    // opts(0) / opts(1): which deck counts columns 1, 3 and 5 serve.
    void ChooseDeckSplit(int split);
    QString DeckCaptionText(int column) const;
    bool SingleStrategyNoteShown() const;
    // False after a notice when the file could not be written; the tables stay in the dialog.
    bool SaveVariantTables();

  private:
    void DrawTableButtons();

    DefineHost& m_host;
    PlayStrategyRecord& m_record;
    TableStatus& m_status;
    TableButtonBox* m_box = nullptr;
    QLabel* m_singleNote = nullptr;
    QLabel* m_loading = nullptr;
    std::array<QLabel*, 6> m_deckCaptions{};
    std::array<QRadioButton*, 2> m_split{};
};

}  // namespace ovanta
