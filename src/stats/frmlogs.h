#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "stats/LogTree.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ovanta {

struct Game;
struct Services;
struct StatsToolState;

// "Log Maintenance": the log as a tree of users, trips and sessions. Deletes the logs of the
// chosen nodes or all of them, opens the statistics on a selection, and compacts the data base
// when it closes after a deletion.
class frmlogs : public QDialog {
    Q_OBJECT
  public:
    struct Options {
        std::function<void(int)> IntroduceScreen;  // the helper's introduction; empty: none
        // Shows the statistics modally on the selection's scope; empty: frmstats.
        std::function<void(QWidget* parent, const std::vector<LogNodeKey>& nodes)> ShowStatistics;
    };
    frmlogs(Game& game, Services& services, StatsToolState& state, QWidget* parent, Options options = {});
    ~frmlogs() override;

    // The window's answer: logs that held the current session, trip or user, or all logs, went.
    bool LogsDeleted() const { return m_logsDeleted; }

    void LoadLogTree();
    const LogTree& Tree() const { return m_tree; }
    // The selected nodes in the order they were selected.
    std::vector<LogTreeKey> Selection() const;
    void Select(const std::vector<LogTreeKey>& keys);
    bool WarningShown() const;

    void Delete();
    void DeleteAll();
    void Statistics();
    void Spreadsheet();
    void Graphs();

  protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

  private:
    void TrackSelection();
    bool RunDelete(const LogDeletePlan& plan);
    QTreeWidgetItem* ItemOf(const LogTreeKey& key) const;
    void Compact();

    Game& m_game;
    Services& m_services;
    StatsToolState& m_state;
    Options m_options;
    LogTree m_tree;
    std::vector<QTreeWidgetItem*> m_items;  // by node index
    std::vector<QTreeWidgetItem*> m_order;  // selected items in the order they were selected
    bool m_logsDeleted = false;
    bool m_introduced = false;

    QLabel* text1 = nullptr;
    QLabel* text2 = nullptr;
    QTreeWidget* SST4 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmddelete = nullptr;
    QPushButton* cmddeleteall = nullptr;
    QPushButton* cmdStats = nullptr;
    QPushButton* cmdgraphit = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdhelp = nullptr;
};

}  // namespace ovanta
