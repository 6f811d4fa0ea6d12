#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The black backdrop behind the table: a plain maximised black window without border, kept out
// of the task bar. Whenever it is activated or clicked it hands the focus back to the table, so it
// never stays in front of it. Option 194 ("Don't blackout Windows") turns it off.
class frmBlack : public QWidget {
    Q_OBJECT

  public:
    explicit frmBlack(QWidget* table = nullptr);

    void SetTable(QWidget* table) { m_table = table; }
    // Shows it maximised, unless the player turned the backdrop off; then it is hidden.
    void ShowFor(const PlayerRecord& record);
    static bool Wanted(const PlayerRecord& record);

  protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void FocusTable();

    QPointer<QWidget> m_table;
};

}  // namespace ovanta
