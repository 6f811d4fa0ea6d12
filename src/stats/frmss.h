#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "stats/LogCodes.h"

class QAction;
class QLabel;
class QTableView;
class QToolBar;

namespace ovanta {

struct Game;
struct Services;
class LogSheetModel;

// "Log Spread Sheet": the counted hands of a scope, one row each, 500 to a page. Reads the log
// and writes nothing to it; a scope chosen here is kept in the player record.
class frmss : public QDialog {
    Q_OBJECT
  public:
    struct Options {
        std::vector<LogNodeKey> CustomNodes;  // the log tree's selection for the custom scope
    };
    frmss(Game& game, Services& services, QWidget* parent, Options options = {});
    ~frmss() override;

    // Fills the page of the current scope at SheetPageStart.
    void stats_output();
    // A tool by name, as a click.
    void ClickTool(const QString& name);
    QAction* Tool(const QString& name) const;

    std::int64_t SheetPageStart() const { return m_pageStart; }
    QString Caption() const;
    const LogSheetModel& Sheet() const { return *m_model; }

  private:
    void AddTool(QToolBar* bar, const QString& name, const QString& caption, const QString& tip);
    void SpanEqualRuns();

    Game& m_game;
    Services& m_services;
    Options m_options;
    std::int64_t m_pageStart = 0;
    std::map<QString, QAction*> m_tools;

    QToolBar* ActiveBar1 = nullptr;
    QLabel* pnlSelect = nullptr;
    QTableView* m_frozen = nullptr;  // columns 0..2, which stay in place
    QTableView* GSH = nullptr;
    LogSheetModel* m_model = nullptr;
};

}  // namespace ovanta
