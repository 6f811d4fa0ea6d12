#pragma once

#include <QDialog>
#include <array>

#include "journal/JournalHost.h"

class QCheckBox;
class QTableWidget;

namespace ovanta {

class JournalDatabase;

// "OVJournal Fields": which fields are kept and shown, the custom fields' names and totals, and
// the calculated columns. Every way of closing stores what is on screen.
class frmFields : public QDialog {
    Q_OBJECT

  public:
    frmFields(JournalHost& host, JournalDatabase& database, QWidget* parent = nullptr);

    // A click on a Keep (column 1) or Display (column 2) cell of a standard (G1, rows 0..17) or
    // custom (G2, rows 0..9) field.
    void ClickStandard(int row, int column);
    void ClickCustom(int row, int column);
    void SetCustomName(int j, const QString& name);  // j = 1..10
    void SetCustomTotal(int j, const QString& text);
    QString CustomTotal(int j) const;
    void SetCalculated(int which, bool on);  // CFS(0..3)

  protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitColumns();
    void Recolor();
    void Store();

    JournalHost& m_host;
    JournalDatabase& m_database;
    QTableWidget* m_standard = nullptr;
    QTableWidget* m_custom = nullptr;
    std::array<QCheckBox*, 4> m_calculated{};
    bool m_stored = false;
};

}  // namespace ovanta
