#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/PlayerRecord.h"

namespace ovanta {

class frmtable;

// The black backdrop behind the table: a plain maximised black window without border, kept out
// of the task bar. Whenever it is activated or clicked it hands the focus back to the table, so it
// never stays in front of it. Option 194 ("Don't blackout Windows") turns it off.
class frmBlack : public QWidget {
    Q_OBJECT

  public:
    explicit frmBlack(QWidget* table = nullptr);

    void SetTable(QWidget* table) { m_table = table; }
    // Follows the table window: minimising it takes the backdrop away, restoring it brings the
    // backdrop back for the player (the run's one record, read at each restore).
    void FollowTable(frmtable& table, const PlayerRecord& record);
    // Shows it maximised, unless the player turned the backdrop off; then it is hidden.
    void ShowFor(const PlayerRecord& record);
    static bool Wanted(const PlayerRecord& record);

  protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void FocusTable();
    void KeepModalOnTop();

    QPointer<QWidget> m_table;
};

}  // namespace ovanta
