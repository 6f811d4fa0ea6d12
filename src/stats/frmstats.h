#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "stats/LogCodes.h"
#include "stats/StatsRead.h"
#include "stats/StatsTables.h"
#include "stats/StatsViews.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QFrame;
class QToolBar;
class QTimer;

namespace ovanta {

struct Game;
struct Services;
class StatsGridModel;
class StatsReadQueue;

// "OV Statistics": the logged play of the current player as tables. The log is read on a worker
// thread; the window keeps its last tables while it reads and follows the play when asked.
class frmstats : public QDialog {
    Q_OBJECT
  public:
    struct Options {
        StatsReadFunction Read;                    // empty: the real log reader
        std::function<void(int)> IntroduceScreen;  // the helper's introduction; empty: none
        std::vector<LogNodeKey> CustomNodes;       // the log tree's selection for the custom scope
    };
    frmstats(Game& game, Services& services, QWidget* parent, Options options = {});
    ~frmstats() override;

    // Reads the log again for the current scope (requests coalesce: one runs, one waits).
    void RequestRefresh();
    // A tool of the bar by name, as a click.
    void ClickTool(const QString& name);
    QAction* Tool(const QString& name) const;

    const StatsTables& Tables() const { return m_tables; }
    const StatsViewState& View() const { return m_view; }
    QString ScopeCaption() const;
    QString ReadError() const;
    bool Reading() const;
    bool ProgressShown() const;
    bool SeatFrameShown() const;
    int ReadsStarted() const;
    void ChooseSeat(int seat);

  signals:
    void TablesShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildBar();
    QAction* AddTool(QMenu& menu, const QString& name, const QString& caption, bool checkable);
    void OnTool(const QString& name);
    void ShowScope();
    void SaveChoices();
    void RunQuery();
    void OnRead(const StatsReadResult& result);
    void ShowTables();
    void ShowGrid(const StatsGrid& grid);

    Game& m_game;
    Services& m_services;
    Options m_options;
    StatsViewState m_view;
    StatsAccumulators m_totals;
    StatsCarry m_carry;
    StatsTables m_tables;
    std::map<QString, QAction*> m_tools;
    int m_listener = 0;

    QToolBar* OBar = nullptr;
    QLabel* pnlSelect = nullptr;
    QLabel* pnlTable = nullptr;
    QTableView* m_fixedRows = nullptr;
    QTableView* G1 = nullptr;
    QTableView* GS = nullptr;
    StatsGridModel* m_g1Model = nullptr;
    StatsGridModel* m_gsModel = nullptr;
    QFrame* Frame3D1 = nullptr;
    QRadioButton* seatnum[3] = {};
    QLabel* m_seatHint = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_reading = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdhelp = nullptr;
    QPushButton* cmdball = nullptr;
    QPushButton* cmdcancel = nullptr;
    StatsReadQueue* m_queue = nullptr;
    QTimer* m_progressDelay = nullptr;
};

}  // namespace ovanta
