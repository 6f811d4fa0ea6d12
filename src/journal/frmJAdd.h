#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "journal/JournalEntry.h"
#include "journal/JournalHost.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ovanta {

class JournalDatabase;

// "OVJournal Add/Edit Record": adds a session (key 0) or changes the session with that idn.
class frmJAdd : public QDialog {
    Q_OBJECT

  public:
    frmJAdd(JournalHost& host, JournalDatabase& database, std::int64_t JournalEditKey,
            QWidget* parent = nullptr);

    // Shows the dialog modally, unless the session to edit no longer exists (said so instead).
    static void Run(JournalHost& host, JournalDatabase& database, std::int64_t JournalEditKey,
                    QWidget* parent);
    // False when the session to edit was not found.
    bool Ready() const { return m_ready; }

    // The cells by field index (0..16, 30..39) and the notes, as the user types them.
    void SetValue(int field, const QString& text);
    QString Value(int field) const;
    void SetChecked(int field, bool on);
    void SetNotes(const QString& text);
    QString Notes() const;
    bool RowShown(int field) const;
    // The drop-down entries of Player, Casino or Software.
    QStringList KnownValues(int field) const;
    // "&Add" or "&Edit".
    void Store();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int RowOf(int field) const;
    JournalEntryCells Cells() const;
    void ShowCells(const JournalEntryCells& cells);

    JournalHost& m_host;
    JournalDatabase& m_database;
    std::int64_t m_key = 0;
    bool m_ready = true;
    std::vector<int> m_fields;  // field index of each grid row
    QTableWidget* m_grid = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_add = nullptr;
};

}  // namespace ovanta
