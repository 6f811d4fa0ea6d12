/*
 * Shows six bankroll calculators on one set of six boxes, and charts that sweep one input. A
 * toolbar or menu click arrives by name in ToolClick, which arranges the rows for a calculator or
 * runs a sweep. Calculate and RunSweep follow the same path: boxes into m_call, the model's work
 * under a wait cursor, m_call back into the boxes, then any message. A box keeps its index
 * wherever ArrangeCalculator moves it, so texts, captions and axis names can share that index.
 * Until the first calculator is chosen, a cover hides the rows and Charts is disabled.
 */
#include "calculators/frmDS16.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "base/Format.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/WindowFit.h"
#include "strategies/WaitCursor.h"

namespace ovanta {

namespace {

// Shrinks the box's font one pixel at a time until the text fits. Each call starts again from the
// size stored at the first one, so a short text after a long one gets its full size back. A box
// 1000 twips wide is 66 pixels and leaves 58 for the text.
void FitBoxText(QLineEdit& box) {
    if (!box.property("basePixels").isValid())
        box.setProperty("basePixels", QFontInfo(box.font()).pixelSize());
    QFont font = box.font();
    int pixels = box.property("basePixels").toInt();
    font.setPixelSize(pixels);
    // The frame and the edit's own margins take a few pixels on each side.
    const int room = box.width() - 8;
    // Stops at 7 pixels even if the text is still too wide, so the loop ends for text of any
    // length.
    while (pixels > 7 && QFontMetrics(font).horizontalAdvance(box.text()) > room)
        font.setPixelSize(--pixels);
    box.setFont(font);
}

constexpr int kHelpTopic = 91;
constexpr int kIntroScreen = 122;
constexpr int kTwips = 15;  // the design is in twips, 15 to the pixel
// Already in pixels, unlike the design measures, so it is not divided by kTwips.
constexpr int kChartHeight = 300;

const QColor kBackground(0xC0, 0xC0, 0xC0);
const QColor kAnswerGrey(0xE0, 0xE0, 0xE0);

// Takes twips and divides each value on its own, dropping the fraction: a height of 285 gives 19
// pixels, a width of 1000 gives 66.
void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
}

QLabel* Panel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    label->setWordWrap(true);
    return label;
}

struct ToolSpec {
    // The key of the action in m_tools, its object name and the word ToolClick looks up. It can
    // differ from the caption: "Goal" is shown as Results.
    const char* Name;
    const char* Caption;
    const char* Tip;
};
// Results and Help take letters of their own: S and H answer Std Dev and Hands.
constexpr ToolSpec kBarTools[] = {
    {"Load", "Load", "Load Player"},
    {"Risk", "&Risk", "Solve for Risk"},
    {"Bankroll", "&Bankroll", "Bankroll"},
    {"Hands", "&Hands", "Solve for Hands"},
    {"Goal", "Res&ults", "Solve for Goal"},
    {"Win Rate", "&Win Rate", "Solve for Win Rate"},
    {"Std Dev", "&Std Dev", "Solve for Std Dev"},
    {"Charts", "Charts", "Display Charts"},
    {"Help", "He&lp", "Help"},
    {"Exit", "E&xit", "Exit"},
};

// This table, kDefaults and kAxisNames run in the order of the box indexes, as do m_boxes,
// m_captions and m_call.Text. A change of order in one must be made in all of them.
const char* const kCaptions[6] = {
    " End Result in units/Goal:",
    " Bankroll in units:",
    " Win rate per 100 hands:",
    " Std. Dev. per 100 hands:",
    " Hands:",
    " Probability of reaching goal:",
};
const char* const kDefaults[6] = {"1400", "1000", "2.15", "27.79", "50000", ""};
const char* const kAxisNames[6] = {
    "Goal (units)", "Bankroll (units)", "Win rate per 100 hands", "Std. Dev. per 100 hands",
    "Hands",        "Reaching goal (%)"};

}  // namespace

frmDS16::frmDS16(Game& game, Services& services, QWidget* parent, std::function<void(int)> introduce)
    : QDialog(parent), m_game(game), m_services(services), m_introduce(std::move(introduce)) {
    setObjectName(QStringLiteral("frmDS16"));
    setWindowTitle(QStringLiteral("Calculators"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QToolBar(QStringLiteral("BBar"), this);
    m_bar->setObjectName(QStringLiteral("BBar"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_bar);

    // The rows and the chart under the toolbar; they scroll where the screen is too short.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("calculatorContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* area = new QWidget(content);
    area->setObjectName(QStringLiteral("calculatorArea"));
    area->setFixedSize(8625 / kTwips, 5790 / kTwips);
    column->addWidget(area);
    // The toolbar and the rows come before StyleForm and the size sums below, which work on the
    // finished form. BuildRows also creates m_boxes and m_cover, used at the end of this
    // constructor.
    BuildToolBar(area);
    BuildRows(area);

    // The sweep's points as a line chart under the rows (x the stepped input, y the answer).
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->setTitle(QStringLiteral("Choose a chart under Charts"));
    m_chartView = new QChartView(m_chart, content);
    m_chartView->setObjectName(QStringLiteral("chartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFixedSize(8625 / kTwips, kChartHeight);
    column->addWidget(m_chartView);
    QScrollArea* scroll = ScrollWhereNoRoom(content, this);
    layout->addWidget(scroll);

    StyleForm(*this, services.Look, game.Player());
    // The row captions were drawn in a small font; ours is larger and would cut the longest.
    for (QLabel* caption : m_captions) {
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() - 1.0);
        caption->setFont(small);
    }
    // The window keeps one size: all of it where the screen has room; on a shorter screen (800x600)
    // the rows and the chart keep their size and scroll under the toolbar, since a lower chart cuts
    // its axis titles and its legend.
    const QSize whole = content->sizeHint();
    const int room = ScreenRoom(*this).height() - m_bar->sizeHint().height();
    if (whole.height() <= room) {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedSize(whole.width(), m_bar->sizeHint().height() + whole.height());
    } else {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The window grows by the scroll bar's width so that the bar takes nothing from the rows.
        // That is why the horizontal bar can stay off in both cases.
        setFixedSize(whole.width() + scroll->verticalScrollBar()->sizeHint().width(),
                     m_bar->sizeHint().height() + room);
    }
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Load: the Percent box's start text; the cover hides the rows until a calculator is chosen.
    m_boxes[kBoxPercent]->setText(QStringLiteral("95%"));
    QPalette cover = m_cover->palette();
    cover.setColor(QPalette::Window, kBackground);
    m_cover->setPalette(cover);
    m_cover->setAutoFillBackground(true);
    // The motto is created after the cover and would lie above it where they met; raising puts the
    // cover on top of all its siblings. It reaches to 7860 twips on the right, just the right edge
    // of the Calculate button, so that is out of reach too.
    m_cover->raise();
    // ArrangeCalculator enables it again, so no sweep can be started from the menu before a
    // calculator was chosen.
    m_tools.at(QStringLiteral("Charts"))->setEnabled(false);
}

void frmDS16::BuildToolBar(QWidget* area) {
    // Creates an action and files it in m_tools under its name. Names must be unique across the
    // bar and both menus, since a second one would replace the first in the map.
    auto add = [this](const ToolSpec& t) {
        auto* action = new QAction(QString::fromLatin1(t.Caption), this);
        action->setObjectName(QString::fromLatin1(t.Name));
        action->setToolTip(QString::fromLatin1(t.Tip));
        // Takes the letter after the ampersand, so "&Risk" answers Alt+R. A caption without one,
        // such as "Load" or "Player 1", gives an empty shortcut.
        action->setShortcut(QKeySequence::mnemonic(action->text()));
        m_tools[QString::fromLatin1(t.Name)] = action;
        return action;
    };
    auto band = [this, &add](const char* name, const QStringList& tools) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        for (const QString& tool : tools) {
            // The spec holds bare pointers into this array, so it must live until add returns; add
            // copies the text into QStrings.
            const QByteArray latin = tool.toLatin1();
            QAction* action = add({latin.constData(), latin.constData(), latin.constData()});
            menu->addAction(action);
            connect(action, &QAction::triggered, this, [this, tool] { ToolClick(tool); });
        }
        return menu;
    };
    QStringList players;
    for (int i = 1; i <= 7; ++i)
        players << QStringLiteral("Player %1").arg(i);
    QStringList charts;
    for (const SweepChart& c : SweepCharts())
        charts << QString::fromLatin1(c.Tool);
    QMenu* playersBand = band("Players", players);
    QMenu* chartsBand = band("Charts", charts);

    for (const ToolSpec& t : kBarTools) {
        QAction* action = add(t);
        const QString name = action->objectName();
        // These two only open their menus, at once on a click. They get no connection to
        // ToolClick; their menu entries have their own.
        if (name == QLatin1String("Load") || name == QLatin1String("Charts")) {
            action->setMenu(name == QLatin1String("Load") ? playersBand : chartsBand);
            m_bar->addAction(action);
            if (auto* button = qobject_cast<QToolButton*>(m_bar->widgetForAction(action)))
                button->setPopupMode(QToolButton::InstantPopup);
            continue;
        }
        // Only names that FindCalculator knows can stay pressed. Help and Exit remain plain
        // buttons.
        action->setCheckable(FindCalculator(name.toStdString()) != nullptr);
        m_bar->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] { ToolClick(name); });
    }

    auto* title =
        Panel(area, QStringLiteral("     Double Barrier Risk of Ruin/Bankroll/Estimated Results Calculator"),
              "WebBar(0)");
    title->setWordWrap(false);
    Place(title, 90, 90, 8430, 270);
    auto* strip = Panel(area, QString(), "WebBar(4)");
    Place(strip, 90, 345, 270, 4560);
}

void frmDS16::BuildRows(QWidget* area) {
    auto* intro =
        Panel(area,
              QStringLiteral("Enter the five values in the box below and click Calculate at the lower "
                             "right to obtain the desired result."),
              "Panel3D2(0)");
    intro->setAlignment(Qt::AlignCenter);
    Place(intro, 1875, 660, 5070, 615);
    auto* variables = Panel(area, QStringLiteral("Variables"), "SSPanel1(1)");
    variables->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(variables, 2445, 1575, 3975, 1830);
    auto* answer = Panel(area, QStringLiteral("Answer"), "SSPanel1(0)");
    answer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(answer, 2445, 3450, 3975, 630);

    for (int i = 0; i < 6; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kCaptions[i]), area);
        caption->setObjectName(QStringLiteral("SSPanel2(%1)").arg(i));
        caption->setFrameShape(QFrame::Panel);
        caption->setFrameShadow(QFrame::Sunken);
        // The first five boxes start in the input rows and the sixth in the answer row. This is
        // only the opening layout; ArrangeCalculator moves them by their index later.
        const int top = i < 5 ? kRiskRowTops[static_cast<std::size_t>(i)] : kRiskAnswerTop;
        Place(caption, 2660, top, i == 5 ? 2595 : 2500, 285);
        m_captions[static_cast<std::size_t>(i)] = caption;
        auto* box = new QLineEdit(QString::fromLatin1(kDefaults[i]), area);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Place(box, 5175, top, 1000, 285);
        // Sends the box's key presses through eventFilter first, where Enter is stopped.
        box->installEventFilter(this);
        // A long number (100000000 hands) shows whole in a smaller font, never cut at its left.
        connect(box, &QLineEdit::textChanged, box, [box] { FitBoxText(*box); });
        m_boxes[static_cast<std::size_t>(i)] = box;
    }
    QPalette grey = m_boxes[kBoxPercent]->palette();
    grey.setColor(QPalette::Base, kAnswerGrey);
    m_boxes[kBoxPercent]->setPalette(grey);

    auto* calculate = new QPushButton(QStringLiteral("Calculate"), area);
    calculate->setObjectName(QStringLiteral("cmdinit"));
    // Without this a QPushButton in a dialog is an auto-default button and could be pressed by
    // Enter from elsewhere in the window.
    calculate->setAutoDefault(false);
    Place(calculate, 6660, 3645, 1200, 390);
    connect(calculate, &QPushButton::clicked, this, &frmDS16::Calculate);

    m_progress = new QProgressBar(area);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 1000);  // tenths, for the half points of the bankroll chart
    m_progress->setTextVisible(false);
    Place(m_progress, 3000, 4230, 2730, 225);
    m_progress->hide();

    m_cover =
        Panel(area,
              QStringLiteral("Six calculators are offered on this screen. Select one of the six calculators "
                             "on the tool bar to begin."),
              "SSPanel3");
    m_cover->setAlignment(Qt::AlignCenter);
    Place(m_cover, 960, 420, 6900, 4110);

    auto* motto =
        Panel(area,
              QStringLiteral("A bankroll is a cushion against the swings, not a promise of the win rate: "
                             "size your bets to the risk you can live with."),
              "Panel3D2(1)");
    motto->setAlignment(Qt::AlignCenter);
    Place(motto, 885, 4620, 7095, 1125);
}

// Gives null for an unknown name, where m_tools.at would throw.
QAction* frmDS16::Tool(const QString& name) const {
    const auto found = m_tools.find(name);
    return found == m_tools.end() ? nullptr : found->second;
}

void frmDS16::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show prepares the boxes. Showing the window again keeps what the user typed
    // and does not repeat the introduction.
    if (m_activated) return;
    m_activated = true;
    // SaveInputs works on m_call.Text, which is empty until the boxes have been read; the texts
    // are then written back in case it changed them.
    ReadBoxes();
    SaveInputs(m_call.Text, m_saved);
    WriteBoxes();
    m_boxes[kBoxGoal]->setFocus();
    if (m_introduce) m_introduce(kIntroScreen);
}

bool frmDS16::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a box adds no line and presses nothing.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the event here, so neither the line edit nor the dialog sees the
        // key. Other keys go on as usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmDS16::ReadBoxes() {
    for (int i = 0; i < 6; ++i)
        m_call.Text[static_cast<std::size_t>(i)] = m_boxes[static_cast<std::size_t>(i)]->text().toStdString();
}

void frmDS16::WriteBoxes() {
    for (int i = 0; i < 6; ++i) {
        const QString text = QString::fromStdString(m_call.Text[static_cast<std::size_t>(i)]);
        // Setting even the same text would move the cursor to the end and clear the selection and
        // the undo history, so unchanged boxes are left alone.
        if (m_boxes[static_cast<std::size_t>(i)]->text() != text)
            m_boxes[static_cast<std::size_t>(i)]->setText(text);
    }
}

// Expects m_call to hold the outcome of the last run. An empty message means nothing to tell, and
// a negative FocusBox leaves the focus where it is.
void frmDS16::Report() {
    if (m_call.Message.empty()) return;
    m_services.Notices.ShowMessage(QString::fromStdString(m_call.Message), this);
    if (m_call.FocusBox >= 0) m_boxes[static_cast<std::size_t>(m_call.FocusBox)]->setFocus();
}

void frmDS16::ToolClick(const QString& name) {
    // The player entries return before the reset below, so the success flag and the progress bar
    // keep their state.
    if (name.startsWith(QLatin1String("Player"))) {
        m_boxes[kBoxWinRate]->setText(QString::fromStdString(FormatNumber(0.0, "0.###")));
        return;
    }
    // Each of the other tools, Help included, drops the success of the last calculation and hides
    // the bar a sweep left showing.
    m_call.CalcSucceeded = false;
    m_progress->hide();
    if (name == QLatin1String("Help")) {
        m_services.Help.ShowHelp(kHelpTopic);
    } else if (name == QLatin1String("Exit")) {
        // Calculators are looked up before charts, so a name known to both would arrange a
        // calculator. A name known to neither does nothing more.
        accept();
    } else if (const CalculatorArrangement* a = FindCalculator(name.toStdString())) {
        ArrangeCalculator(*a);
    } else if (const SweepChart* chart = FindSweepChart(name.toStdString())) {
        RunSweep(*chart);
    }
}

// Moves the boxes instead of their contents. If Rows begins with 3, the Std. Dev. caption and box
// go to the top row but are still index 3 for ReadBoxes and the model. Rows and AnswerRow must
// together name all six, or a box would stay where the last calculator left it, perhaps under
// another.
void frmDS16::ArrangeCalculator(const CalculatorArrangement& a) {
    m_solveKind = a.Kind;
    for (std::size_t r = 0; r < a.Rows.size(); ++r) {
        const int top = kRiskRowTops[r] / kTwips;
        m_captions[static_cast<std::size_t>(a.Rows[r])]->move(2660 / kTwips, top);
        m_boxes[static_cast<std::size_t>(a.Rows[r])]->move(5175 / kTwips, top);
    }
    m_captions[static_cast<std::size_t>(a.AnswerRow)]->move(2660 / kTwips, kRiskAnswerTop / kTwips);
    m_boxes[static_cast<std::size_t>(a.AnswerRow)]->move(5175 / kTwips, kRiskAnswerTop / kTwips);
    for (int i = 0; i < 6; ++i) {
        // The answer row's caption may be the wider one.
        m_captions[static_cast<std::size_t>(i)]->resize((i == a.AnswerRow ? 2595 : 2500) / kTwips,
                                                        285 / kTwips);
        QPalette p = m_boxes[static_cast<std::size_t>(i)]->palette();
        // The answer takes the window's grey and the inputs white. All six are set each time
        // because the answer of the last calculator may be an input now.
        p.setColor(QPalette::Base, i == a.AnswerRow ? kBackground : QColor(Qt::white));
        m_boxes[static_cast<std::size_t>(i)]->setPalette(p);
    }
    // ArrangeInputs needs the texts as they stand on screen, so reading comes before it and
    // writing after it.
    ReadBoxes();
    ArrangeInputs(a.AnswerRow, m_call.Text, m_saved);
    WriteBoxes();
    // The old tool is released before the new one is set. A click on the tool already chosen has
    // just unchecked it, since Qt toggles a checkable action, and this order leaves it checked
    // again.
    if (QAction* old = Tool(m_currentTool)) old->setChecked(false);
    m_currentTool = QString::fromLatin1(a.Tool);
    // The result is used without a null test, so the Tool name of each arrangement must be one of
    // the toolbar's names.
    Tool(m_currentTool)->setChecked(true);
    m_tools.at(QStringLiteral("Charts"))->setEnabled(true);
    m_cover->hide();
    m_boxes[static_cast<std::size_t>(a.Focus)]->setFocus();
}

void frmDS16::Calculate() {
    ReadBoxes();
    {
        // The inner block ends the wait cursor before Report can open a message. The answer is
        // written in between, so it already shows behind the message.
        const WaitCursor hourglass;
        CalcRisk(m_solveKind, m_call);
    }
    WriteBoxes();
    Report();
}

void frmDS16::RunSweep(const SweepChart& chart) {
    m_progress->setValue(0);
    m_progress->show();
    ReadBoxes();
    {
        const WaitCursor hourglass;
        m_sweep = ChartSweep(chart, m_call, [this](const SweepOutcome& o) {
            // Progress comes in percent and the bar counts tenths; 0.5 rounds to the nearest, so
            // 12.5 gives 125.
            m_progress->setValue(static_cast<int>(o.Progress * 10 + 0.5));
            // The sweep runs inside this call without returning to the event loop, so a mere
            // update would not be painted until the end.
            m_progress->repaint();
        });
    }
    // Report reads only m_call, so the sweep's message and focus box are copied there and both
    // paths share it.
    m_call.Message = m_sweep.Message;
    m_call.FocusBox = m_sweep.FocusBox;
    WriteBoxes();
    // Runs even when the sweep ended with a message, so the points it did deliver are drawn before
    // the message appears.
    DrawSweep(chart);
    Report();
}

void frmDS16::DrawSweep(const SweepChart& chart) {
    // Clears the last chart first; otherwise its lines and axes would stay beside the new ones.
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes())
        m_chart->removeAxis(axis);
    m_chart->setTitle(QString::fromLatin1(chart.Tool));
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setTitleText(QString::fromLatin1(kAxisNames[chart.XBox]));
    y->setTitleText(QString::fromLatin1(kAxisNames[AnswerBox(chart.PointKind)]));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The first point sets all four limits. Starting from the zeros instead would hold minX at 0
    // for a sweep from 500 to 2000.
    bool any = false;
    for (const SweepSeries& s : m_sweep.Series) {
        // A series without points gets no line and so no legend entry.
        if (s.Points.empty()) continue;
        auto* line = new QLineSeries;
        if (chart.Sweeps > 1)
            line->setName(
                QStringLiteral("Bankroll %1").arg(QString::fromStdString(FormatNumber(s.Bankroll, "#,##0"))));
        for (const SweepPoint& p : s.Points) {
            line->append(p.X, p.Y);
            if (!any) {
                minX = maxX = p.X;
                minY = maxY = p.Y;
                any = true;
            }
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
        }
        // Both the series and the axes must belong to the chart before they are attached, so the
        // axes are added above and the line here.
        m_chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    m_chart->legend()->setVisible(chart.Sweeps > 1);
    // A chart of this kind keeps the fixed percent scale 0 to 100, whatever the points span, and
    // is left out of the rounding below.
    if (chart.PointKind == kSolveRisk) {
        minY = 0;
        maxY = 100;
    }
    // A range needs some width: a single point at 500 gives 500 to 501, and a sweep without points
    // gives 0 to 1.
    if (maxX <= minX) maxX = minX + 1;
    if (maxY <= minY) maxY = minY + 1;
    x->setRange(minX, maxX);
    y->setRange(minY, maxY);
    // Rounds the limits and ticks of the range already set, so it must follow setRange.
    x->applyNiceNumbers();
    if (chart.PointKind != kSolveRisk) y->applyNiceNumbers();
    // Win rates are small and need decimals: 2.15 would read 2 in the whole-number format.
    x->setLabelFormat(chart.XBox == kBoxWinRate ? QStringLiteral("%.2f") : QStringLiteral("%.0f"));
    y->setLabelFormat(QStringLiteral("%.0f"));
}

}  // namespace ovanta
