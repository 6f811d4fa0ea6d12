/*
 * Shows a strategy's decision tables as a coloured grid and, depending on the request, lets the
 * user edit cells, switch mask cells or look at recorded errors. FillTableGrid collects the inputs
 * from host and request, the free function of the same name turns them into m_view, and ApplyView
 * carries that view over to the widgets. Cell edits work on m_view and the host's index tables
 * together, while the clicked cell and the chosen color and code live in the host's table state. A
 * typed index waits in a floating entry box until CommitTypedIndex takes it; a press on an
 * editable cell, a color key and closing the window all call that first.
 */
#include "strategies/frmtabhn.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/IndexCodes.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"
#include "strategies/CellEditing.h"
#include "strategies/InsuranceCounts.h"
#include "strategies/InsuranceCountsPanel.h"
#include "strategies/StrategyGridModel.h"
#include "strategies/StrategyHost.h"

namespace ovanta {

namespace {

constexpr int kColumnWidth = 42;
constexpr int kLabelWidth = 52;  // "10,10" and "2-10"
constexpr int kRowHeight = 22;
constexpr int kEditHelp = 24;
constexpr int kErrorHelp = 26;
constexpr int kMaskHelp = 124;
// In tab order. SetTabs adds and removes at the end, so a window with six tabs is one without
// "Insurance/Counts".
const QStringList kTabCaptions = {
    QStringLiteral("Hard Hit/Stand"),   QStringLiteral("Soft Hit/Stand"), QStringLiteral("Hard Double Down"),
    QStringLiteral("Soft Double Down"), QStringLiteral("Split"),          QStringLiteral("Surrender"),
    QStringLiteral("Insurance/Counts")};

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

void PaintBox(QWidget& box, CellColor back, bool whiteText) {
    box.setStyleSheet(
        QStringLiteral("background: %1; color: %2;")
            .arg(ColorOf(back).name(), whiteText ? QStringLiteral("white") : QStringLiteral("black")));
}

}  // namespace

// The request's window mode decides the shape of the window: -1 is the edit view, which hides the
// tabs, and 2 to 4 show the error tables of set 0 to 2. The controls are built first, then the
// popup, and the grid is filled last because filling touches both.
frmtabhn::frmtabhn(StrategyHost& host, const StrategyTableRequest& request, QWidget* parent)
    : QDialog(parent), m_host(host), m_request(request) {
    setObjectName(QStringLiteral("frmtabhn"));
    setModal(true);
    BuildControls();
    m_host.StyleForm(*this);
    PaintKeys();
    StrategyTableState& state = m_host.TableState();
    // The hint speaks of the popup, which exists only in the edit view.
    m_popupHint->setVisible(request.TableWindowMode == -1 && !request.ErrorTablesShown);
    // TableWindowMode is what the window was opened as, ViewMode what it shows at the moment. They
    // start equal; ShowClicked later lowers ViewMode alone.
    state.ViewMode = state.TableWindowMode = request.TableWindowMode;
    m_show->setVisible(request.TableWindowMode > 1);
    const PlayerRecord& player = m_host.Player();
    // A stored setting outside 0 to 2 counts as 0, so each group has exactly one button checked. A
    // value of 5, for example, checks the first.
    const auto checked = [](std::int16_t v) { return v >= 0 && v <= 2 ? v : 0; };
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker a(m_opta[static_cast<std::size_t>(i)]), b(m_optb[static_cast<std::size_t>(i)]);
        m_opta[static_cast<std::size_t>(i)]->setChecked(i == checked(player.ErrorTablesSetting));
        m_optb[static_cast<std::size_t>(i)]->setChecked(i == checked(player.ErrorSetChoice));
    }
    m_countsPanel->Fill(m_host.Strategy().StrategyBuffer);
    // Mask, drill and error views have no use for the counts tab, so they get the six table tabs
    // only.
    const bool sixTabs = request.MaskEditing || request.DrillCellEditing || request.ErrorTablesShown ||
                         request.TableWindowMode >= 2;
    SetTabs(sixTabs ? 6 : 7);
    // Later tests overrule earlier ones: a window opened for mask editing ends with kMaskHelp
    // whatever its mode. ApplyView can replace the value again when the view brings its own.
    if (request.TableWindowMode == -1) m_helpContext = kEditHelp;
    if (state.ViewMode > 0) m_helpContext = kErrorHelp;
    if (request.MaskEditing || request.DrillCellEditing) m_helpContext = kMaskHelp;
    // Must come before the first fill, because ApplyView shows and hides the entries of this menu.
    BuildPopup();
    if (request.TableWindowMode == -1 || request.TableTabShown < 1) {
        {
            // Here the table is chosen by its kind. Signals are blocked so that moving the tab
            // does not run TabChanged, and the grid is filled once, by the call below.
            const QSignalBlocker blocker(m_tabs);
            m_tabs->setCurrentIndex(std::min<int>(TabOfKind(request.TableKindShown), m_tabs->count() - 1));
        }
        FillTableGrid();
    } else {
        // Here the table is chosen by tab number, and the signal is wanted: TabChanged sets the
        // kind and fills the grid. The limit keeps the number inside the bar, so tab 6 in a window
        // with six tabs becomes tab 5.
        m_tabs->setCurrentIndex(std::min<int>(request.TableTabShown, m_tabs->count() - 1));
        if (m_tabs->currentIndex() == 0) TabChanged(0);
    }
    m_tabs->setVisible(request.TableWindowMode != -1);
    if (request.TableWindowMode == -1)
        m_grid->setStyleSheet(QStringLiteral("QTableView { background: black; }"));
    m_help->setVisible(m_helpContext != 0);
}

// Creates each control the window can need, whatever the request; which of them are seen is
// decided mostly in ApplyView.
void frmtabhn::BuildControls() {
    auto* layout = new QGridLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("WebBar(24)"));
    m_header->setMinimumHeight(22);
    layout->addWidget(m_header, 0, 0, 1, 2);

    auto* under = new QWidget(this);
    under->setObjectName(QStringLiteral("pnlunder"));
    auto* left = new QVBoxLayout(under);
    m_tabs = new QTabBar(under);
    m_tabs->setObjectName(QStringLiteral("vtab2"));
    m_tabs->setExpanding(false);
    // Every table's tab in full where the screen has room; on a small one arrows reach the rest.
    m_tabs->setUsesScrollButtons(true);
    connect(m_tabs, &QTabBar::currentChanged, this, &frmtabhn::TabChanged);
    left->addWidget(m_tabs);
    m_dealerLabel = new QLabel(QStringLiteral(" Dealer's Up Card "), under);
    m_dealerLabel->setObjectName(QStringLiteral("ddd(0)"));
    m_dealerLabel->setAlignment(Qt::AlignCenter);
    left->addWidget(m_dealerLabel);
    auto* gridRow = new QHBoxLayout;
    m_handLabel = new QLabel(QStringLiteral("You\nHave"), under);
    m_handLabel->setObjectName(QStringLiteral("ddd(1)"));
    gridRow->addWidget(m_handLabel);
    m_grid = new QTableView(under);
    m_grid->setObjectName(QStringLiteral("G1"));
    m_model = new StrategyGridModel(m_grid);
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->setColumnWidth(0, kLabelWidth);
    // Sized to show the whole table without scrolling: 52 + 10 * 42 + 4 = 476 pixels wide for the
    // label column and ten cards, 11 * 22 + 2 = 244 high for eleven rows. A changed cell size must
    // go through the constants to keep this true.
    m_grid->setFixedSize(kLabelWidth + 10 * kColumnWidth + 4, 11 * kRowHeight + 2);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view's own editing and selection are off, since presses are handled by PressCell and
    // typing by the entry box.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Mouse events of a table view arrive at its viewport, so a filter on the view itself would
    // miss the presses.
    m_grid->viewport()->installEventFilter(this);
    gridRow->addWidget(m_grid);
    left->addLayout(gridRow);
    m_countsPanel = new InsuranceCountsPanel(m_host.Strategy().StrategyBuffer.SeparateColourTags != 0, under);
    m_countsPanel->hide();
    left->addWidget(m_countsPanel);
    left->addStretch();
    layout->addWidget(under, 1, 0);

    auto* right = new QVBoxLayout;
    m_colorKey = new QGroupBox(QStringLiteral("Color Key"), this);
    m_colorKey->setObjectName(QStringLiteral("Frame3D1(2)"));
    auto* keys = new QVBoxLayout(m_colorKey);
    // These are the numbers ColorKeyClicked receives, while m_keys is indexed by position: key 0
    // is m_keys[3], the one that ApplyView shows and paints apart from the other three.
    const std::array<int, 4> keyNumbers = {4, 5, 6, 0};
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        m_keys[i] = new QPushButton(m_colorKey);
        m_keys[i]->setObjectName(QStringLiteral("boxt(%1)").arg(keyNumbers[i]));
        m_keys[i]->setMinimumHeight(24);
        SetControlKind(*m_keys[i], ControlKind::PictureButton);
        keys->addWidget(m_keys[i]);
        connect(m_keys[i], &QPushButton::clicked, this, [this, n = keyNumbers[i]] { ColorKeyClicked(n); });
    }
    right->addWidget(m_colorKey);

    m_specialFrame = new QGroupBox(QStringLiteral("Special Actions"), this);
    m_specialFrame->setObjectName(QStringLiteral("Frame3D1(3)"));
    auto* special = new QVBoxLayout(m_specialFrame);
    m_list = new QListWidget(m_specialFrame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setStyleSheet(QStringLiteral("background: cyan;"));
    special->addWidget(m_list);
    right->addWidget(m_specialFrame);

    // Builds a frame with three radio buttons and stores the pointers through the references to
    // members. The click handler copies i and handler, because these locals are gone by the time
    // of a click. The position, 0 to 2, is the value that goes into the player record.
    const auto options = [this](QGroupBox*& frame, const char* name, const char* title,
                                std::array<QRadioButton*, 3>& buttons, const QStringList& captions,
                                const char* prefix, void (frmtabhn::*handler)(int)) {
        frame = new QGroupBox(QString::fromLatin1(title), this);
        frame->setObjectName(QString::fromLatin1(name));
        auto* box = new QVBoxLayout(frame);
        for (int i = 0; i < 3; ++i) {
            auto* b = new QRadioButton(captions[i], frame);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(prefix)).arg(i));
            box->addWidget(b);
            connect(b, &QRadioButton::clicked, this, [this, handler, i](bool on) {
                if (on) (this->*handler)(i);
            });
            buttons[static_cast<std::size_t>(i)] = b;
        }
    };
    options(m_resetRules, "SSPanel1(5)", "Table Reset Rules", m_opta,
            {QStringLiteral("At OVBJ startup"), QStringLiteral("At new session"),
             QStringLiteral("Only when reset hit")},
            "opta", &frmtabhn::ResetRuleClicked);
    options(m_display, "SSPanel1(6)", "Display", m_optb,
            {QStringLiteral("Play Errors"), QStringLiteral("Drill Errors"), QStringLiteral("Both")}, "optb",
            &frmtabhn::DisplayClicked);
    right->addWidget(m_resetRules);
    right->addWidget(m_display);

    m_maskHint = new QLabel(
        QStringLiteral("Click a cell if you wish to use an index. Click again to turn it back off."), this);
    m_maskHint->setObjectName(QStringLiteral("pnlMask"));
    m_maskHint->setWordWrap(true);
    m_maskHint->setFrameShape(QFrame::Panel);
    m_maskHint->hide();
    right->addWidget(m_maskHint);
    m_popupHint = new QLabel(QStringLiteral("Click on a cell with the right mouse button."), this);
    m_popupHint->setObjectName(QStringLiteral("pnlsys(1)"));
    m_popupHint->setWordWrap(true);
    m_popupHint->setFrameShape(QFrame::Panel);
    right->addWidget(m_popupHint);
    right->addStretch();
    layout->addLayout(right, 1, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    auto* exit = button("cmdexit", QStringLiteral("E&xit"));
    // Exit uses reject so that an index still in the entry box is committed before the window
    // closes.
    connect(exit, &QPushButton::clicked, this, &frmtabhn::reject);
    m_reset = button("cmdReset", QStringLiteral("&Reset"));
    connect(m_reset, &QPushButton::clicked, this, &frmtabhn::ResetClicked);
    m_show = button("cmdShow", QStringLiteral("&Show Tables"));
    connect(m_show, &QPushButton::clicked, this, &frmtabhn::ShowClicked);
    buttons->addStretch();
    m_print = button("cmdPrint", QStringLiteral("&Print"));
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_request.TableKindShown == 6) return;  // nothing to print on "Insurance/Counts"
        // The report is given a function, not a finished snapshot, so the table is read at the
        // moment the report calls it.
        m_host.OpenReport(
            this, {ReportType::ReportStrategyTables, [this] { return ReportSnapshot{ReportSnapshotNow()}; }});
    });
    m_balloons = button("cmdball", QStringLiteral("i"));
    m_balloons->setFixedSize(32, 31);
    ColorBalloonButton(*m_balloons, m_host.BalloonsOn());
    connect(m_balloons, &QPushButton::clicked, this, [this] { m_host.ToggleBalloons(*m_balloons, this); });
    m_help = button("cmdhelp", QStringLiteral("?"));
    m_help->setFixedSize(34, 36);
    connect(m_help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(m_helpContext); });
    layout->addLayout(buttons, 2, 0, 1, 2);

    // The entry box is a child of the dialog, not of the grid, so OpenEntryBox has to translate
    // cell positions into dialog coordinates.
    m_blueBox = new QLineEdit(this);
    m_blueBox->setObjectName(QStringLiteral("bluebox"));
    m_blueBox->setFixedSize(kColumnWidth - 1, kRowHeight - 1);
    m_blueBox->setAlignment(Qt::AlignCenter);
    // The filter catches Enter, Esc and loss of focus, which end an entry.
    m_blueBox->installEventFilter(this);
    m_blueBox->hide();
}

// Runs once before there is a filled view and again from ApplyView, because the color of key 0
// comes from the view and the chosen color from the table state.
void frmtabhn::PaintKeys() {
    PaintBox(*m_keys[0], CellColor::Green, false);
    PaintBox(*m_keys[1], CellColor::Red, false);
    PaintBox(*m_keys[2], CellColor::Cyan, false);
    PaintBox(*m_keys[3], m_view.Key0Color, true);
    PaintBox(*m_blueBox, m_host.TableState().ChosenColor, m_host.TableState().ChosenColor == CellColor::Blue);
}

// Builds the right-click menu. Each entry carries its id twice: as action data, by which ApplyView
// finds it, and in the handler that passes it to ChoosePopupEntry. The loops need the ids of a
// group to be consecutive.
void frmtabhn::BuildPopup() {
    m_pop = new QMenu(this);
    m_pop->setObjectName(QStringLiteral("Pop"));
    const auto add = [this](QMenu* menu, int id, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { ChoosePopupEntry(id); });
    };
    for (int id = kPopHit; id <= kPopRemoveEntry; ++id)
        add(m_pop, id, Qs(PopupCaption(id)));
    for (int id = kCodeG1; id <= kCodeG5; ++id)
        add(m_pop, id, Qs(PopupCaption(id)));
    // The submenu offers the conditions that apply to this kind of table and count conversion. A
    // code must be 1001 or higher, since code - 1001 indexes the footnotes: 1001 takes entry 0 and
    // 1005 entry 4.
    QMenu* conditions = m_pop->addMenu(Qs(PopupCaption(kPopSpecial)));
    conditions->setObjectName(QStringLiteral("SpecialConditions"));
    // Built once per opening from the table shown then; the edit view has no tabs.
    for (std::int16_t code :
         SpecialConditionCodes(m_request.TableKindShown, m_host.Strategy().CountConversion))
        add(conditions, code, Qs(std::string(IndexFootnotes[static_cast<std::size_t>(code - 1001)])));
}

void frmtabhn::SetTabs(int count) {
    if (m_tabs->count() == count) return;
    // Adding or removing tabs can move the current one. Without the block that would call
    // TabChanged, which fills the grid, which calls ApplyView and so this method again.
    const QSignalBlocker blocker(m_tabs);
    while (m_tabs->count() > count)
        m_tabs->removeTab(m_tabs->count() - 1);
    // The number of tabs present is also the index of the next caption: with six tabs, entry 6 is
    // added.
    while (m_tabs->count() < count)
        m_tabs->addTab(kTabCaptions[m_tabs->count()]);
}

void frmtabhn::TabChanged(int tab) {
    // QTabBar reports -1 when it has no current tab, and there is no table for that.
    if (tab < 0) return;
    m_request.TableKindShown = KindOfTab(tab);
    FillTableGrid();
}

// Recomputes the whole view from the host's tables, so call it after a change to those, to the
// masks or to the view mode. The inputs hold pointers into the host's data and are used only for
// this call.
void frmtabhn::FillTableGrid() {
    StrategyTableState& state = m_host.TableState();
    GridInputs in;
    in.Kind = m_request.TableKindShown;
    in.ViewMode = state.ViewMode;
    in.MaskEditing = m_request.MaskEditing;
    in.DrillCellEditing = m_request.DrillCellEditing;
    in.ErrorTablesShown = m_request.ErrorTablesShown;
    in.EditedRuleVariant = m_request.EditedRuleVariant;
    in.Tables = &m_host.Strategy().IndexTables;
    in.Errors = &m_host.ErrorTables();
    in.IndexMask = &m_host.IndexMask();
    in.DrillCellMask = &m_host.DrillCellMask();
    in.PlayStrategyName = m_host.Strategy().PlayStrategyName;
    // The namespace is needed because this method hides the free function of the same name.
    m_view = ovanta::FillTableGrid(in);
    state.CellCodes = m_view.CellCodes;
    // The view may settle on another rule variant than the one asked for; keeping it in the
    // request makes the next fill start from it.
    m_request.EditedRuleVariant = m_view.EditedRuleVariant;
    // Color and code are optional in the view. When they are empty, the user's last choice stays
    // in force.
    if (m_view.ChosenColor) state.ChosenColor = *m_view.ChosenColor;
    if (m_view.ChosenCode) state.ChosenCode = *m_view.ChosenCode;
    ApplyView();
}

// Brings the widgets in line with m_view without recomputing it, so the edit methods can call it
// after changing cells in the view.
void frmtabhn::ApplyView() {
    const GridView& v = m_view;
    m_model->SetView(v);
    m_grid->setColumnWidth(0, kLabelWidth);  // a reset gives every column the default width
    SetTabs(v.TabCount);
    // The counts panel takes the place of the grid and its two labels; the two are never shown
    // together.
    const bool counts = v.CountsPanelShown;
    m_grid->setVisible(!counts);
    m_handLabel->setVisible(!counts);
    m_dealerLabel->setVisible(!counts);
    m_countsPanel->setVisible(counts);
    m_colorKey->setVisible(v.ColorKeyShown);
    m_specialFrame->setVisible(v.SpecialActionsShown);
    m_maskHint->setVisible(v.MaskHintShown);
    m_resetRules->setVisible(v.ResetRulesShown);
    m_display->setVisible(v.ResetRulesShown);
    m_reset->setVisible(v.ResetShown);
    // Print stays available in the edit and plain table views, whose mode is 1 or less, and
    // elsewhere only together with Reset.
    m_print->setVisible(v.ResetShown || m_host.TableState().ViewMode <= 1);
    // A view without captions leaves the texts of the keys as they were.
    if (v.KeyCaptions)
        for (std::size_t i = 0; i < 4; ++i)
            m_keys[i]->setText(Qs((*v.KeyCaptions)[i]));
    for (std::size_t i = 0; i < 3; ++i)
        m_keys[i]->setVisible(v.KeysShown);
    m_keys[3]->setVisible(v.Key0Shown);
    PaintKeys();
    m_list->clear();
    for (const std::string& line : v.SpecialActions)
        m_list->addItem(Qs(line));
    m_header->setText(Qs(v.Header));
    if (v.Caption) setWindowTitle(Qs(*v.Caption));
    if (v.HelpContext) {
        m_helpContext = *v.HelpContext;
        m_help->show();
    }
    if (m_host.TableState().ViewMode == -1) m_help->show();
    // Only ids from kPopHit to kPopRemoveEntry depend on the view. Other entries keep the
    // visibility they were built with.
    for (QAction* action : m_pop ? m_pop->actions() : QList<QAction*>{}) {
        const int id = action->data().toInt();
        if (id >= kPopHit && id <= kPopRemoveEntry)
            action->setVisible(std::find(v.PopupShown.begin(), v.PopupShown.end(), id) != v.PopupShown.end());
    }
}

// Handles a press in one of three ways: mask views switch the cell, the edit view paints it or
// opens the menu, and other views only record its position.
void frmtabhn::PressCell(int row, int col, Qt::MouseButton button) {
    StrategyTableState& state = m_host.TableState();
    // Stored before any test, because ChoosePopupEntry runs later, from the menu, and finds the
    // cell here.
    state.ClickedRow = row;
    state.ClickedCol = col;
    // Row 0 and column 0 are outside the ten by ten playing cells.
    if (row < 1 || col < 1 || row > 10 || col > 10) return;
    const int kind = m_request.TableKindShown;
    if (m_request.DrillCellEditing || m_request.MaskEditing) {
        // If both kinds of mask editing were requested, the drill mask is the one changed.
        StrategyMaskRecord& mask = m_request.DrillCellEditing ? m_host.DrillCellMask() : m_host.IndexMask();
        if (!ToggleMaskCell(mask, kind, row, col)) return;
        // A switched cell alters which indexes count, so the strategy is loaded again before the
        // grid is drawn from it. A cell that ToggleMaskCell refuses causes neither.
        m_host.ReloadStrategy(this);
        FillTableGrid();
        return;
    }
    // Past this line kind is used as an index into IndexTables, so it must lie within 0 to
    // kTableKinds - 1; the counts tab has no table to edit.
    if (state.ViewMode != -1 || kind < 0 || kind >= kTableKinds) return;
    CommitTypedIndex();
    m_grid->setCurrentIndex(m_model->index(row, col));
    // Grey cells take neither paint nor menu.
    if (m_view.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Back == CellColor::Grey)
        return;
    // Nothing is changed yet on a right click; the edit follows when an entry is picked.
    if (button == Qt::RightButton) {
        m_pop->popup(m_grid->viewport()->mapToGlobal(m_grid->visualRect(m_model->index(row, col)).center()));
        return;
    }
    CellEdit edit{m_view, m_host.Strategy().IndexTables[static_cast<std::size_t>(kind)], state, kind};
    // DoPop applies the chosen color and code to the cell and returns true when an entry is to
    // follow, which is when the box opens.
    if (DoPop(edit)) OpenEntryBox(row, col);
    m_model->CellsChanged(m_view);
    ApplyView();
}

// Makes the picked entry the current choice, then applies it to the cell remembered by PressCell.
// The choice stays in the table state, so later left clicks paint with it too.
void frmtabhn::ChoosePopupEntry(int id) {
    const int kind = m_request.TableKindShown;
    if (kind < 0 || kind >= kTableKinds) return;
    StrategyTableState& state = m_host.TableState();
    const Paint paint = PopupChoicePaint(PopupCaption(id), kind);
    state.ChosenColor = paint.Color;
    state.ChosenCode = paint.Code;
    PaintBox(*m_blueBox, paint.Color, paint.WhiteText);
    CellEdit edit{m_view, m_host.Strategy().IndexTables[static_cast<std::size_t>(kind)], state, kind};
    const bool opened = DoPop(edit);
    // Ids below 1000 still need a number from the user, so the box opens. From 1000 up the id is
    // itself the code to store, so it is entered at once and no box is left open.
    if (opened && id < 1000) OpenEntryBox(state.ClickedRow, state.ClickedCol);
    if (opened && id >= 1000) {
        ApplyCodeEntry(edit, static_cast<std::int16_t>(id));
        HideEntryBox();
    }
    ApplyView();
}

// Stores the text of the entry box in the table. A hidden box means nothing is pending, so callers
// may call this at any time without checking.
void frmtabhn::CommitTypedIndex() {
    if (m_blueBox->isHidden()) return;
    const int kind = m_request.TableKindShown;
    if (kind < 0 || kind >= kTableKinds) return;
    CellEdit edit{m_view, m_host.Strategy().IndexTables[static_cast<std::size_t>(kind)], m_host.TableState(),
                  kind};
    // When the entry is not taken, the box stays open with its text and the view is left alone.
    if (!ovanta::CommitTypedIndex(edit, m_blueBox->text().toStdString())) return;
    HideEntryBox();
    ApplyView();
}

void frmtabhn::OpenEntryBox(int row, int col) {
    const QRect cell = m_grid->visualRect(m_model->index(row, col));
    // visualRect is in viewport coordinates and the box is placed in those of the dialog, hence
    // the mapping.
    m_blueBox->move(m_grid->viewport()->mapTo(this, cell.topLeft()));
    m_blueBox->clear();
    m_blueBox->show();
    // Raised so that the grid does not cover it, and given the focus so that typing goes there and
    // leaving it can be noticed.
    m_blueBox->raise();
    m_blueBox->setFocus();
}

void frmtabhn::HideEntryBox() {
    const QSignalBlocker blocker(m_blueBox);
    m_blueBox->clear();
    m_blueBox->hide();
}

// Takes presses on the grid and the keys that end an entry; other events go on to their widgets.
bool frmtabhn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_grid->indexAt(press->position().toPoint());
        if (index.isValid()) PressCell(index.row(), index.column(), press->button());
        // Reported as handled even outside a cell, so the table view never acts on a press itself.
        return true;
    }
    if (watched == m_blueBox) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Esc commits just as Enter does. Both are swallowed here, since the dialog would
            // otherwise close on Esc or press its default button on Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                CommitTypedIndex();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Commits but lets the event pass, because the line edit has its own work to do when
            // it loses the focus.
            CommitTypedIndex();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Switches an error window between the errors and the plain tables; m_showingTables tells which of
// the two the next click leads to.
void frmtabhn::ShowClicked() {
    StrategyTableState& state = m_host.TableState();
    if (!m_showingTables) {
        m_showingTables = true;
        m_show->setText(QStringLiteral("&Show Errors"));
        // Only ViewMode drops to 0. The window mode stays, so the window still counts as an error
        // window.
        state.ViewMode = 0;
        FillTableGrid();
        return;
    }
    m_showingTables = false;
    m_show->setText(QStringLiteral("&Show Tables"));
    const std::int16_t set = m_host.Player().ErrorSetChoice;
    // The set is read again because it may have changed in the meantime. Choice 1 gives mode 3,
    // and a value out of range, such as 7, counts as 0 and gives mode 2.
    m_request.TableWindowMode = static_cast<std::int16_t>((set >= 0 && set <= 2 ? set : 0) + 2);
    state.ViewMode = state.TableWindowMode = m_request.TableWindowMode;
    // The error view starts from the first table when the counts tab was open. Moving the tab
    // fills the grid through TabChanged, so it is not filled here a second time.
    if (m_request.TableKindShown == 6)
        m_tabs->setCurrentIndex(0);
    else
        FillTableGrid();
}

void frmtabhn::ColorKeyClicked(int box) {
    // Comes first because the commit is passed the table state, whose color and code are replaced
    // below.
    CommitTypedIndex();
    const Paint paint = ColorKeyPaint(box, m_request.TableKindShown);
    StrategyTableState& state = m_host.TableState();
    state.ChosenColor = paint.Color;
    state.ChosenCode = paint.Code;
    // Only the entry box changes color; cells take the new choice when they are next clicked.
    PaintBox(*m_blueBox, paint.Color, paint.WhiteText);
}

void frmtabhn::DisplayClicked(int set) {
    PlayerRecord& player = m_host.Player();
    player.ErrorSetChoice = static_cast<std::int16_t>(set);
    // Sets 0, 1 and 2 become window modes 2, 3 and 4. A mode of 0 or -1 is no error view and is
    // kept.
    if (m_request.TableWindowMode > 0) m_request.TableWindowMode = static_cast<std::int16_t>(set + 2);
    m_host.TableState().ViewMode = m_host.TableState().TableWindowMode = m_request.TableWindowMode;
    m_host.SavePlayer(this);
    FillTableGrid();
}

// The grid does not depend on this setting, so it is saved without a refill.
void frmtabhn::ResetRuleClicked(int rule) {
    m_host.Player().ErrorTablesSetting = static_cast<std::int16_t>(rule);
    m_host.SavePlayer(this);
}

void frmtabhn::ResetClicked() {
    m_host.ResetErrorTables(this);
    // The view was computed from the errors just reset and would go on showing them without this.
    FillTableGrid();
}

// Qt leads Esc and the window's close button here as well, so each of these ways out commits a
// pending entry.
void frmtabhn::reject() {
    CommitTypedIndex();
    QDialog::reject();
}

// The balloon setting belongs to the host and can change after the button was built, so its color
// is set again when the window appears.
void frmtabhn::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ColorBalloonButton(*m_balloons, m_host.BalloonsOn());
    m_grid->setFocus();
}

// Copies what is on display, cell by cell, from m_view and the list, so the report needs neither
// this window nor the host's tables afterwards.
StrategyTableSnapshot frmtabhn::ReportSnapshotNow() const {
    StrategyTableSnapshot s;
    s.Tab = m_tabs->currentIndex();  // the report counts tables in tab order, not by kind
    s.ModifyTableShown = m_host.TableState().ModifyTableTab;
    for (const auto& row : m_view.Cells) {
        std::vector<StrategyTableSnapshot::Cell> cells;
        for (const GridCell& cell : row) {
            using C = StrategyTableSnapshot::Colour;
            // The report tells only red and green apart; cyan, grey and the rest all become Other.
            const C colour = cell.Back == CellColor::Red     ? C::Red
                             : cell.Back == CellColor::Green ? C::Green
                                                             : C::Other;
            cells.push_back({cell.Text, colour});
        }
        s.Cells.push_back(std::move(cells));
    }
    // Taken from the list widget, which ApplyView fills with the view's special actions, so the
    // order is the one on screen.
    for (int i = 0; i < m_list->count(); ++i)
        s.Footnotes.push_back(m_list->item(i)->text().toStdString());
    return s;
}

}  // namespace ovanta
