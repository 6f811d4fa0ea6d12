/*
 * Builds the common shell of a drill window and handles its life from option page to run to
 * closing. A derived drill supplies the run frame, the option storage and the layout, and calls
 * the building helpers here; these fill the public widget pointers that the later steps and
 * handlers use. Order matters: ControlPane and MakeDrillArea come before MakeResults and
 * JoinPanes, which read what they made. The exit buttons go through QDialog's accept and so end in
 * done(), where an open run is wound up before the options are stored. The player, strategy,
 * pauses and callbacks are shared through the host, which must outlive the window.
 */
#include "drills/DrillWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "drills/DepthOptions.h"
#include "drills/DrillFormKit.h"
#include "drills/DrillNumberBox.h"
#include "drills/DrillScreenView.h"
#include "drills/DrillsHost.h"
#include "drills/frmcust.h"
#include "shell/StyleForm.h"
#include "shell/WindowFit.h"

namespace ovanta {

namespace {

const char* const kMinimizeNote =
    "Note: When you minimize a drill, it does not minimize to the task bar. It minimizes to the bootom left "
    "corner just above the tool bar.";

}  // namespace

DrillWindow::DrillWindow(DrillsHost& host, const QString& name, const QString& title, QWidget* parent)
    : QDialog(parent), m_host(host) {
    setObjectName(name);
    setWindowTitle(title);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // A waiter factory in the host wins; otherwise the window waits in a local event loop on the
    // host's clock. Pauses must be set in either case, because its depth is read next.
    m_waiter = m_host.MakeWaiter ? m_host.MakeWaiter() : MakeEventLoopDrillWaiter(m_host.Pauses->Time());
    // The depth at opening is the baseline for done(). If one wait was open then and three are
    // open at closing, two belong to this window and must unwind first.
    m_waitsBelow = m_host.Pauses->Depth();
}

DrillWindow::~DrillWindow() = default;

// Runs for every way of closing that goes through QDialog's result. When the helper returns true
// this call stops at once, with the timer and the options untouched; the later call does the rest.
void DrillWindow::done(int result) {
    // Loops and waits still open below this call end first; the window then closes again.
    if (EndRunBeforeClosing(*this, RunFrame(), m_host.Pauses->Depth() - m_waitsBelow, result,
                            [this] { CloseRun(); }))
        return;
    if (m_timer) m_timer->stop();
    // The flag is set before StoreOptions runs, so a second done(), even one reached from inside
    // the storing, doesn't write the options again.
    if (!m_stored) {
        m_stored = true;
        StoreOptions();
    }
    QDialog::done(result);
}

// The append callback captures the window and reads the data folder and player number when a run
// is filed, not now. The frame must therefore not call it after the window is gone.
void DrillWindow::FileRuns(DrillFrame& frame, bool script) {
    if (script) frame.SetScript(m_host.Script);
    frame.SetAppend([this](const DrillRun& run) {
        return AppendDrillRunToFile(m_host.DataFolder, m_host.PlayerNumber, run);
    });
}

QWidget* DrillWindow::OptionPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PanelD1"));
    FillBackground(page, palette().color(QPalette::Window));
    return page;
}

// Index 1 is the drill screen because MakePages adds it second; the option page is index 0.
void DrillWindow::ShowDrillScreen() {
    Pages->setCurrentIndex(1);
    Results->hide();
}

void DrillWindow::MaximiseForRun() {
    if (!isVisible() || m_host.MakeWaiter) return;
    // Maximised by an earlier run, the window keeps the size it was given: a window manager refuses
    // another, and a window laid out smaller than it shows leaves a strip nobody paints, where the
    // last results stay.
    if (isMaximized()) return;
    // The state first, then the fit: a new size given after the state would end it, and without a
    // window manager nothing maximises the window again (it stayed where the options stood).
    setWindowState(windowState() | Qt::WindowMaximized);
    FitToScreen(*this);
}

void DrillWindow::ClearDisplays() {
    Seconds->setStyleSheet(QStringLiteral("background: black; color: white;"));
    Rounds->display(0);
    Seconds->display(0);
    SpeedPanel->setText(QStringLiteral(" "));
}

QLabel* DrillWindow::NumberBox() {
    auto* box = new QLabel;
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    return box;
}

void DrillWindow::CustomizeDrillTray(int decks) {
    CustomizeTrayHost h;
    h.Player = m_host.Player;
    h.PreviewDecks = h.DecksInPlay = decks;
    h.TrayStyle = &m_host.Session.TrayStyle;
    h.DataFolder = m_host.DataFolder;
    h.ProgramFolder = m_host.ProgramFolder;
    h.SavePlayer = m_host.SavePlayer;
    h.Style = m_host.Style;
    h.Introduce = m_host.Introduce;
    h.Notify = m_host.Notify;
    frmcust dialog(std::move(h), this);
    // The zero timer is queued before exec() blocks, so it fires inside the dialog's own event
    // loop, once the dialog is running. With the dialog as context object, the call is dropped if
    // the dialog is destroyed first.
    if (TrayDialogShown) QTimer::singleShot(0, &dialog, [this, &dialog] { TrayDialogShown(dialog); });
    dialog.exec();
    // The tray takes the new look at its next layout.
}

// The count is held to 1..8 before it is stored, so 0 becomes 1 and 12 becomes 8. The result
// refers to the host's own strategy, which the next call may overwrite; copy it if it must last.
// Player must not be null.
const StrategyState& DrillWindow::SetPlayerDecks(int decks) {
    m_host.Player->Decks = static_cast<std::int16_t>(std::clamp(decks, 1, 8));
    if (m_host.ReloadStrategy) m_host.Strategy = m_host.ReloadStrategy();
    return m_host.Strategy;
}

// An empty or blank box is filled with 50 first, so the user sees the value that is then read.
// Callers must test the result before starting a run.
std::optional<int> DrillWindow::ReadAutoRounds(
    QLineEdit& box, const std::function<void(const QString&, const QString&)>& warn) {
    if (box.text().trimmed().isEmpty()) box.setText(QStringLiteral("50"));
    const AutoBoxReading reading = ReadAutoBox(box.text().toStdString());
    if (!reading.Numeric) {
        warn(QStringLiteral("Input Error"), QStringLiteral("Non-numeric character found in Auto box"));
        box.setFocus();
        return std::nullopt;
    }
    return reading.Rounds;
}

void DrillWindow::MakePages(QWidget* optionPage, QWidget* drillScreen, const QColor& back) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pages = new QStackedWidget;
    Pages->addWidget(optionPage);
    Pages->addWidget(drillScreen);
    layout->addWidget(Pages);
    FillBackground(this, back);
}

QHBoxLayout* DrillWindow::OptionButtons(DrillKind kind, const QString& drills,
                                        std::initializer_list<QPushButton*> first) {
    ResetStats = Button(QStringLiteral("&Reset Stats"), QStringLiteral("cmdRStats3"));
    Launch = Button(QStringLiteral("&Launch"), QStringLiteral("cmdStart1"));
    ExitOptions = Button(QStringLiteral("E&xit"), QStringLiteral("cmdExit2"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : first)
        buttons->addWidget(b);
    for (QPushButton* b : {ResetStats, Launch, ExitOptions, HelpButton()})
        buttons->addWidget(b);
    // Accept leads to done(), so leaving by this button also stores the options.
    connect(ExitOptions, &QPushButton::clicked, this, &QDialog::accept);
    connect(ResetStats, &QPushButton::clicked, this,
            [this, kind, drills] { ResetDrillStatsAsked(m_host, kind, drills); });
    return buttons;
}

// The page sits in the middle cell of a 3 x 3 grid. Only the outer rows and columns stretch, so
// they share the spare space and the page stays centred.
QWidget* DrillWindow::Centred(QWidget* page) {
    auto* outer = new QWidget;
    auto* centre = new QGridLayout(outer);
    centre->addWidget(page, 1, 1);
    centre->setRowStretch(0, 1);
    centre->setRowStretch(2, 1);
    centre->setColumnStretch(0, 1);
    centre->setColumnStretch(2, 1);
    return outer;
}

// The gauges are kept twice: in the window's public fields and in m_gauges, which MakeResults
// hands to the screen parts. The pane joins the splitter only in JoinPanes.
QVBoxLayout* DrillWindow::ControlPane(const QColor& back, int clockSize) {
    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->setObjectName(QStringLiteral("SSSplitterF"));
    Controls = new QWidget;
    Controls->setObjectName(QStringLiteral("pnlControls"));
    FillBackground(Controls, back);
    auto* column = new QVBoxLayout(Controls);
    m_gauges = AddGauges(*column, clockSize);
    return column;
}

QPushButton* DrillWindow::Button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    if (!name.isEmpty()) b->setObjectName(name);
    return b;
}

QLabel* DrillWindow::TitlePanel(const QString& caption) {
    auto* title = new QLabel(caption);
    title->setObjectName(QStringLiteral("TitlePanel"));
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Raised);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

QGridLayout* DrillWindow::ButtonGrid(QPushButton* a, QPushButton* b, QPushButton* c, QPushButton* d) {
    auto* grid = new QGridLayout;
    grid->addWidget(a, 0, 0);
    grid->addWidget(b, 0, 1);
    grid->addWidget(c, 1, 0);
    grid->addWidget(d, 1, 1);
    return grid;
}

QGridLayout* DrillWindow::PausingButtons() {
    Stop = Button(QStringLiteral("S&top"), QStringLiteral("cmdReset"));
    ExitDrill = Button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    Start = Button(QStringLiteral("&Start"), QStringLiteral("cmdStart0"));
    Pause = Button(QStringLiteral("&Pause"), QStringLiteral("cmdStop"));
    return ButtonGrid(Stop, ExitDrill, Start, Pause);
}

void DrillWindow::Say(const QString& text) {
    if (m_host.Notify) m_host.Notify(text);
}

QPushButton* DrillWindow::HelpButton() {
    auto* help = new QPushButton(QStringLiteral("&Help"));
    // The topic is asked for at the click, not when the button is made, so it follows the run's
    // current help context and any override.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.ShowHelp) m_host.ShowHelp(HelpTopic());
    });
    return help;
}

// Without the frame BigFrame stays null, so code that uses it must allow for that.
void DrillWindow::MakeDrillArea(const QColor& back, bool withFrame) {
    DrillArea = new QWidget;
    DrillArea->setObjectName(QStringLiteral("pnlDrill"));
    FillBackground(DrillArea, back);
    if (!withFrame) return;
    BigFrame = new QFrame(DrillArea);
    BigFrame->setObjectName(QStringLiteral("BigFrame"));
    // The selector names this one frame, so the grey background doesn't spread to widgets placed
    // inside it.
    BigFrame->setStyleSheet(QStringLiteral("QFrame#BigFrame { background: rgb(192,192,192); }"));
}

// The results page, the countdown and the time-up label are all children of DrillArea and start
// hidden. The screen parts receive plain pointers to them, valid only while the window lives.
DrillResultsPage* DrillWindow::MakeResults(DrillScreenParts& screen, const QColor& back, bool withText) {
    auto* results = new DrillResultsPage(back, withText, DrillArea);
    Results = results;
    ResultLeds = results->Leds;
    NextDrill = results->NextDrill;
    connect(NextDrill, &QPushButton::clicked, this, &QDialog::accept);
    StartClock = MakeDrillStartClock(DrillArea);
    Results->hide();
    StartClock->hide();
    screen.Window = this;
    screen.Host = &m_host;
    screen.StartClock = StartClock;
    screen.Gauges = m_gauges;
    screen.Results = results;
    auto* timeUp = new QLabel(DrillArea);
    timeUp->setObjectName(QStringLiteral("lblTimeUp"));
    timeUp->setWordWrap(true);
    timeUp->setAlignment(Qt::AlignCenter);
    timeUp->setMargin(4);
    timeUp->setStyleSheet(
        QStringLiteral("QLabel#lblTimeUp { background: rgb(255,255,160); color: rgb(160,0,0); "
                       "font-weight: bold; border: 1px solid black; }"));
    SetControlKind(*timeUp, ControlKind::Other);
    timeUp->hide();
    screen.TimeUpLabel = timeUp;
    return results;
}

void DrillWindow::JoinPanes(int controlsWidth) {
    Splitter->addWidget(Controls);
    Splitter->addWidget(DrillArea);
    // Pane 1 is the drill area: it takes the extra width when the window grows.
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({controlsWidth, 900});
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { DoResizeF(); });
}

// Expects m_timer, the gauges, the results page and the pages to exist already, since none is
// checked.
void DrillWindow::ShowOptionPage() {
    m_timer->stop();
    Rounds->display(0);
    Seconds->display(0);
    Results->hide();
    Pages->setCurrentIndex(0);
}

// Creates the slider and the box and hands them back through the two reference parameters. It
// doesn't connect them; the caller keeps their values in step.
QLabel* DrillWindow::Bar(QGridLayout& layout, int column, const QString& caption, int lo, int hi,
                         QSlider*& slider, DrillNumberBox*& box) {
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    slider = new QSlider(Qt::Vertical);
    slider->setRange(lo, hi);
    slider->setMinimumHeight(120);
    box = new DrillNumberBox;
    layout.addWidget(label, 0, column, Qt::AlignHCenter);
    layout.addWidget(slider, 1, column, Qt::AlignHCenter);
    layout.addWidget(box, 2, column);
    return label;
}

// The run gets each key first, so a drill can claim any key as an answer, Esc included.
void DrillWindow::keyPressEvent(QKeyEvent* event) {
    if (RunKey(*event)) return;
    if (event->key() == Qt::Key_Escape) {
        // Esc is the Exit on show between runs: the drill screen's back to the options, the
        // options' closes the window. It never ends a run, not even where the drill's Exit does:
        // a run left by Exit stores nothing, and a stray key must not throw one away.
        if (RunFrame().Running) return;
        // A button on the hidden page of the stack isn't visible, so at most the current page's
        // exit matches. If that button is disabled, the key is swallowed.
        for (QPushButton* exit : {ExitDrill, ExitOptions})
            if (exit != nullptr && exit->isVisible()) {
                if (exit->isEnabled()) exit->click();
                return;
            }
        // Returning here keeps Esc from QDialog, which would otherwise reject and close the
        // window.
        return;
    }
    QDialog::keyPressEvent(event);
}

void DrillWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resize events can arrive before MakePages has run, hence the null test. The option page
    // needs no layout call, as its layouts follow the size themselves.
    if (Pages && Pages->currentIndex() == 1) DoResizeF();
}

void DrillWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // Only the step into the minimised state counts; a further state change while minimised is
    // ignored.
    if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) != 0) return;
    if (m_host.HideHelper) m_host.HideHelper();
    // Told once per player, ever.
    if (!m_host.Player || m_host.Player->MinimizeNoteShown == -1) return;
    if (m_host.Notify) m_host.Notify(QString::fromLatin1(kMinimizeNote));
    // -1 marks the note as shown, and saving the player at once carries that over to later
    // sessions.
    m_host.Player->MinimizeNoteShown = -1;
    SaveDrillPlayer(m_host);
}

// Either source is enough: the player's own setting, or the script's while that script is running.
bool DrillWindow::NextDrillWanted() const {
    return (m_host.Player && m_host.Player->ShowIntermediateResults != 0) ||
           (m_host.Script && m_host.Script->Running && m_host.Script->ShowIntermediateResults);
}

}  // namespace ovanta
