/*
 * Declares the calculator dialog, which keeps six boxes, their captions and the texts and results
 * exchanged with the risk model. The boxes are the user's side and m_call the model's; ReadBoxes
 * and WriteBoxes carry the texts between them. The public accessors let other code click tools by
 * name and look at the widgets and the last outcome.
 */
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "calculators/RiskCalculator.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolBar;

class QChart;
class QChartView;

namespace ovanta {

struct Game;
struct Services;

// "Calculators": the six bankroll calculators over the risk-of-ruin model, and the charts that
// sweep one input through a range.
class frmDS16 : public QDialog {
    Q_OBJECT
  public:
    frmDS16(Game& game, Services& services, QWidget* parent = nullptr,
            std::function<void(int)> introduce = {});
    // Takes effect only if called before the first show, since showEvent calls the introducer just
    // once.
    void SetIntroducer(std::function<void(int)> introduce) { m_introduce = std::move(introduce); }

    // A click on the tool of that name ("Risk", "Goal/Risk", "Player 3", "Exit"...).
    void ToolClick(const QString& name);
    void Calculate();

    // The index must be 0 to 5 and is not checked; it names the quantity, not the row on screen.
    QLineEdit& Box(int i) { return *m_boxes[static_cast<std::size_t>(i)]; }
    QLabel& Caption(int i) { return *m_captions[static_cast<std::size_t>(i)]; }
    QAction* Tool(const QString& name) const;
    QProgressBar& Progress() { return *m_progress; }
    QLabel& Cover() { return *m_cover; }
    QChartView& ChartView() { return *m_chartView; }
    int SolveKind() const { return m_solveKind; }
    const QString& CurrentToolName() const { return m_currentTool; }
    bool CalcSucceeded() const { return m_call.CalcSucceeded; }
    const RiskTexts& SavedInputs() const { return m_saved; }
    const SweepOutcome& LastSweep() const { return m_sweep; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildToolBar(QWidget* area);
    void BuildRows(QWidget* area);
    void ArrangeCalculator(const CalculatorArrangement& a);
    void RunSweep(const SweepChart& chart);
    void DrawSweep(const SweepChart& chart);
    void ReadBoxes();
    void WriteBoxes();
    void Report();

    Game& m_game;
    Services& m_services;
    std::function<void(int)> m_introduce;
    bool m_activated = false;
    // Set by ArrangeCalculator and handed to CalcRisk by Calculate; sweeps take their kind from
    // the chart.
    int m_solveKind = 0;
    QString m_currentTool = QStringLiteral("Risk");
    RiskCall m_call;
    RiskTexts m_saved;
    SweepOutcome m_sweep;
    std::array<QLineEdit*, 6> m_boxes{};
    std::array<QLabel*, 6> m_captions{};
    // Holds the toolbar's tools and the entries of both menus; the dialog owns the actions as
    // their parent.
    std::map<QString, QAction*> m_tools;
    QToolBar* m_bar = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_cover = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
};

}  // namespace ovanta
