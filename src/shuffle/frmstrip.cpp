/*
 * Lists the steps of the player's current shuffle, lets the selected step be changed and opens the
 * related windows from a toolbar. Selecting a row makes FillPanel build the step's panel; a change
 * there goes through StoreStepDetails into m_shuffle, the row's text and the file. m_shuffle must
 * match the file that the player's ShuffleNumber selects, because ReloadShuffle writes before it
 * reads unless m_loading is set. m_filling and m_loading keep values set by the program from being
 * stored as the user's edits. Closing saves the player record, after testing that a tracked
 * shuffle ends in one pile.
 */
#include "shuffle/frmstrip.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

#include "drills/frmSTNick.h"
#include "engine/ShuffleFiles.h"
#include "shell/WindowFit.h"
#include "shuffle/RiffleGrid.h"
#include "shuffle/ShuffleEngine.h"
#include "shuffle/ShuffleHost.h"
#include "shuffle/frmSTSel.h"
#include "shuffle/frmstan.h"
#include "shuffle/frmstcut.h"
#include "shuffle/frmstd.h"
#include "shuffle/frmstdef.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 450;
constexpr int kConnectorGap = 36;  // room between the list and the panel for the connector lines

// One toolbar button. The name becomes the action's object name and, in lower case, the key
// RunTool compares, so a renamed tool needs its branch there changed too.
struct Tool {
    const char* name;
    const char* caption;
    bool enabled;  // the analyses come with later windows
};
constexpr Tool kTools[] = {{"open", "New/&Open", true},      {"Defaults", "&Defaults", true},
                           {"Editor", "&Editor", true},      {"clear", "Clear", true},
                           {"Shuffle Anal", "&Map", false},  {"Cut Analysis", "&Cut", true},
                           {"Nicknames", "Nicknames", true}, {"print", "&Print...", false},
                           {"Help", "&Help", true},          {"Exit", "E&xit", true}};

// Callers read the shuffle file back right after this, so a RunModal hook must return only once
// the window has closed, as exec does.
void RunModal(ShuffleHost& host, QDialog& window) {
    if (host.RunModal)
        host.RunModal(window);
    else
        window.exec();
}

}  // namespace

frmstrip::frmstrip(ShuffleHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmstrip"));
    setWindowTitle(QStringLiteral("OVShuffle"));
    setModal(true);
    // Held until the constructor ends. It stops ReloadShuffle from writing m_shuffle over the
    // player's file before that file has been read, and StoreStepDetails from saving while the
    // controls are being filled.
    m_loading = true;
    BuildControls();
    std::string damage;
    if (const auto r =
            LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber), &damage))
        m_shuffle = *r;
    if (!damage.empty()) m_host.ShowMessage(QString::fromStdString(damage), this);
    ReloadShuffle();
    m_host.StyleForm(*this);
    // The whole steps list and the version strip under it, as far as the screen has room: the
    // plain first size takes no more than two thirds of the screen, and the wrapped introduction
    // then pushes the strip over the list.
    resize(sizeHint().boundedTo(ScreenRoom(*this)));
    ApplyFirstUseDefaults(m_host.Player());
    optOVSTOn->setChecked(true);  // ticked at every opening, whatever TrackingOn holds
    // Read again because ApplyFirstUseDefaults has just been given the player record, from which
    // both the file's path and the deck count for a start step are taken.
    ReloadShuffle();
    ShowNames();
    m_host.HideHelper();
    m_loading = false;
}

void frmstrip::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    BetBar = new QToolBar(QStringLiteral("SBar"), this);
    BetBar->setObjectName(QStringLiteral("BetBar"));
    for (const Tool& t : kTools) {
        QAction* action = BetBar->addAction(QString::fromLatin1(t.caption));
        action->setObjectName(QString::fromLatin1(t.name));
        // Print depends on the Reports hook being set when the window is built; setting it later
        // does not enable the button.
        action->setEnabled(t.enabled || (QLatin1String(t.name) == QLatin1String("print") && m_host.Reports));
        const QString name = QString::fromLatin1(t.name);
        connect(action, &QAction::triggered, this, [this, name] { RunTool(name); });
    }
    BetBar->findChild<QAction*>(QStringLiteral("Shuffle Anal"))->setEnabled(true);
    layout->addWidget(BetBar);
    auto* intro =
        new QLabel(QStringLiteral("The steps of the currently selected shuffle appear on the left below. "
                                  "Click on a step to see or edit the details of that step. Use New/Open "
                                  "for shuffle selection and Editor to build or watch a shuffle."),
                   this);
    intro->setObjectName(QStringLiteral("text1(1)"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* top = new QHBoxLayout;
    optOVSTOn = new QCheckBox(QStringLiteral("ShuffleTracking On"), this);
    optOVSTOn->setObjectName(QStringLiteral("optOVSTOn"));
    top->addWidget(optOVSTOn);
    auto* names = new QGroupBox(QStringLiteral("Current Shuffles"), this);
    names->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* namesLayout = new QVBoxLayout(names);
    m_current = new QLabel(names);
    m_current->setObjectName(QStringLiteral("SSPanel2(0)"));
    m_alternate = new QLabel(names);
    m_alternate->setObjectName(QStringLiteral("SSPanel2(1)"));
    namesLayout->addWidget(m_current);
    namesLayout->addWidget(m_alternate);
    top->addWidget(names, 1);
    layout->addLayout(top);

    auto* body = new QGridLayout;
    body->setHorizontalSpacing(kConnectorGap);
    auto* stepsLabel = new QLabel(QStringLiteral("Shuffle Steps"), this);
    stepsLabel->setObjectName(QStringLiteral("Label2(2)"));
    auto* detailsLabel = new QLabel(QStringLiteral("Step Details"), this);
    detailsLabel->setObjectName(QStringLiteral("Label2(3)"));
    body->addWidget(stepsLabel, 0, 0);
    body->addWidget(detailsLabel, 0, 1);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(260, 300);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) FillPanel();
        update();
    });
    // The connector lines follow the selected row when the list scrolls.
    connect(List1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    body->addWidget(List1, 1, 0);

    Panel3D1 = new QGroupBox(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setMinimumWidth(330);
    auto* panel = new QVBoxLayout(Panel3D1);
    m_explanation = new QLabel(Panel3D1);
    m_explanation->setObjectName(QStringLiteral("Panel3D8(1)"));
    m_explanation->setWordWrap(true);
    panel->addWidget(m_explanation);
    Frame3D1 = new QGroupBox(Panel3D1);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1(0)"));
    auto* pair = new QVBoxLayout(Frame3D1);
    for (int i = 0; i < 2; ++i) {
        optFrom[static_cast<std::size_t>(i)] = new QRadioButton(Frame3D1);
        optFrom[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optFrom(%1)").arg(i));
        pair->addWidget(optFrom[static_cast<std::size_t>(i)]);
        connect(optFrom[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { OptionClicked(i); });
    }
    panel->addWidget(Frame3D1);
    auto* fields = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_fieldLabels[k] = new QLabel(Panel3D1);
        m_fieldLabels[k]->setObjectName(QStringLiteral("Panel3D4(%1)").arg(i));
        optCards[k] = new QSpinBox(Panel3D1);
        optCards[k]->setObjectName(QStringLiteral("optCards(%1)").arg(i));
        // valueChanged also fires when FillPanel sets the numbers, which is why StoreStepDetails
        // tests m_filling. The check box and radio buttons use clicked, which setChecked does not
        // emit.
        connect(optCards[k], &QSpinBox::valueChanged, this, [this] { StoreStepDetails(); });
        fields->addWidget(m_fieldLabels[k], i, 0);
        fields->addWidget(optCards[k], i, 1);
    }
    panel->addLayout(fields);
    OptTop = new QCheckBox(QStringLiteral("Top First"), Panel3D1);
    OptTop->setObjectName(QStringLiteral("OptTop"));
    connect(OptTop, &QCheckBox::clicked, this, [this] { StoreStepDetails(); });
    panel->addWidget(OptTop);
    GRF = MakeRiffleGrid(Panel3D1);
    connect(GRF, &QTableWidget::cellChanged, this, &frmstrip::GridEdited);
    panel->addWidget(GRF);
    panel->addStretch();
    body->addWidget(Panel3D1, 1, 1);
    layout->addLayout(body);
    auto* version = new QLabel(m_host.VersionText(), this);
    version->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(version);
}

// Joins the top and bottom of the selected row to the panel's left corners, in window coordinates.
// Item rectangles are relative to the list's viewport, so they are mapped from there. A row from y
// 40 to 57 and a panel 300 high at y 20 give one line from 40 to 20 and one from 57 to 319. There
// are no lines without a current row, with the list or panel hidden, or while the row is partly
// scrolled out of view.
std::optional<std::array<QLine, 2>> frmstrip::ConnectorLines() const {
    QListWidgetItem* item = List1->currentItem();
    if (item == nullptr || !List1->isVisible() || !Panel3D1->isVisible()) return std::nullopt;
    const QRect row = List1->visualItemRect(item);
    if (!List1->viewport()->rect().contains(row)) return std::nullopt;
    const QPoint rowTop = List1->viewport()->mapTo(this, row.topRight());
    const QPoint rowBottom = List1->viewport()->mapTo(this, row.bottomRight());
    const int listRight = List1->mapTo(this, QPoint(List1->width(), 0)).x();
    const QRect panel(Panel3D1->mapTo(this, QPoint(0, 0)), Panel3D1->size());
    return std::array<QLine, 2>{QLine(listRight, rowTop.y(), panel.left(), panel.top()),
                                QLine(listRight, rowBottom.y(), panel.left(), panel.bottom())};
}

void frmstrip::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const auto lines = ConnectorLines();
    if (!lines) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.drawLines(lines->data(), static_cast<int>(lines->size()));
}

// Outside loading, m_shuffle is first written to the file of the present ShuffleNumber. A caller
// that lets the number change must therefore load the new shuffle into m_shuffle beforehand, as
// RunTool does after the library. A file that cannot be read gives a default record.
void frmstrip::ReloadShuffle() {
    if (!m_loading) SaveShuffle();
    const auto r = LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber));
    m_shuffle = r ? *r : ShuffleRecord{};
    MakeStartStepIfEmpty(m_shuffle, m_host.Player().Decks);
    FillList();
}

void frmstrip::SaveShuffle() {
    if (!SaveShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber), m_shuffle))
        m_host.ShowMessage(QStringLiteral("The shuffle could not be written."), this);
}

void frmstrip::FillList() {
    {
        const QSignalBlocker blocker(List1);
        List1->clear();
        for (const std::string& text : StepListTexts(m_shuffle))
            List1->addItem(QString::fromStdString(text));
    }
    List1->setCurrentRow(0);
    FillPanel();
}

// Steps count from 1 and rows from 0, so step 3 selects row 2, and the row change then fills the
// panel. Step 0 clears the selection and leaves the panel as it was.
void frmstrip::SelectStep(int step) {
    List1->setCurrentRow(step - 1);
}

void frmstrip::FillPanel() {
    const int row = List1->currentRow();
    if (row < 0) return;
    // The ranges, values and cells set below fire the same signals as typing. Without the flag, a
    // half-filled panel would be stored into the new step and saved.
    m_filling = true;
    // Later edits go to this step, counted from 1. It stays as it is when the selection is lost,
    // so they still reach the step on display.
    m_shownStep = row + 1;
    m_panel = BuildStepPanel(m_shuffle, m_shownStep);
    QString title = QString::fromStdString(m_panel.Title);
    Panel3D1->setTitle(title.replace(QLatin1Char('&'), QStringLiteral("&&")));
    m_explanation->setText(QString::fromStdString(m_panel.Explanation));
    Frame3D1->setVisible(m_panel.PairVisible);
    Frame3D1->setTitle(QString::fromStdString(m_panel.PairCaption));
    optFrom[0]->setText(QString::fromStdString(m_panel.Option0));
    optFrom[1]->setText(QString::fromStdString(m_panel.Option1));
    optFrom[static_cast<std::size_t>(m_panel.Option)]->setChecked(true);
    for (std::size_t i = 0; i < 5; ++i) {
        const PanelField& f = m_panel.Fields[i];
        m_fieldLabels[i]->setVisible(f.Visible);
        optCards[i]->setVisible(f.Visible);
        m_fieldLabels[i]->setText(QString::fromStdString(f.Label));
        // The range comes before the value because setValue clips to the range in force: with 0 to
        // 26 left from the last step, 52 would arrive as 26. A maximum below the minimum is raised
        // to it, so a minimum of 1 and a maximum of 0 give 1 to 1. A hidden field is given no
        // value; its old number stays, clipped to the new range, and StoreStepDetails still reads
        // it.
        optCards[i]->setRange(f.Min, std::max(f.Max, f.Min));
        if (f.Visible) optCards[i]->setValue(f.Value);
    }
    OptTop->setVisible(m_panel.TopFirstVisible);
    OptTop->setChecked(m_panel.TopFirst);
    GRF->setVisible(m_panel.GridVisible);
    if (m_panel.GridVisible) ShowRiffleDrops(*GRF, m_panel.Drops);
    m_filling = false;
}

// Collects the whole panel, not just the control that changed, and stores it in step m_shownStep.
// Only that step's row gets new text, step 4 being item 3, so the list is not rebuilt and the
// selection stays. The file is written at each change, which is why done saves only the player
// record.
void frmstrip::StoreStepDetails() {
    if (m_filling || m_loading) return;
    PanelValues v;
    v.Option = optFrom[1]->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < 5; ++i)
        v.Fields[i] = optCards[i]->value();
    v.TopFirst = OptTop->isChecked();
    StoreStepPanel(m_shuffle, m_shownStep, v);
    if (QListWidgetItem* item = List1->item(m_shownStep - 1))
        item->setText(QString::fromStdString(DescribeStep(m_shuffle, m_shownStep)));
    SaveShuffle();
}

// The other option may bring a new label and maximum for the first field. If the maximum drops
// from 52 to 26 while the box shows 40, the box clips to 26 and its signal already stores the
// step. If the number still fits, no signal comes, so the call at the end is needed.
void frmstrip::OptionClicked(int option) {
    if (m_filling) return;
    const PanelField f = RelabelForOption(m_panel, option);
    m_fieldLabels[0]->setText(QString::fromStdString(f.Label));
    optCards[0]->setMaximum(f.Max);
    StoreStepDetails();
}

void frmstrip::GridEdited(int row, int column) {
    if (m_filling || m_loading || row != 2 || column < 1 || column > 4) return;
    const auto value = ParseDropCell(GRF->item(row, column)->text().toStdString());
    // The grid column is the first index and the step, counted from 0, the second: column 2 of
    // step 5 is [2][4]. The tests above keep the column within 1 to 4.
    auto& drop =
        m_shuffle.RiffleDrop[static_cast<std::size_t>(column)][static_cast<std::size_t>(m_shownStep - 1)];
    // Text that is no 16-bit number stores nothing; the cell shows the stored value again.
    if (value) drop = *value;
    StoreStepDetails();
    if (!value) {
        // Without the blocker, putting the stored number back would send cellChanged and enter
        // this method again.
        const QSignalBlocker blocker(GRF);
        GRF->item(row, column)->setText(QString::number(drop));
    }
}

void frmstrip::ClearShuffle() {
    const int number = m_host.Player().ShuffleNumber;
    if (!CanClearShuffle(number))
        return m_host.Alert(QStringLiteral("You cannot erase a standard strategy."), this);
    if (!m_host.AskYesNo(QStringLiteral("Clear"),
                         QStringLiteral("Are you sure that you want to erase the current shuffle"), this))
        return;
    // The cleared record must replace m_shuffle before the reload, since ReloadShuffle writes
    // m_shuffle out first and would otherwise put the old steps back in the file.
    m_shuffle = ClearedShuffle(m_shuffle);
    SaveShuffle();
    ReloadShuffle();
}

void frmstrip::ShowNames() {
    m_current->setText(QString::fromStdString(m_shuffle.ShuffleName.Trimmed()));
    const PlayerRecord& p = m_host.Player();
    m_alternate->setText(p.AltShuffleNumber >= 0 ? QString::fromStdString(p.AltShuffleName.Trimmed())
                                                 : QString());
}

// The name must match the action's object name in case too, such as "Defaults", while RunTool
// ignores case. An unknown name gives false.
bool frmstrip::ToolEnabled(const QString& name) const {
    const auto* action = BetBar->findChild<QAction*>(name);
    return action != nullptr && action->isEnabled();
}

// Returns true when the analysis may open. The deck count is tested only if the first check found
// nothing, so at most one message is shown.
bool frmstrip::RunAnalysisChecks() {
    ShuffleEngine engine(m_host.Random());
    auto piles = std::make_unique<PileModel>();
    std::string message = CheckShuffleForAnalysis(m_shuffle, engine, *piles, ShuffleSettings{});
    // No deck count outside 1..8 reaches the analysis (a shuffle of 0 decks ends in an empty pile).
    if (message.empty() && AnalysisDecksOf(m_shuffle) == 0)
        message = "The shuffle is invalid. You can try again.";
    if (!message.empty()) m_host.ShowMessage(QString::fromStdString(message), this);
    return message.empty();
}

void frmstrip::RunTool(const QString& tool) {
    const QString name = tool.toLower();
    if (name == QStringLiteral("open")) {
        frmSTSel library(m_host, this);
        RunModal(m_host, library);
        // The library may have changed the current shuffle: read it before the reload saves it,
        // or the shuffle shown so far would overwrite the one chosen.
        const auto chosen =
            LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber));
        m_shuffle = chosen ? *chosen : ShuffleRecord{};
        ReloadShuffle();
        ShowNames();
    } else if (name == QStringLiteral("defaults")) {
        frmstd defaults(m_host, this);
        RunModal(m_host, defaults);
    } else if (name == QStringLiteral("editor")) {
        EditShuffle();
    } else if (name == QStringLiteral("clear")) {
        ClearShuffle();
    } else if (name == QStringLiteral("nicknames")) {
        NicknameEditorHost editor;
        editor.Player = &m_host.Player();
        editor.SavePlayer = [this](QWidget* over) { m_host.SavePlayer(over); };
        editor.Style = [this](QWidget& w) { m_host.StyleForm(w); };
        editor.ShowHelp = [this](int context) { m_host.ShowHelp(context); };
        editor.RunModal = m_host.RunModal;
        OpenNicknameEditor(editor, this);
    } else if (name == QStringLiteral("shuffle anal")) {
        if (RunAnalysisChecks()) {
            frmstan analysis(m_host, m_shuffle, this);
            RunModal(m_host, analysis);
        }
    } else if (name == QStringLiteral("cut analysis")) {
        OpenCutAnalysis();
    } else if (name == QStringLiteral("print")) {
        if (m_host.Reports)
            m_host.Reports(
                this, {ReportType::ReportShuffleSteps, [this] { return ReportSnapshot{StepsSnapshot()}; }});
    } else if (name == QStringLiteral("help")) {
        m_host.ShowHelp(kHelpContext);
    } else if (name == QStringLiteral("exit")) {
        // accept ends in done, so leaving by the toolbar goes through the same tracking test and
        // save as the close box.
        accept();
    }
}

// With the hook set, the host supplies the input; without it only the player's deck count is
// filled in. In both cases ShuffleDecks and Penetration are then taken from the shuffle shown
// here.
void frmstrip::OpenCutAnalysis() {
    CutWindowInput input = m_host.CutAnalysisInput ? m_host.CutAnalysisInput() : CutWindowInput{};
    if (!m_host.CutAnalysisInput) input.DecksInPlay = m_host.Player().Decks;
    // Outside a real cut the window writes nothing back to the table.
    input.RealCut = false;
    input.ShuffleDecks = ShuffleRecord::At(m_shuffle.Amount, 1);
    input.Penetration = ShuffleRecord::At(m_shuffle.Amount2, 1);
    frmstcut window(m_host, input, this);
    RunModal(m_host, window);
}

void frmstrip::EditShuffle() {
    // The editor reads the shuffle from its file and writes every change there.
    SaveShuffle();
    {
        frmstdef editor(m_host, std::nullopt, this);
        RunModal(m_host, editor);
    }
    const auto edited = LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber));
    if (edited) m_shuffle = *edited;
    // This reload must not save first, unlike the one after the library. The editor has written
    // the file, and if it could not be read back just now, m_shuffle would still hold the shuffle
    // from before the edit and overwrite it.
    m_loading = true;
    ReloadShuffle();
    m_loading = false;
}

// Takes the texts as displayed. Edits are included because StoreStepDetails renews the row after
// each change; the name is the one ShowNames last set.
ShuffleStepsSnapshot frmstrip::StepsSnapshot() const {
    ShuffleStepsSnapshot s;
    s.Name = m_current->text().toStdString();
    for (int i = 0; i < List1->count(); ++i)
        s.Lines.push_back(List1->item(i)->text().toStdString());
    return s;
}

void frmstrip::done(int result) {
    PlayerRecord& p = m_host.Player();
    p.TrackingOn = optOVSTOn->isChecked() ? -1 : 0;
    ShuffleEngine engine(m_host.Random());
    auto piles = std::make_unique<PileModel>();
    // The trial run gets a copy, so whatever it does to the record, m_shuffle stays as shown.
    ShuffleRecord run = m_shuffle;
    // An unticked box skips the trial run. With a ticked box TrackingOn is -1, and it falls to 0
    // if the run fails, say with two piles left. The window closes either way, and the player is
    // saved after the test so that the final value is stored.
    if (optOVSTOn->isChecked() && !ShuffleEndsInOnePile(run, engine, *piles, ShuffleSettings{})) {
        m_host.ShowMessage(
            QStringLiteral("The current shuffle is not complete. There can only be one pile at the end "
                           "of a shuffle. Shuffle Tracking has been turned off."),
            this);
        p.TrackingOn = 0;
    }
    m_host.SavePlayer(this);
    QDialog::done(result);
}

}  // namespace ovanta
