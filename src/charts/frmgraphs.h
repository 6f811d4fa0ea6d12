#pragma once

#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/ChartCatalogue.h"
#include "charts/ChartData.h"
#include "charts/ChartLook.h"
#include "charts/LogChartReader.h"
#include "charts/LogCharts.h"
#include "shell/ChartsRequest.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QToolBar;

namespace ovanta {

struct Game;
struct Services;
class ChartView;

// What the Charts window is given beside the request.
struct ChartsWindowOptions {
    // How the log's rows are read (tests count the reads here).
    LogChartReadFunction Reader = ReadLogChartColumns;
    // Set: "Print" writes this PDF file without a dialog.
    std::filesystem::path PrintTarget;
    // Set: "Export Picture..." writes this file without a dialog.
    std::filesystem::path ExportTarget;
    // The custom scope's node of the log tree.
    std::optional<LogRowCondition> Node;
    std::function<void()> HideHelper;
};

// The Charts window: one chart at a time of the log, the drill statistics, the journal or a test
// script, chosen from a menu bar and a toolbar, with the log scope, the look switches, printing
// and help.
class frmgraphs : public QDialog {
  public:
    using Options = ChartsWindowOptions;

    frmgraphs(Game& game, Services& services, const ChartsRequest& request, QWidget* parent,
              Options options = {});
    ~frmgraphs() override;

    // What a click on a tool of the bars does (the first tool of that name).
    void ClickTool(const QString& name);
    QAction* Tool(const QString& name) const;
    std::vector<QAction*> Tools(const QString& name) const;

    // Builds the chart chosen, from the rows in hand when the chart and the scope are unchanged.
    void BuildChart();
    // Builds every chart of a tool group and saves each as folder/zz0<i>.jpg. False with a message
    // at the first failure; a group that does not exist writes nothing.
    bool DoExport(const std::string& group, const std::filesystem::path& folder);

    const std::string& CurrentChartName() const { return m_chartName; }
    int ChartId() const { return m_chartId; }
    std::int16_t BackdropOn() const { return m_backdropOn; }
    bool SmoothingOn() const { return m_smoothing; }
    bool ToolBarShown() const { return m_toolBarShown; }
    int SeriesPenWidth() const { return m_penWidth; }
    int LogReads() const { return m_logReads; }
    bool NoDataShown() const;
    QString NoDataText() const;
    const ChartView& View() const { return *m_view; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    QToolBar* ToolBar() const { return m_toolBar; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildBars();
    void FillMenu(QMenu* menu, std::string_view band);
    QAction* AddToolAction(QWidget* owner, const ChartTool& tool);
    void Dispatch(const ChartTool& tool);
    void SetChecked(std::string_view name, bool checked);
    void ShowChart(const ChartData& chart);
    ChartData BuildDrillData();
    ChartData BuildLogData();
    void UpdateScopeChecks();
    void ApplySwitchChecks();
    void SavePlayerRecord();
    void Print();
    void PaintPage(QPrinter* printer);
    void ExportPicture();
    void PrintSetup();
    ChartLook ScreenLook();

    Game& m_game;
    Services& m_services;
    ChartsRequest m_request;
    Options m_options;

    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    ChartView* m_view = nullptr;
    QLabel* m_panel = nullptr;
    std::map<std::string, std::vector<QAction*>, std::less<>> m_actions;
    std::unique_ptr<QPrinter> m_printer;

    std::string m_chartName;
    int m_chartId = 0;
    std::int16_t m_backdropOn = -1;
    bool m_smoothing = false;
    // The tool bar shows from the opening; "Show Tool Bar" is ticked while it does.
    bool m_toolBarShown = true;
    int m_penWidth = 4;
    bool m_built = false;

    // The rows in hand and what they were read for.
    LogChartColumns m_rows;
    std::optional<std::pair<std::string, std::int16_t>> m_rowsFor;
    int m_logReads = 0;
    ChartData m_data;
};

}  // namespace ovanta
