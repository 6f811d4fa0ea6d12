#pragma once

#include <QDialog>

#include "journal/JournalHost.h"

class QComboBox;
class QLineEdit;

namespace ovanta {

class JournalDatabase;

// "OVJournal Select": chooses the sessions the journal shows, by a date range and one field, or
// by a typed clause, proved by a trial read before it is kept.
class FrmFind : public QDialog {
    Q_OBJECT

  public:
    FrmFind(JournalHost& host, JournalDatabase& database, QWidget* parent = nullptr);

    void SimpleSearch();
    void ComplexSearch();

  private:
    void Take(const std::string& clause);

    JournalHost& m_host;
    JournalDatabase& m_database;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QComboBox* m_field = nullptr;
    QComboBox* m_operator = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_complex = nullptr;
};

}  // namespace ovanta
