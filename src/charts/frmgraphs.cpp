/*
 * Runs a modal window that shows one chart at a time, or a text panel when there is no data. The
 * menu and toolbar actions are made from the tool catalogue and lead to Dispatch, which changes a
 * switch, the scope or the chosen chart and then has BuildChart run. BuildChart picks the data
 * source, keeps the result in m_data and passes it to ShowChart, so a resize or a printed page can
 * redraw without reading again. The first build waits for the show event, when the width is known.
 * Some switches live in the player record, the others in the window.
 */
#include "charts/frmgraphs.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/FileLookup.h"
#include "charts/ChartPicture.h"
#include "charts/ChartView.h"
#include "charts/DrillCharts.h"
#include "charts/JournalCharts.h"
#include "charts/ScriptCharts.h"
#include "drills/DrillStats.h"
#include "game/Game.h"
#include "platform/QtPath.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

// The hourglass while the chart is drawn for paper: a large page takes seconds.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would take off one more than was put on.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Our own small pictures for the toolbar: a coloured tile with the tool's initials.
QIcon ToolIcon(std::string_view name) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue comes from the hash of the name, so a tool has the same colour in every place its
    // icon is drawn.
    const uint hue = qHash(Q(name)) % 360;
    p.setBrush(QColor::fromHsv(static_cast<int>(hue), 160, 200));
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    // Takes the first letter of at most two words, so "Print Setup" gives "PS". Skipping empty
    // parts is what makes at(0) valid when the name has double blanks.
    QString letters;
    for (const QString& word : Q(name).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (letters.size() < 2) letters += word.at(0).toUpper();
    p.drawText(pixmap.rect(), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

ChartOrigin OriginOf(ChartsRequest::Origin o) {
    switch (o) {
        case ChartsRequest::Origin::Drills:
            return ChartOrigin::Drills;
        case ChartsRequest::Origin::Journal:
            return ChartOrigin::Journal;
        case ChartsRequest::Origin::TestManager:
            return ChartOrigin::TestManager;
        case ChartsRequest::Origin::LogWindow:
            return ChartOrigin::LogWindow;
        case ChartsRequest::Origin::Table:
            break;
    }
    // Table ends here, and so would a value outside the enumeration.
    return ChartOrigin::Table;
}

// The script's runs as the test manager handed them, indexed step x 100 + run slot.
TestScriptRecord ScriptOf(const ChartsRequest::ScriptRuns& runs) {
    TestScriptRecord script;
    script.StepCount = runs.StepCount;
    script.RunCounter = runs.RunCounter;
    // Entry 203 lands in step 2, slot 3. Entries beyond the record's room are dropped, and a short
    // vector leaves the remaining slots as the new record had them.
    const auto copy = [](const std::vector<std::int16_t>& from, TestScriptRecord::Results& to) {
        for (std::size_t i = 0; i < from.size() && i < to.size() * TestScriptRecord::kRunSlots; ++i)
            to[i / TestScriptRecord::kRunSlots][i % TestScriptRecord::kRunSlots] = from[i];
    };
    copy(runs.Speed, script.ResultSpeed);
    copy(runs.Accuracy, script.ResultAccuracy);
    copy(runs.Rating, script.ResultRating);
    return script;
}

}  // namespace

// Prepares the widgets and the name of the first chart but builds no chart; showEvent does that.
// The request is copied, while the game and the services are held by reference and must outlive
// the window.
frmgraphs::frmgraphs(Game& game, Services& services, const ChartsRequest& request, QWidget* parent,
                     Options options)
    : QDialog(parent), m_game(game), m_services(services), m_request(request), m_options(std::move(options)) {
    setObjectName(QStringLiteral("frmgraphs"));
    setWindowTitle(QStringLiteral("Casino Ovanta - Charts"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(24, 24));
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolBar);
    m_stack = new QStackedWidget(this);
    m_view = new ChartView(m_stack);
    m_panel = new QLabel(QStringLiteral("No Data for the selected Drill"), m_stack);
    m_panel->setObjectName(QStringLiteral("Panel3d1"));
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(3);
    QFont panelFont = m_panel->font();
    panelFont.setPointSize(14);
    m_panel->setFont(panelFont);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_panel);
    layout->addWidget(m_stack, 1);

    // The title tile is read once per window; missing, the band is red alone.
    const std::filesystem::path tile = ResolveFileNoCase(m_services.ProgramFolder, "title5.bmp");
    m_view->SetTitleTile(QImage(QtPath(tile)));
    // One printer serves the whole life of the window, so what is chosen in the page setup still
    // holds at the next print.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageOrientation(QPageLayout::Landscape);

    // The bars come first: Tools and SetChecked look in m_actions, which is filled while the bars
    // are built, and would find nothing to tick before that.
    BuildBars();
    const FirstChart first = FirstChartFor(OriginOf(m_request.From));
    m_chartName = std::string(first.Name);
    m_chartId = first.ChartId;
    // A chart's name can stand in more than one band, and only the action of the opening band is
    // ticked. setChecked does not emit triggered, so Dispatch does not run here.
    for (QAction* a : Tools(Q(first.Name)))
        if (a->property("band").toString() == Q(first.Band)) a->setChecked(true);
    ApplySwitchChecks();
    m_toolBar->setVisible(m_toolBarShown);
    if (m_options.HideHelper) m_options.HideHelper();
    setWindowState(windowState() | Qt::WindowMaximized);
}

frmgraphs::~frmgraphs() = default;

// A tool whose Opens names a band becomes a menu filled from that band; any other becomes a plain
// action. The same tool may be added in several places, and m_actions gathers all its actions
// under the one name so that their ticks can be set together.
void frmgraphs::BuildBars() {
    for (const ChartTool& tool : ChartBand("Menu")) {
        if (!tool.Opens.empty()) {
            QMenu* menu = m_menuBar->addMenu(Q(tool.Caption));
            FillMenu(menu, tool.Opens);
        } else {
            AddToolAction(m_menuBar, tool);
        }
    }
    for (const ChartTool& tool : ChartBand("GBar")) {
        if (tool.Divider) m_toolBar->addSeparator();
        if (!tool.Opens.empty()) {
            auto* button = new QToolButton(m_toolBar);
            button->setText(Q(tool.Name));
            button->setIcon(ToolIcon(tool.Name));
            button->setToolTip(Q(tool.Tooltip));
            // The button has no command of its own, so a click opens its menu at once.
            button->setPopupMode(QToolButton::InstantPopup);
            auto* menu = new QMenu(button);
            FillMenu(menu, tool.Opens);
            button->setMenu(menu);
            m_toolBar->addWidget(button);
        } else {
            QAction* a = AddToolAction(m_toolBar, tool);
            a->setIcon(ToolIcon(tool.Name));
        }
    }
}

// Calls itself for each band opened from this one. The descent ends at tools without Opens, so the
// bands of the catalogue must not open each other in a circle.
void frmgraphs::FillMenu(QMenu* menu, std::string_view band) {
    for (const ChartTool& tool : ChartBand(band)) {
        if (tool.Divider) menu->addSeparator();
        if (!tool.Opens.empty()) {
            QMenu* sub = menu->addMenu(Q(tool.Caption));
            FillMenu(sub, tool.Opens);
        } else {
            AddToolAction(menu, tool);
        }
    }
}

QAction* frmgraphs::AddToolAction(QWidget* owner, const ChartTool& tool) {
    auto* a = new QAction(Q(tool.Caption), owner);
    a->setToolTip(Q(tool.Tooltip));
    // The band is kept on the action because the name alone cannot tell apart two actions of the
    // same chart in different bands.
    a->setProperty("band", Q(tool.Band));
    const ChartCommand command = CommandFor(tool.Name);
    // Qt flips the tick of a checkable action before it emits triggered. The tick may therefore be
    // wrong when Dispatch starts, which is why its branches set ticks from the state and do not
    // read them.
    a->setCheckable(command == ChartCommand::Chart || command == ChartCommand::Scope ||
                    command == ChartCommand::Custom || command == ChartCommand::ThreeD ||
                    command == ChartCommand::Smoothing || command == ChartCommand::DrillTimings ||
                    command == ChartCommand::Backdrop || command == ChartCommand::ShowToolBar);
    owner->addAction(a);
    m_actions[std::string(tool.Name)].push_back(a);
    // The tool is captured by copy, since the reference belongs to the loop that builds the bars
    // and the click comes much later.
    connect(a, &QAction::triggered, this, [this, tool] { Dispatch(tool); });
    return a;
}

// Gives the action made first, which is the one from the menu bar when the toolbar has the tool
// too, or null for an unknown name.
QAction* frmgraphs::Tool(const QString& name) const {
    const auto found = m_actions.find(name.toStdString());
    return found == m_actions.end() || found->second.empty() ? nullptr : found->second.front();
}

std::vector<QAction*> frmgraphs::Tools(const QString& name) const {
    const auto found = m_actions.find(name.toStdString());
    return found == m_actions.end() ? std::vector<QAction*>{} : found->second;
}

// Goes to Dispatch without touching a QAction, so Qt flips no tick on this path. A name the
// catalogue does not know does nothing.
void frmgraphs::ClickTool(const QString& name) {
    if (const std::optional<ChartTool> tool = FindChartTool(name.toStdString())) Dispatch(*tool);
}

void frmgraphs::SetChecked(std::string_view name, bool checked) {
    const auto found = m_actions.find(name);
    if (found == m_actions.end()) return;
    for (QAction* a : found->second)
        a->setChecked(checked);
}

// Brings the ticks in line with the player record and the window's own switches, without building
// a chart.
void frmgraphs::ApplySwitchChecks() {
    const PlayerRecord& p = m_game.Player();
    SetChecked("Backdrop", m_backdropOn != 0);
    SetChecked("Three-D", ThreeDChecked(p.ChartSetting));
    SetChecked("Smoothing", m_smoothing);
    SetChecked("Drill Timings", p.ChartSetting2 != 0);
    SetChecked("Show Tool Bar", m_toolBarShown);
}

// A failed save is only reported: the changed setting stays in the record in memory and goes on
// being used.
void frmgraphs::SavePlayerRecord() {
    const PlayerFileStatus saved = SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
}

// Carries out one tool, whether from a click on an action or from ClickTool. Branches that break
// hand the focus to the page now shown; those that return leave it where it was.
void frmgraphs::Dispatch(const ChartTool& tool) {
    PlayerRecord& p = m_game.Player();
    const ChartCommand command = CommandFor(tool.Name);
    switch (command) {
        case ChartCommand::Group:
            return;
        case ChartCommand::Custom:
            // The click has already flipped the tick, so it is put back to whether the custom
            // scope, 100, is in force. The scope itself cannot be chosen here.
            SetChecked("Custom", p.CurrentLogScope == 100);
            m_services.Notices.ShowMessage(
                QStringLiteral("To display a custom set of logs, exit this screen and select STATISTICS - "
                               "MAINTAIN LOGS."),
                this);
            return;
        case ChartCommand::Scope:
            // The scope is changed in the player record in memory, and this branch does not save
            // it. For a log chart the new scope no longer matches m_rowsFor, so BuildChart reads
            // the rows again.
            p.CurrentLogScope = ScopeOfTool(tool.Id);
            BuildChart();
            break;
        case ChartCommand::ShowToolBar:
            // Only the tool bar comes and goes: the menu bar holds this very tool.
            m_toolBarShown = !m_toolBarShown;
            SetChecked("Show Tool Bar", m_toolBarShown);
            m_toolBar->setVisible(m_toolBarShown);
            break;
        case ChartCommand::Print:
            Print();
            break;
        case ChartCommand::Export:
            ExportPicture();
            break;
        case ChartCommand::Exit:
            reject();
            return;
        case ChartCommand::PrintSetup:
            PrintSetup();
            break;
        case ChartCommand::ThreeD:
            // The setting is flipped before the build because ScreenLook takes it from the player
            // record when the chart is drawn.
            p.ChartSetting = FlipThreeD(p.ChartSetting);
            SetChecked("Three-D", ThreeDChecked(p.ChartSetting));
            SavePlayerRecord();
            BuildChart();
            break;
        case ChartCommand::Smoothing:
            m_smoothing = !m_smoothing;
            SetChecked("Smoothing", m_smoothing);
            BuildChart();
            break;
        case ChartCommand::DrillTimings:
            p.ChartSetting2 = FlipDrillTimings(p.ChartSetting2);
            SetChecked("Drill Timings", p.ChartSetting2 != 0);
            SavePlayerRecord();
            BuildChart();
            break;
        case ChartCommand::Backdrop:
            // On is stored as -1 and off as 0, so the tests elsewhere compare with 0 and not with
            // 1.
            m_backdropOn = m_backdropOn == 0 ? -1 : 0;
            SetChecked("Backdrop", m_backdropOn != 0);
            BuildChart();
            break;
        case ChartCommand::Help:
            m_services.Help.ShowHelp(kChartsHelpContext);
            break;
        case ChartCommand::Chart: {
            // Must run while m_chartName still holds the old chart, or the old tick would stay.
            // Choosing the chart already shown works as well: it is unticked here and ticked again
            // by the loop below.
            SetChecked(m_chartName, false);
            m_chartName = std::string(tool.Name);
            m_chartId = tool.Id;
            for (QAction* a : Tools(Q(tool.Name)))
                a->setChecked(a->property("band").toString() == Q(tool.Band));
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            BuildChart();
            QGuiApplication::restoreOverrideCursor();
            break;
        }
    }
    m_stack->currentWidget()->setFocus();
}

// More than a query: besides working out the look it sets the Backdrop tick and greys that tool
// for a flat look. Each drawing on the screen goes through here, which keeps the tool in step with
// the picture.
ChartLook frmgraphs::ScreenLook() {
    ChartLookInputs in;
    in.ChartsFlat = m_game.Player().ChartSetting;
    in.BackdropOn = m_backdropOn;
    in.WindowWidthPixels = width();
    in.DotsPerInch = logicalDpiX();
    const ChartLook look = DefaultLook(in, m_backdropOn);
    // The flat look turns the backdrop off and has none to turn on: its tools say so.
    SetChecked("Backdrop", m_backdropOn != 0);
    for (QAction* a : Tools(QStringLiteral("Backdrop")))
        a->setEnabled(!look.Flat);
    return look;
}

// Only kinds 1 to 6 have a record to read; for any other the chart is built from the fresh record.
// After a failed read the message is shown and the chart is still built, from the record as the
// read left it.
ChartData frmgraphs::BuildDrillData() {
    const DrillChartKey key = DrillChartKeyFor(m_chartId);
    DrillStatsRecord record;
    if (key.Kind >= 1 && key.Kind <= 6) {
        // Only read: a missing file or a short record reads as zeros and is not created here.
        const std::filesystem::path file =
            ResolveFileNoCase(m_services.DataFolder, "stata." + std::to_string(m_game.PlayerNumber() + 100));
        if (std::filesystem::exists(file)) {
            const PlayerFileStatus read = ReadDrillStats(m_services.DataFolder, m_game.PlayerNumber(),
                                                         static_cast<DrillKind>(key.Kind), record);
            if (!read.Ok) m_services.Notices.ShowMessage(QString::fromStdString(read.Message), this);
        }
    }
    return BuildDrillChart(record, m_chartId, m_chartName, m_game.Player().ChartSetting2, m_smoothing);
}

// At most one of these tools ends up ticked; if the scope's tool name is not in the list, none is.
void frmgraphs::UpdateScopeChecks() {
    const std::string_view checked = ChartScopeToolName(m_game.Player().CurrentLogScope);
    for (std::string_view name : {"Current Session", "Current Trip", "Current User", "All Logs", "Custom"})
        SetChecked(name, name == checked);
}

ChartData frmgraphs::BuildLogData() {
    const PlayerRecord& p = m_game.Player();
    UpdateScopeChecks();
    const std::pair<std::string, std::int16_t> key{m_chartName, p.CurrentLogScope};
    // The rows are read again only when the chart or the scope differs from the last read.
    // Flipping the smoothing or the backdrop builds from the rows in hand. The chart name is part
    // of the key because each chart asks for its own columns.
    if (m_rowsFor != key) {
        // Set before the read, so a read that fails is not tried again, with its message, at every
        // rebuild. The rows stay empty until another chart or scope is chosen.
        m_rowsFor = key;
        const std::vector<LogRowCondition> conditions = ChartScopeConditions(
            p.CurrentLogScope, m_game.PlayerNumber(), p.TripNumber, p.SessionCounter, m_options.Node);
        std::string error;
        // Without conditions the reader is not called, and the chart is built from no rows.
        if (conditions.empty()) {
            m_rows.Clear();
        } else {
            ++m_logReads;
            if (!m_options.Reader({m_services.Database.Path(), conditions, LogChartColumnsFor(m_chartName)},
                                  m_rows, error)) {
                m_rows.Clear();
                m_services.Notices.ShowMessage(QString::fromStdString(error), this);
            }
        }
    }
    return BuildLogChart(m_chartName, m_rows, {m_smoothing});
}

void frmgraphs::BuildChart() {
    // From here on the show event builds nothing more and a resize may redraw m_data. DoExport can
    // come here before the window was ever shown.
    m_built = true;
    const std::string_view needsOpener = OpenerMessageFor(m_chartName, OriginOf(m_request.From));
    // The order of these tests matters. Ids from 100 up are drill charts whatever opened the
    // window. The opener test stands before the journal and script tests, so those use the
    // request's data only when there was no objection to the origin. What remains is read from the
    // log.
    if (m_chartId > 99) {
        m_data = BuildDrillData();
    } else if (!needsOpener.empty()) {
        // Chosen where its screen did not open the window: the message and the panel, no log read.
        m_data = DefaultChartData(m_chartName);
        m_data.NoDataText = "No data for " + m_chartName;
        m_services.Notices.ShowMessage(Q(needsOpener), this);
    } else if (IsJournalChart(m_chartName)) {
        std::vector<JournalChartRow> rows;
        rows.reserve(m_request.JournalRows.size());
        for (const ChartsRequest::JournalRow& r : m_request.JournalRows)
            rows.push_back({r.idn, r.won, r.expenses, r.totalbet});
        m_data = BuildJournalChart(m_chartName, rows, m_smoothing);
    } else if (IsScriptChart(m_chartName)) {
        m_data = BuildScriptChart(m_chartName, ScriptOf(m_request.Script), m_smoothing);
    } else {
        m_data = BuildLogData();
    }
    ShowChart(m_data);
}

// Which page of the stack is on top is the only record of whether there is a chart, and Print and
// the exports rely on it. With no data the view is left untouched behind the panel and the look is
// not worked out.
void frmgraphs::ShowChart(const ChartData& chart) {
    if (!chart.NoDataText.empty()) {
        m_panel->setText(QString::fromStdString(chart.NoDataText));
        m_stack->setCurrentWidget(m_panel);
        return;
    }
    m_view->Show(chart, ScreenLook(), m_penWidth);
    m_stack->setCurrentWidget(m_view);
}

bool frmgraphs::NoDataShown() const {
    return m_stack->currentWidget() == m_panel;
}

// The panel keeps its last text while a chart is shown, so this says something about the current
// chart only when NoDataShown is true.
QString frmgraphs::NoDataText() const {
    return m_panel->text();
}

void frmgraphs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come more than once, and only the first may build. The pen width has to be
    // set before the build, which draws with it.
    if (!m_built) {
        m_penWidth = SeriesPenWidthFor(width());
        BuildChart();
    }
}

void frmgraphs::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Before the first build only the pen width is kept, as m_data holds no chart yet.
    m_penWidth = SeriesPenWidthFor(width());
    // A resize re-applies the look and the pen width to the chart in hand; the log is not read.
    if (m_built) ShowChart(m_data);
}

void frmgraphs::ExportPicture() {
    std::filesystem::path file = m_options.ExportTarget;
    if (file.empty()) {
        QString kind;
        const QString chosen = QFileDialog::getSaveFileName(
            this, QStringLiteral("Export Picture"), QtPath(m_services.DataFolder),
            QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;JPEG picture (*.jpg);;Bitmap (*.bmp)"),
            &kind);
        if (chosen.isEmpty()) return;
        file = std::filesystem::path(chosen.toStdWString());
        // A name typed without a kind takes the kind chosen in the dialog.
        if (!file.has_extension()) file += kind.startsWith(QStringLiteral("SVG")) ? ".svg" : ".png";
    }
    std::string error;
    bool saved = false;
    // An SVG is drawn through a painter and so can keep its lines and text as shapes, while the
    // other kinds are saved from a picture in pixels.
    if (IsSvgFile(file)) {
        // With no data the whole stack is drawn, so that the panel's text is what gets saved. The
        // cast gives both sides of the choice one type.
        QWidget* shown = NoDataShown() ? static_cast<QWidget*>(m_stack) : m_view;
        // The view is scaled into the target rectangle; the stack draws at its own size, which is
        // also the size handed to SaveChartSvg.
        const auto render = [this, shown](QPainter& painter, const QRectF& target) {
            if (shown == m_view)
                m_view->Render(painter, target);
            else
                shown->render(&painter);
        };
        saved = SaveChartSvg(render, shown->size(), file, error);
    } else {
        const QImage picture = NoDataShown() ? m_stack->grab().toImage() : m_view->Picture();
        saved = SaveChartPicture(picture, file, error);
    }
    if (!saved) m_services.Notices.ShowMessage(QString::fromStdString(error), this);
}

void frmgraphs::PrintSetup() {
    // With a print target set no dialog may open, as it would wait for a user.
    if (!m_options.PrintTarget.empty()) return;
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
}

void frmgraphs::Print() {
    // With no chart the panel's text is shown as a message, and no page is made.
    if (NoDataShown()) {
        m_services.Notices.ShowMessage(m_panel->text(), this);
        return;
    }
    if (!m_options.PrintTarget.empty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QtPath(m_options.PrintTarget));
    }
    // The page as it will print, from which the user prints or goes back.
    QPrintPreviewDialog preview(m_printer.get(), this);
    preview.setObjectName(QStringLiteral("ChartPrintPreview"));
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    preview.resize(900, 700);
    // The preview emits this signal whenever it needs its pages, for instance after the page
    // layout was changed. PaintPage can therefore run several times within one exec and has to put
    // the view back each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &frmgraphs::PaintPage);
    preview.exec();
    // Brings the screen up to date after the preview. A log chart uses the rows in hand, as
    // neither its name nor the scope has changed.
    BuildChart();
}

// Borrows the view on the screen for the page: it gets the print look, is drawn to the printer,
// and then gets the screen look again. That last step stands after both branches, so it also runs
// when the painter cannot begin.
void frmgraphs::PaintPage(QPrinter* printer) {
    BusyCursor busy;
    m_view->Show(m_data, PrintLook(ScreenLook()), m_penWidth);
    QPainter painter;
    if (!painter.begin(printer)) {
        m_services.Notices.ShowMessage(QStringLiteral("The chart could not be printed."), this);
    } else {
        const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
        const QSizeF own = m_view->size().isEmpty() ? QSizeF(1024, 768) : QSizeF(m_view->size());
        // The smaller ratio keeps the whole chart on the page in its own proportions. A view of
        // 1000 x 800 on a page of 3000 x 2000 gives 3 and 2.5, so it is drawn 2500 x 2000.
        const double scale = std::min(page.width() / own.width(), page.height() / own.height());
        m_view->Render(painter, QRectF(QPointF(0, 0), own * scale));
        painter.end();
    }
    m_view->Show(m_data, ScreenLook(), m_penWidth);
}

// Goes through the same BuildChart as a click would, so m_chartName and m_chartId move along and
// the window is left on the last chart built.
bool frmgraphs::DoExport(const std::string& group, const std::filesystem::path& folder) {
    const std::vector<ChartTool> tools = ChartBand(group);
    if (tools.empty()) {
        m_services.Notices.ShowMessage(QStringLiteral("There is no chart group %1.").arg(Q(group)), this);
        return false;
    }
    std::string error;
    // Tested before the folder is made and before any chart is built, so that a missing JPEG
    // writer stops the export with nothing written.
    if (!ChartPictureWriterAvailable("JPEG", error)) {
        m_services.Notices.ShowMessage(QString::fromStdString(error), this);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        m_chartName = std::string(tools[i].Name);
        m_chartId = tools[i].Id;
        BuildChart();
        // A chart without data is saved too, as a picture of its panel. The file number is the
        // place in the group, so each chart keeps its number whatever the others hold.
        const QImage picture = NoDataShown() ? m_stack->grab().toImage() : m_view->Picture();
        const std::filesystem::path file = folder / ExportFileName(static_cast<int>(i));
        if (!SaveChartPicture(picture, file, error)) {
            m_services.Notices.ShowMessage(QString::fromStdString(error), this);
            // Pictures saved before the failure stay in the folder.
            return false;
        }
    }
    return true;
}

}  // namespace ovanta
