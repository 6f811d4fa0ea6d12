/*
 * Turns pointer moves on the card canvas, strip commands, list clicks and VCR buttons into calls
 * on m_gestures, which works with m_replay on the same m_state and m_shuffle. A stack is dragged
 * in three stages: PointerMoved shows an amount label, Pressed picks up only while that label is
 * visible, and Released lets m_gestures finish the edit. Replays and edits run inside Guarded,
 * whose m_busy count holds back further input and delays closing until the call returns; SyncList
 * then copies the lines and selection from m_state to the list. With a table run the pointer, list
 * and strip are ignored and the shuffle plays once after the window is shown.
 */
#include "shuffle/frmstdef.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/ShuffleFiles.h"
#include "shuffle/EditorDialogs.h"
#include "shuffle/PlayerShuffleSettings.h"
#include "shuffle/ShuffleHost.h"
#include "shuffle/StackCanvas.h"
#include "shuffle/VcrPictures.h"

namespace ovanta {

namespace {
constexpr int kHelpContext = 453;
constexpr int kInnerWidth = 752;
constexpr int kInnerHeight = 508;
// Four buttons of 57 pixels, three gaps of 4 and two margins of 4 make exactly 248, so wider
// buttons or a fifth column in BuildControls need a wider panel.
constexpr int kPanelWidth = 248;
constexpr int kPanelHeight = 74;
const char* const kFaces[] = {"Exit", "Erase", "Play", "Help", "<<", "<", ">", ">>"};
}  // namespace

// m_busy is a count, so a nested call neither unlocks the window nor closes it early; only the
// outermost return acts on m_closePending. The work can open a dialog with its own event loop, in
// which this window may be deleted, hence the QPointer test before a member is touched again. The
// flag is cleared before done, which by then finds m_busy at 0 and really closes.
template <typename F>
void frmstdef::Guarded(F&& work) {
    QPointer<frmstdef> alive(this);
    ++m_busy;
    work();
    if (!alive) return;
    --m_busy;
    SyncList();
    if (m_busy == 0 && m_closePending) {
        m_closePending = false;
        done(QDialog::Accepted);
    }
}

// The order matters: BuildControls makes the canvas that m_replay is given, and m_replay must
// exist before m_gestures, which is given it in turn. If the file does not load, m_shuffle keeps
// its default value.
frmstdef::frmstdef(ShuffleHost& host, std::optional<EditorTableRun> tableRun, QWidget* parent)
    : QDialog(parent), m_host(host), m_table(std::move(tableRun)) {
    setWindowTitle(QStringLiteral("OVShuffle Video Editor"));
    setObjectName(QStringLiteral("frmstdef"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (m_table) {
        m_shuffle = m_table->Shuffle;
    } else if (auto r = LoadShuffleFile(ShuffleFilePath(host.DataFolder(), host.Player().ShuffleNumber))) {
        m_shuffle = *r;
    }
    BuildControls();
    host.StyleForm(*this);
    // The selector names this window, so child widgets do not take on the green. It relies on the
    // object name set above and comes after StyleForm, because a widget has one style sheet and
    // the last one set wins.
    setStyleSheet(QStringLiteral("QDialog#frmstdef { background: rgb(0, 128, 0); }"));

    m_replay = std::make_unique<StackReplay>(m_state, m_shuffle, *m_canvas,
                                             StackGeometry{kInnerWidth, kInnerHeight, kPanelHeight});
    if (m_table) m_replay->SetTableRun(m_table->StepAmounts);
    EditorGestures::Hooks hooks;
    hooks.Save = [this] { SaveShuffle(); };
    hooks.AskPlugs = [this](int lifted, int left, int position) {
        frmPlug plug(m_host, lifted, left, position, this);
        if (m_host.RunModal)
            m_host.RunModal(plug);
        else
            plug.exec();
        if (!plug.Plugs().empty()) return plug.Plugs();
        // Not answered: the pointer's plug, as OK at once gives it.
        const PlayerRecord& p = m_host.Player();
        const bool grabByCards = p.StepDefaults[StepDefault::GrabBy] != 0;
        const PlugRow first = FirstPlugRow(lifted, left, position, grabByCards);
        return CheckPlugPlan({first}, lifted + left, grabByCards, p.StepDefaults[StepDefault::PlugBy] != 0)
            .Plugs;
    };
    hooks.AskPairs = [this](int kind) {
        frmSTRR details(m_host, kind == -1, this);
        if (m_host.RunModal)
            m_host.RunModal(details);
        else
            details.exec();
        return details.Value();
    };
    hooks.ShuffleSound = [this] { m_host.PlayShuffleSound(); };
    m_gestures = std::make_unique<EditorGestures>(m_state, m_shuffle, *m_replay,
                                                  EditorDefaultsOf(host.Player()), std::move(hooks));
    m_gestures->LoadLines();
    SyncList();
    // A stored mode out of range would index past the three radio buttons. A 5 becomes 2 here, and
    // done stores that 2 unless another button is chosen.
    const int mode = std::clamp<int>(host.Player().AnimationMode, 0, 2);
    optpq[static_cast<std::size_t>(mode)]->setChecked(true);
    if (m_table) {
        m_buttonPanel->hide();
        SSPanel1->show();
        host.HideHelper();
    } else {
        Guarded([this] { m_replay->ReplaySteps(0, 1); });
        // Guarded has already synced the list with the selection the replay left, so the first
        // line is chosen only now and the list synced once more; -1 stands for no line.
        m_listGuard = true;
        m_state.SelectedLine = m_state.Lines.empty() ? -1 : 0;
        m_listGuard = false;
        SyncList();
    }
}

frmstdef::~frmstdef() = default;

void frmstdef::BuildControls() {
    setFixedSize(kInnerWidth, kInnerHeight);
    m_canvas = new StackCanvas(m_state, this);
    m_canvas->setGeometry(0, 0, kInnerWidth, kInnerHeight);
    m_canvas->ResizeBack(kInnerWidth, kInnerHeight);
    m_canvas->SetWaits(m_host.EditorWaits());
    m_canvas->ShuffleSound = [this] { m_host.PlayShuffleSound(); };
    m_canvas->ListChanged = [this] { SyncList(); };
    m_canvas->LabelHidden = [this] { HideAmountLabel(); };
    m_canvas->Moved = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        PointerMoved(p.x(), p.y());
    };
    m_canvas->Pressed = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Pressed(e->button() == Qt::RightButton, p.x(), p.y(), e->globalPosition().toPoint());
    };
    m_canvas->Released = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Released(p.x(), p.y());
    };

    pnlNum = new QLabel(m_canvas);
    pnlNum->setObjectName(QStringLiteral("pnlNum"));
    pnlNum->setFixedSize(kLabelWidth, kLabelHeight);
    pnlNum->setAlignment(Qt::AlignCenter);
    pnlNum->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(255, 255, 192); color: black; border: 1px solid black; "
                       "font-weight: bold; }"));
    // Where the label covers the canvas, moves and presses must still reach the canvas; otherwise
    // a press on the label could not start a drag.
    pnlNum->setAttribute(Qt::WA_TransparentForMouseEvents);
    pnlNum->hide();

    m_buttonPanel = new QWidget(m_canvas);
    m_buttonPanel->setObjectName(QStringLiteral("Picture1_0"));
    m_buttonPanel->setGeometry(0, kInnerHeight - kPanelHeight, kPanelWidth, kPanelHeight);
    m_buttonPanel->setAutoFillBackground(true);
    m_buttonPanel->setStyleSheet(QStringLiteral("QWidget#Picture1_0 { background: rgb(0, 96, 0); }"));
    auto* grid = new QGridLayout(m_buttonPanel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    for (int i = 0; i < 8; ++i) {
        const QString name = QString::fromLatin1(kFaces[i]);
        // Picture buttons: the face's picture, its name for accessibility.
        auto* b = new QPushButton(m_buttonPanel);
        b->setObjectName(QStringLiteral("vcr_") + name);
        b->setFixedSize(57, 28);
        b->setIcon(QIcon(QPixmap::fromImage(VcrPicture(name, 40, 22))));
        b->setIconSize(QSize(40, 22));
        b->setAccessibleName(name);
        b->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(b, i / 4, i % 4);
        connect(b, &QPushButton::clicked, this, [this, name] { VcrClicked(name); });
    }
    SSPanel1 = new QGroupBox(QStringLiteral("Table shuffles"), m_canvas);
    SSPanel1->setGeometry(0, kInnerHeight - kPanelHeight, kPanelWidth, kPanelHeight);
    SSPanel1->setAutoFillBackground(true);
    auto* options = new QVBoxLayout(SSPanel1);
    options->setContentsMargins(6, 2, 6, 2);
    options->setSpacing(0);
    const char* choices[] = {"Animate first shuffle", "Animate all shuffles", "Do not animate shuffles"};
    for (std::size_t i = 0; i < 3; ++i) {
        optpq[i] = new QRadioButton(QString::fromLatin1(choices[i]), SSPanel1);
        options->addWidget(optpq[i]);
    }
    SSPanel1->hide();

    auto* listPanel = new QWidget(m_canvas);
    listPanel->setGeometry(kInnerWidth - kPanelWidth, kInnerHeight - kPanelHeight, kPanelWidth, kPanelHeight);
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    List1 = new QListWidget(listPanel);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("QListWidget { background: rgb(192, 192, 192); color: black; }"));
    listLayout->addWidget(List1);
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListClicked(List1->row(item)); });

    m_strip = new QMenu(QStringLiteral("Strip"), this);
    for (const char* name : {"Riffle & Restack", "Stepladder", "Strip Top", "Strip Top and Bottom"}) {
        const QString text = QString::fromLatin1(name);
        // "&" would make a mnemonic of the command's name.
        QAction* action =
            m_strip->addAction(QString(text).replace(QStringLiteral("&"), QStringLiteral("&&")));
        // The action's text now holds the doubled "&&", so the data keeps the plain name, the same
        // one RunCommand is given.
        action->setData(text);
        connect(action, &QAction::triggered, this, [this, text] { RunCommand(text); });
    }
}

QPushButton* frmstdef::Button(const QString& face) const {
    return m_buttonPanel->findChild<QPushButton*>(QStringLiteral("vcr_") + face);
}

void frmstdef::Say(const std::string& text) {
    m_host.ShowMessage(QString::fromStdString(text), this);
}

void frmstdef::SaveShuffle() {
    // A table run shows the table's shuffle; only the editor's own shuffle has a file.
    if (m_table) return;
    SaveShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber), m_shuffle);
}

void frmstdef::HideAmountLabel() {
    if (!pnlNum->isVisible()) return;
    const QRect old = pnlNum->geometry();
    pnlNum->hide();
    m_canvas->RestoreFromBack(old);
}

void frmstdef::ShowLabel(const StackLabel& label) {
    if (!label.Shown) {
        HideAmountLabel();
        return;
    }
    pnlNum->setText(QString::fromStdString(label.Text));
    // New text alone is changed in place. For a new position the label is hidden first, so that
    // the canvas restores the spot it leaves: going from x 100 to x 140, the rectangle at 100 is
    // restored before the move.
    if (!pnlNum->isVisible() || pnlNum->pos() != QPoint(label.X, label.Y)) {
        HideAmountLabel();
        pnlNum->move(label.X, label.Y);
        pnlNum->show();
        pnlNum->raise();
    }
}

void frmstdef::PointerMoved(int x, int y) {
    if (m_table) return;
    if (m_gestures->Dragging()) {
        const DragPicture& d = m_gestures->Drag(x, y);
        m_canvas->ComposeDrag(m_state.Stacks, d.GrabLeft, d.GrabTop, d.GrabCards);
        ShowLabel(m_gestures->Label());
        return;
    }
    if (m_busy > 0) return;
    ShowLabel(m_gestures->Hover(x, y));
}

void frmstdef::Pressed(bool right, int x, int y, const QPoint& global) {
    if (m_table) return;
    if (right) {
        m_strip->popup(global);
        return;
    }
    // A left press counts only where hovering has put up a label. The right button above skips
    // these tests because RunCommand itself refuses while a replay runs.
    if (m_busy > 0 || m_state.EditorBusy || !pnlNum->isVisible()) return;
    if (auto refused = m_gestures->Press()) {
        Say(*refused);
        return;
    }
    HideAmountLabel();
    // If the press began a drag, this draws its first picture and amount at once instead of
    // waiting for the pointer to move.
    PointerMoved(x, y);
}

void frmstdef::Released(int x, int y) {
    if (m_table || !m_gestures->Dragging()) return;
    std::optional<std::string> refused;
    Guarded([&] { refused = m_gestures->Release(x, y); });
    HideAmountLabel();
    // Said only after Guarded has returned, so m_busy no longer shuts out input while the message
    // is open.
    if (refused) Say(*refused);
}

void frmstdef::RunCommand(const QString& name) {
    if (m_table || m_busy > 0) return;
    std::optional<std::string> refused;
    Guarded([&] { refused = m_gestures->Command(name.toStdString()); });
    if (refused) Say(*refused);
}

void frmstdef::ListClicked(int row) {
    if (m_table || m_listGuard || m_busy > 0 || m_state.ReplayRunning || row < 0) return;
    Guarded([&] { m_gestures->ListClick(row); });
}

void frmstdef::VcrClicked(const QString& face) {
    // Exit also ends a replay or the table's animation: it stops before its next step and the
    // window closes then.
    if (face == QStringLiteral("Exit")) {
        done(QDialog::Accepted);
        return;
    }
    if (m_state.ReplayRunning || m_busy > 0) return;
    std::optional<std::string> refused;
    if (face == QStringLiteral("Help")) {
        m_host.ShowHelp(kHelpContext);
        return;
    }
    Guarded([&] {
        if (face == QStringLiteral("Play"))
            m_gestures->Play();
        else if (face == QStringLiteral(">"))
            m_gestures->Forward();
        else if (face == QStringLiteral(">>"))
            m_gestures->ToEnd();
        else if (face == QStringLiteral("<<"))
            m_gestures->ToStart();
        else if (face == QStringLiteral("<"))
            refused = m_gestures->Back();
        else if (face == QStringLiteral("Erase"))
            refused = m_gestures->Erase();
    });
    if (refused) Say(*refused);
}

// Mirrors m_state into List1. The lines are compared first, up to the first difference, so an
// unchanged list keeps its items and only selection and scroll position are set; a different count
// skips the comparison and rebuilds. A SelectedLine outside the list, such as -1, or 3 with three
// lines, selects nothing. While m_listGuard is set, ListClicked does nothing.
void frmstdef::SyncList() {
    m_listGuard = true;
    const int count = static_cast<int>(m_state.Lines.size());
    bool same = List1->count() == count;
    for (int i = 0; same && i < count; ++i)
        same = List1->item(i)->text().toStdString() == m_state.Lines[static_cast<std::size_t>(i)];
    if (!same) {
        List1->clear();
        for (const std::string& line : m_state.Lines)
            List1->addItem(QString::fromStdString(line));
    }
    if (m_state.SelectedLine >= 0 && m_state.SelectedLine < count)
        List1->setCurrentRow(m_state.SelectedLine);
    else
        List1->setCurrentRow(-1);
    if (m_state.TopLine >= 0 && m_state.TopLine < count)
        List1->scrollToItem(List1->item(m_state.TopLine), QAbstractItemView::PositionAtTop);
    m_listGuard = false;
}

void frmstdef::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Z ends a replay before its next step, wherever the focus is.
    if (event->key() == Qt::Key_Z && event->modifiers().testFlag(Qt::ControlModifier)) {
        m_state.StopRequested = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmstdef::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once, so the flag lets the run start a single time. The zero
    // timer puts it off until control is back in the event loop, after this show event.
    if (m_table && !m_tableRunStarted) {
        m_tableRunStarted = true;
        QTimer::singleShot(0, this, [this] { PlayTableRun(); });
    }
}

void frmstdef::PlayTableRun() {
    if (!m_table || m_busy > 0) return;
    m_tableRunStarted = true;
    QPointer<frmstdef> alive(this);
    Guarded([this] { m_replay->TableRun(m_table->PlayedCards, m_table->UnplayedCards); });
    // If a close was asked for during the run, Guarded has already called done and the window is
    // hidden, so it is not closed a second time here.
    if (alive && isVisible()) done(QDialog::Accepted);
}

// The close box and Escape arrive here too, through QDialog's reject. While busy nothing is saved
// or closed yet; Guarded calls this again later with Accepted, so the result passed the first time
// is dropped.
void frmstdef::done(int result) {
    if (m_busy > 0) {
        // Closing during a replay: stop it and close once it has returned.
        m_state.StopRequested = true;
        m_closePending = true;
        return;
    }
    PlayerRecord& p = m_host.Player();
    // The three buttons exclude each other, so one mode is stored. Outside a table run they are
    // hidden, but the constructor has checked one, so the mode is written back there as well.
    for (std::size_t i = 0; i < optpq.size(); ++i)
        if (optpq[i]->isChecked()) p.AnimationMode = static_cast<std::int16_t>(i);
    m_host.SavePlayer(this);
    m_canvas->ResizeBack(kInnerWidth, 1);
    QDialog::done(result);
}

}  // namespace ovanta
