#include "shell/frmtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/StatusTexts.h"
#include "graphics/FeltCanvas.h"
#include "graphics/TableSurfaces.h"
#include "shell/AccuracyPanels.h"
#include "shell/LimitSign.h"
#include "shell/PeekPanels.h"
#include "shell/StatusBox.h"
#include "shell/TableCanvas.h"
#include "shell/TableControls.h"
#include "shell/TableInputSink.h"
#include "shell/TableTexts.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"

namespace ovanta {

namespace {

constexpr std::uint32_t kPausedColour = 0x00FFFF;  // yellow, as 0xBBGGRR

void SetForeBack(QWidget& widget, std::int32_t fore, std::int32_t back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, FromColorRef(fore));
    palette.setColor(QPalette::Window, FromColorRef(back));
    widget.setPalette(palette);
}

}  // namespace

frmtable::frmtable(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmtable"));
    setWindowTitle(QStringLiteral("Casino Ovanta"));
    // The table picture sits at the top-left of the window's area; a larger window (maximised on a
    // small screen) shows the window's back colour around it and keeps the bar at its bottom.
    auto* area = new QWidget(this);
    m_canvas = new TableCanvas(area);
    auto* place = new QVBoxLayout(area);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(m_canvas, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(area);
    m_controls = std::make_unique<TableControls>(*m_canvas);
    m_peeks = std::make_unique<PeekPanels>(*m_canvas);
    m_tools = new ToolBands(*this);
    m_controls->pnlerr->installEventFilter(this);
    m_controls->pnlerr->setMouseTracking(true);
    m_peeks->pnlpeek->installEventFilter(this);
    for (QWidget* sign : SignControls())
        sign->installEventFilter(this);
    m_controls->cmdTray->installEventFilter(this);
    // The tray's look: both controls open the Customize Discard Tray dialog.
    connect(m_controls->cmdcust, &QPushButton::clicked, this,
            [this] { emit m_tools->ToolTriggered(QStringLiteral("Controls"), QStringLiteral("cmdcust")); });
    // Moving over the limit sign closes the peek panels.
    m_controls->cmdlimit->setMouseTracking(true);
    for (int grid = 0; grid < static_cast<int>(m_peeks->cmdAlter.size()); ++grid)
        connect(m_peeks->cmdAlter[static_cast<std::size_t>(grid)], &QPushButton::clicked, this,
                [this, grid] { emit CustomizeStatsClicked(grid); });

    m_view = std::make_unique<frmtableView>(*this);
    // Timer1 keeps ticking while a hand runs; every other tick switches it off.
    m_timer2.setInterval(60000);
    connect(&m_timer2, &QTimer::timeout, this, &frmtable::TournamentMinute);

    // Until the first layout build the table has the smallest size.
    const Size16 size = TableSizeOf(LayoutScaleOf(0));
    m_canvas->setFixedSize(size.Width, size.Height);
}

frmtable::~frmtable() = default;

TableView& frmtable::View() {
    return *m_view;
}

void frmtable::ShowAccuracyPanel(int panel, std::uint32_t back, std::uint32_t fore, const std::string* text) {
    QLabel* label = panel == 0 ? m_controls->pnlerr : m_controls->PnlErrB;
    ColorAccuracyPanel(label, back, fore);
    if (text) label->setText(QString::fromStdString(*text));
}

void frmtable::ColorPanels(const QColor& form, const QColor& panelColor) {
    const auto paint = [](QWidget* panel, const QColor& back) {
        if (panel == nullptr) return;
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Button, back);
        panel->setPalette(palette);
    };
    for (QLabel* panel : m_controls->Panel3D1)
        paint(panel, form);
    for (QFrame* panel : m_controls->pnlt1)
        paint(panel, form);
    for (QLabel* panel : m_controls->pnltour)
        paint(panel, panelColor);
    paint(m_controls->cmdChips, form);
    // The shuffle-tracking options: the form's colour round the panel of their boxes.
    paint(m_peeks->pnlPeekN[PeekPanels::kPanels - 1], form);
    paint(m_peeks->SSPanel1, panelColor);
    for (QCheckBox* box : m_peeks->opts)
        paint(box, panelColor);
}

void frmtable::LabelStatGrids(const std::function<bool(int grid, int row)>& hidden) {
    // The panels labelled their grids; statistic row r is grid row r - 1.
    for (int g = 0; g < kPeekGrids; ++g) {
        QTableWidget* grid = m_peeks->GN[static_cast<std::size_t>(g)];
        if (grid == nullptr) continue;
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setRowHidden(r, hidden(g, r + 1));
    }
}

void frmtable::SetControlBarPicture(const QImage* picture) {
    m_controls->cmdcont->SetSource(picture);
}

void frmtable::ControlBarChanged() {
    m_controls->cmdcont->update();
}

ControlDesign frmtable::TableDesign() {
    ControlDesign design;
    design.LimitFrame = 3;  // a 1-pixel bevel on each side of a 1-pixel border
    design.PeekWidth.fill(PeekPanels::kPanelWidth);
    design.PeekHeight.fill(PeekPanels::kPanelHeight);
    return design;
}

void frmtable::ApplyLayout(const TableLayout& layout, const LayoutInputs& requested) {
    // The build laid out the consistent options (Head-On ends a tournament, for one).
    const LayoutInputs inputs = MakeConsistent(requested);
    m_layout = layout;
    m_tournament = inputs.TournamentMode != 2;
    m_dealerErrors = inputs.Option(Opt::DealerErrors);
    // The second and third bets have boxes of their own only on the Multiple Action table.
    m_view->SetMultipleAction(inputs.Option(Opt::MultipleAction));
    const Size16 inner = layout.WindowInnerSize.Width > 0 ? layout.WindowInnerSize : layout.TableSize;
    m_canvas->setFixedSize(inner.Width, inner.Height);
    // The window's back colour shows wherever the table picture does not reach.
    m_backColor = FromColorRef(layout.TableBackColor);
    m_canvas->SetFillColor(m_backColor);
    update();
    QFont font = this->font();
    font.setPointSize(layout.Controls.TableFont);
    setFont(font);
    m_controls->Place(layout.Controls, m_tournament);
    // The bet accuracy panel belongs to the realistic table with the dealer at the top: another
    // table hides it; this one leaves it as start-up or the drills' hand-over left it.
    if (!BetPanelTable(layout.DealerSide, inputs.Option(Opt::HeadOn), inputs.Option(Opt::UltraReal)))
        m_controls->PnlErrB->hide();
    m_peeks->Place(layout);
    m_tools->Apply(layout.Controls, m_tournament);
    // A maximised window keeps the area the window system gave it: a window manager takes no new
    // size from it, and a size it never took leaves the rest of that area painted by no one (the
    // last table's bar stays there on the screen). The new table and bar are laid out in that area.
    // A table larger than that area still takes its own size, as before.
    const QSize wanted = sizeHint();
    const bool areaHoldsTable = wanted.width() <= width() && wanted.height() <= height();
    if ((!isMaximized() && !isFullScreen()) || !areaHoldsTable) adjustSize();
}

void frmtable::SetTablePicture(const QImage& picture) {
    m_canvas->SetSource(nullptr);
    m_canvas->SetPicture(picture);
}

void frmtable::ShowSurfaces(const TableSurfaces& surfaces) {
    m_canvas->SetSource(&surfaces.frmtableX);
}

void frmtable::TableChanged(const QRect& area) {
    m_canvas->update(area);
}

void frmtable::PlaceTray(const RealTrayPlaces& places, const QImage* trayPicture) {
    TableControls& c = *m_controls;
    const std::pair<QWidget*, const ControlRect*> placed[] = {{c.picBox, &places.picBox},
                                                              {c.destpic, &places.destpic},
                                                              {c.cmdhide, &places.cmdhide},
                                                              {c.cmdcust, &places.cmdcust}};
    for (const auto& [control, place] : placed) {
        control->setGeometry(ScreenRect(*place));
        control->setVisible(place->Visible);
    }
    c.destpic->SetSource(trayPicture);
}

void frmtable::TrayChanged() {
    m_controls->destpic->update();
}

void frmtable::paintEvent(QPaintEvent* event) {
    if (!m_backColor.isValid()) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColor);
}

void frmtable::SetTableColors(const PlayerRecord& player) {
    SetForeBack(*m_controls->cmdcont, player.DealControlForeColor, player.DealControlBackColor);
}

void frmtable::ShowLimitSign(const LimitSignLook& look) {
    const auto back = static_cast<std::int32_t>(look.BackColor);
    SetForeBack(*m_controls->cmdlimit, static_cast<std::int32_t>(look.ForeColor), back);
    SetForeBack(*m_controls->cmdlimitback, 0, back);
    QLabel& sign = *m_controls->cmdlimit;
    sign.setText(QString::fromStdString(LimitSignText(look.Caption)));
    // The sign is small: its text takes the largest bold font that fits, so it reads at every size.
    QFont font = sign.font();
    font.setBold(true);
    const QRect room = sign.contentsRect();
    const auto fits = [&] {
        const QRect needed =
            QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, sign.text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    font.setPixelSize(std::max(6, room.height() / 2));
    while (!room.isEmpty() && font.pixelSize() > 6 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    sign.setFont(font);
}

void frmtable::ShowStatus(const QString& text, std::uint32_t color) {
    QLabel& box = *m_controls->statbox;
    const bool notStarted = m_model == nullptr || m_model->TournamentStartPending;
    if (StatusSuppressed(text.toStdString(), m_tournament, notStarted, m_layout.UltraReal)) return;
    const QString sign = QString::fromLatin1(kGamePaused);
    // The betting call waits behind the pause sign too: the sign stays until play goes on.
    const bool signStandsIn = text.isEmpty() || text == QString::fromLatin1(kPlaceYourBets);
    if (signStandsIn && m_model != nullptr && m_model->GamePaused) {
        // A paused table keeps its sign up until play goes on; it is said once, when the pause begins.
        SetForeBack(box, static_cast<std::int32_t>(kPausedColour), 0);
        box.setText(sign);
        box.show();
        return;
    }
    if (text.isEmpty()) {
        box.hide();
        box.setText(QStringLiteral(" "));
        return;
    }
    if (box.isVisible() && box.text() == text) return;
    SetForeBack(box, static_cast<std::int32_t>(color), 0);
    box.setText(text);
    // On the realistic table the helper standing over it says the text in place of the box; the
    // pause sign stays in sight as well, for as long as the dealer waits.
    if (m_layout.UltraReal && m_statusSpeaker && m_statusSpeaker(text.trimmed()) && text != sign) return;
    box.show();
}

void frmtable::SetTableLoading(std::int16_t loading) {
    m_tableLoading = loading;
    m_canvas->SetLoading(loading == -1);
    if (loading != -1) m_canvas->update();
}

QWidget* frmtable::DealControl() const {
    return m_controls->cmdcont;
}

QPushButton* frmtable::ChipStandingsButton() const {
    return m_controls->cmdChipsx;
}

std::array<QPushButton*, 6> frmtable::SeatChipButtons() const {
    return m_controls->cmdChips2;
}

QPushButton* frmtable::GoButton() const {
    return m_controls->cmdGo;
}

std::string frmtable::GoCaption() const {
    return m_controls->cmdGo->text().remove(QLatin1Char('&')).toStdString();
}

QPushButton* frmtable::StopButton() const {
    return m_controls->cmdStop;
}

void frmtable::RedrawHand(std::int16_t& handSlot) {
    if (m_redrawHand) m_redrawHand(handSlot);
}

void frmtable::SetActionHandler(std::function<void(ActionButton)> handler) {
    m_actionHandler = std::move(handler);
    if (m_actionsConnected) return;
    m_actionsConnected = true;
    const std::pair<QPushButton*, ActionButton> buttons[] = {
        {m_controls->cmdhit, ActionButton::Hit},
        {m_controls->cmdstand, ActionButton::Stand},
        {m_controls->cmddouble, ActionButton::Double},
        {m_controls->cmdSplit, ActionButton::Split},
        {m_controls->cmdsurrender, ActionButton::Surrender}};
    for (const auto& [button, action] : buttons) {
        const ActionButton a = action;
        connect(button, &QPushButton::clicked, this, [this, a] {
            if (m_actionHandler) m_actionHandler(a);
        });
    }
}

void frmtable::SetInputSink(TableInputSink* sink) {
    m_input = sink;
    if (!sink) return;
    m_canvas->setMouseTracking(true);
    m_canvas->installEventFilter(this);
    m_controls->statbox->installEventFilter(this);
    // Keys are seen before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

std::array<QWidget*, 4> frmtable::SignControls() const {
    const TableControls& c = *m_controls;
    return {c.cmdlimit, c.cmdlimitback, c.cmdmarker, c.cmdCam};
}

std::optional<TableControl> frmtable::SignOf(const QObject* watched) const {
    const TableControls& c = *m_controls;
    if (watched == c.cmdlimit || watched == c.cmdlimitback) return TableControl::LimitSign;
    if (watched == c.cmdmarker) return TableControl::Marker;
    if (watched == c.cmdCam) return TableControl::Camouflage;
    return std::nullopt;
}

QPushButton* frmtable::ActionButtonOf(ActionButton button) const {
    const TableControls& c = *m_controls;
    switch (button) {
        case ActionButton::Hit:
            return c.cmdhit;
        case ActionButton::Stand:
            return c.cmdstand;
        case ActionButton::Double:
            return c.cmddouble;
        case ActionButton::Split:
            return c.cmdSplit;
        case ActionButton::Surrender:
            return c.cmdsurrender;
    }
    return nullptr;
}

bool frmtable::ActionEnabled(ActionButton button) const {
    const QPushButton* b = ActionButtonOf(button);
    return b != nullptr && b->isEnabled();
}

void frmtable::RunAction(ActionButton button) {
    if (m_actionHandler) m_actionHandler(button);
}

QWidget* frmtable::StatusBox() const {
    return m_controls->statbox;
}

void frmtable::Activate() {
    if (m_drillsOnly) return;
    emit MoveHelper();
    if (GameStarted()) return;
    m_controls->cmdcont->setFocus();
    if (m_model) m_model->GameStarted = true;
    if (!m_tournament) {
        QAction* menu = m_tools->Tool(QStringLiteral("Controls"), QStringLiteral("Menu"));
        menu->setText(QStringLiteral("&Menu"));
        menu->setVisible(true);
        if (m_dealerErrors) m_controls->cmderror->setVisible(true);
    }
    // The opening may run a whole betting phase with events running: the window may be gone after.
    const QPointer<frmtable> self(this);
    emit OpeningPlay(m_tournament);
    if (!self) return;
    const float peekHeight = static_cast<float>(m_layout.LayoutScale(146));
    ControlRect peek = m_layout.Controls.pnlpeek;
    peek.Height = peekHeight;
    m_peeks->pnlpeek->setGeometry(ScreenRect(peek));
    m_controls->cmdcont->setFocus();
}

const PeekPanelData* frmtable::FreshPeekData() {
    if (!m_peekData) return nullptr;
    if (m_peekRefresh) m_peekRefresh();
    for (const std::function<void()>& refresh : m_peekRefreshes)
        refresh();
    return m_peekData;
}

void frmtable::AccuracyHover() {
    if (!m_peekData || m_peekData->ErrorGridOff) return;
    m_peeks->ShowPeekPanel(2, *FreshPeekData());
}

void frmtable::SlideTrackingPanel(Waits& waits) {
    m_peeks->SlideTrackingPanel(waits);
}

void frmtable::ShowShoeTrackPicture(int index) {
    m_peeks->ShowShoeTrackPicture(index);
}

bool frmtable::PeekShown() const {
    return m_peeks->PeekShown();
}

void frmtable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Activate();
    } else if (event->type() == QEvent::WindowStateChange && !m_movingWindow) {
        if (isMinimized()) {
            m_minimisedBefore = true;
            m_timer1.stop();  // no step fires while minimised
            emit Minimised();
        } else {
            emit Restored();
        }
    }
}

void frmtable::BackOnScreen(const QEvent& event) {
    if (!isMinimized()) return;
    const QEvent::Type type = event.type();
    const bool keyOrClick =
        type == QEvent::MouseButtonPress ||
        (type == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() != Qt::Key_Escape);
    // A minimised window gets no input: one that does is on the screen, where nothing (no window
    // manager) took it off after Esc. Left "minimised", it would drop every deal.
    if (keyOrClick) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void frmtable::ShowAgain() {
    const Qt::WindowStates state = windowState() & ~Qt::WindowMinimized;
    if (!isVisible() && m_minimisedBefore) {
        m_minimisedBefore = false;
        // A window manager maps a window in the state the program last asked for: after a minimise
        // that the manager itself undid, that is still "minimised". Asked anew while hidden, it is
        // the table's own state; the table is not minimised meanwhile, so nothing follows a minimise.
        m_movingWindow = true;
        setWindowState(state | Qt::WindowMinimized);
        setWindowState(state);
        m_movingWindow = false;
    }
    show();
}

void frmtable::closeEvent(QCloseEvent* event) {
    m_timer1.stop();
    m_timer2.stop();
    m_timer3.stop();
    if (m_model != nullptr) {
        // The round under way is abandoned: its waits and betting phase end at their next check
        // and nothing arms another deal. Its stakes were never logged as lost.
        m_model->TableAway = true;
        m_model->TableClosed = true;
        ++m_model->RoundEpoch;
    }
    emit Unloading();
    event->accept();
}

bool frmtable::eventFilter(QObject* watched, QEvent* event) {
    BackOnScreen(*event);
    if (m_input != nullptr) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            // Once per key, where it first arrives: a key a control ignores goes on to its parents,
            // which see the same event again. Not while a pop-up menu has the keys.
            auto* widget = qobject_cast<QWidget*>(watched);
            const bool passedOn = event == m_lastKey && type == m_lastKeyType && widget != nullptr &&
                                  m_lastKeyReceiver != nullptr && widget != m_lastKeyReceiver &&
                                  widget->isAncestorOf(m_lastKeyReceiver);
            if (passedOn || QApplication::activePopupWidget() != nullptr) return false;
            m_lastKey = event;
            m_lastKeyType = type;
            m_lastKeyReceiver = widget;
            const QPointer<QWidget> receiver(widget);
            auto* key = static_cast<QKeyEvent*>(event);
            const bool used =
                type == QEvent::KeyPress ? m_input->TableKeyPress(*key) : m_input->TableKeyRelease(*key);
            // A key handled inside this one's waits (a quick tap's release arrives during the hit)
            // must not make this key look new to the parents it goes on to: it would act again.
            m_lastKey = event;
            m_lastKeyType = type;
            m_lastKeyReceiver = receiver;
            return used;
        }
        if (watched == m_canvas) {
            const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
            switch (type) {
                case QEvent::MouseButtonPress:
                    m_input->TableMousePress(*mouse());
                    return true;
                case QEvent::MouseMove:
                    m_input->TableMouseMove(*mouse());
                    return true;
                case QEvent::MouseButtonRelease:
                    m_input->TableMouseRelease(*mouse());
                    return true;
                case QEvent::MouseButtonDblClick:
                    m_input->TableDoubleClick(*mouse());
                    return true;
                default:
                    break;
            }
        } else if (watched == m_controls->statbox && type == QEvent::MouseButtonRelease) {
            m_input->StatusBoxRelease(*static_cast<QMouseEvent*>(event));
            return true;
        }
    }
    if (const std::optional<TableControl> sign = SignOf(watched)) {
        if (event->type() == QEvent::MouseMove && watched == m_controls->cmdlimit) m_peeks->HideAll();
        // The press stays with the sign: the table's own press would start a drag or a gesture.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* widget = static_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                emit SignClicked(*sign);
            return true;
        }
    }
    if (watched == m_controls->cmdTray && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit m_tools->ToolTriggered(QStringLiteral("Controls"), QStringLiteral("cmdtray"));
        return true;
    }
    if (watched == m_controls->pnlerr &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        AccuracyHover();
    } else if (watched == m_peeks->pnlpeek && event->type() == QEvent::MouseButtonPress) {
        m_peeks->HideCountPeek();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace ovanta
