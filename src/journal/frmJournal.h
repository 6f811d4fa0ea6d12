#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "journal/JournalGrid.h"
#include "journal/JournalHost.h"
#include "platform/JournalDatabase.h"

class QAction;
class QLabel;
class QTableView;
class QToolBar;

namespace ovanta {

class JournalTableModel;

// The journal's main window "OVJournal": the tool band, the instruction and selection panel and
// the grid of sessions under their totals. It owns the journal data base while it is open.
class frmJournal : public QDialog {
    Q_OBJECT

  public:
    explicit frmJournal(JournalHost& host, QWidget* parent = nullptr);
    ~frmJournal() override;

    // Opens jrn.mdb (made when missing). False, with the reason shown, when the file is no journal.
    bool OpenJournal();
    // The journal would not open: offers to keep it aside and start a new one. True when one is open.
    bool OfferNewJournal();
    // Opens the journal and shows the window modally; nothing when the journal cannot be opened.
    static void Run(JournalHost& host, QWidget* parent);

    // Refills the grid from the data base under the stored selection.
    void DoRead();
    // The notice box with its repeat rule.
    void MsgBoxA(const QString& text);
    // A tool by name, as the tool band triggers it.
    void OnTool(const QString& name);

    const JournalGrid& Grid() const { return m_grid; }
    // The shown sessions in grid order, as the journal charts will read them.
    std::vector<JournalChartRow> ChartRows() const { return JournalChartRows(m_grid); }
    JournalDatabase& Database() { return m_database; }
    // The idn of every selected session row, top to bottom.
    std::vector<std::int64_t> SelectedSessions() const;
    // Selects the session rows given by their place in the grid (0 = first session).
    void SelectSessions(const std::vector<int>& rows);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    std::filesystem::path JournalFile() const;
    bool Reopen(const std::filesystem::path& file);
    void FillView();
    void SortBy(int column);
    void EditSession();
    void DeleteSessions();
    void ExportCopy();
    void OpenCopy();

    JournalHost& m_host;
    JournalDatabase m_database;
    JournalGrid m_grid;
    QToolBar* m_band = nullptr;
    QLabel* m_selection = nullptr;
    QTableView* m_view = nullptr;
    JournalTableModel* m_model = nullptr;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    bool m_introduced = false;
};

}  // namespace ovanta
