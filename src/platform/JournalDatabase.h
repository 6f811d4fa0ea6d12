#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JournalRow.h"

class QSqlDatabase;
class QSqlQuery;

namespace ovanta {

// The session journal: an SQLite file ("jrn.mdb" in the data folder, or a ".jrn" copy) with the
// tables Data and Version, in WAL mode. A missing jrn.mdb is made with its one Version row; a file
// that is no journal is refused and left as it is. Every value is bound.
class JournalDatabase {
  public:
    static constexpr std::string_view kFileName = "jrn.mdb";

    JournalDatabase();
    ~JournalDatabase();
    JournalDatabase(const JournalDatabase&) = delete;
    JournalDatabase& operator=(const JournalDatabase&) = delete;

    // Opens the file; with createWhenMissing a missing file is made empty. False with LastError()
    // when the file is missing, is no SQLite data base, or lacks a table, a column or the Version row.
    bool Open(const std::filesystem::path& file, bool createWhenMissing);
    // Writes the WAL back into the file and closes it, so that the file alone is the journal.
    void Close();
    bool IsOpen() const;
    const std::filesystem::path& Path() const { return m_path; }
    const std::string& LastError() const { return m_lastError; }

    bool ReadVersion(JournalVersionRow& version);
    bool WriteVersion(const JournalVersionRow& version);

    // The sessions not marked Deleted that meet the condition (empty Sql: all), in key order.
    bool Select(const JournalCondition& condition, std::vector<JournalRow>& rows);
    // Every row of Data in key order.
    bool AllRows(std::vector<JournalRow>& rows);
    bool Find(std::int64_t idn, std::optional<JournalRow>& row);
    // Adds a row; the data base gives its idn (written to *idn when asked).
    bool Insert(const JournalRow& row, std::int64_t* idn = nullptr);
    // Writes the columns of the mask into row idn; found is false when there is no such row.
    bool Update(std::int64_t idn, const JournalRow& row, const JournalColumnMask& columns, bool& found);
    // Deletes the rows in one transaction: all or none.
    bool Delete(const std::vector<std::int64_t>& idns);

    // Copies a closed journal file to target through a temporary file beside it, renamed when
    // complete. False with a message in error.
    static bool CopyJournal(const std::filesystem::path& from, const std::filesystem::path& target,
                            std::string& error);

  private:
    QSqlDatabase Database() const;
    bool CreateTables();
    bool CheckLayout();
    bool Exec(QSqlQuery& query, const char* what);
    bool Fail(const QString& message);

    QString m_connectionName;
    std::filesystem::path m_path;
    std::string m_lastError;
};

}  // namespace ovanta
