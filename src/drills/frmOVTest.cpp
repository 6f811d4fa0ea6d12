/*
 * Shows the test scripts of the data folder as a tree and lets the player act on the selected one.
 * A tool button or its access key reaches RunTool, which picks the handler; handlers for an
 * existing script go by the number in m_selected, where zero means none is chosen. Launching,
 * editing, resetting, charting and exporting read the script's file anew, so m_current is only a
 * working copy for the editor and the results table. After a script is created, edited, deleted or
 * imported, DoSST7 rebuilds the tree and clears the selection. Settings travel in the host's
 * player record, which done saves.
 */
#include "drills/frmOVTest.h"

#include "base/RecordFile.h"
#include "drills/DrillFormKit.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "drills/TestScriptModel.h"
#include "drills/frmOVTestAdd.h"

namespace ovanta {

namespace fs = std::filesystem;

namespace {

constexpr int kHelpTopic = 160;
// Script nodes carry their number under this role. The heading nodes carry nothing, so reading it
// from them gives an invalid QVariant, which the selection handlers turn into zero.
constexpr int kNumberRole = Qt::UserRole + 1;

// Name serves as the action's object name, as its key in m_tools and as the word RunTool compares,
// so renaming a tool means changing RunTool too.
struct ToolEntry {
    const char* Name;
    const char* Caption;
    const char* Tip;
};

// The order here is the order on the tool bar. The letter after & becomes the access key, so "&New
// Test" answers to Alt+N, while "Export" has no & and gets no shortcut.
constexpr ToolEntry kTools[] = {
    {"launch", "&Launch", "Launch a test"},
    {"new test", "&New Test", "Add a new user script"},
    {"edit", "&Edit", "Edit"},
    {"delete", "&Delete", "Delete"},
    {"charts", "&Charts", "Charts"},
    {"reset stats", "&Reset Stats", "Clear all stats for selected test"},
    {"import", "&Import", "Import a script"},
    {"export", "Export", "Export a script"},
    {"exit2", "E&xit", "Exit"},
    {"help", "&Help", "Help for the current screen"},
};

// The label is made without a parent; the layout it is added to hands it to the dialog, which then
// deletes it.
QLabel* Strip(const QString& text) {
    auto* strip = new QLabel(text);
    strip->setObjectName(QStringLiteral("WebBar"));
    strip->setStyleSheet(
        QStringLiteral("background: rgb(0,0,128); color: white; font-weight: bold; padding: 3px;"));
    return strip;
}

QLabel* Text(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Copies the chosen file into target through a synced temporary file; the target appears only
// whole. The failure's text, empty when copied.
QString CopyWhole(const fs::path& from, const fs::path& target) {
    // Binary mode keeps the bytes as they are, with no translation of line ends.
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return QStringLiteral("The file %1 could not be opened.").arg(QString::fromStdString(from.string()));
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return QStringLiteral("The file %1 could not be read.").arg(QString::fromStdString(from.string()));
    std::string error;
    // The span only views the vector's memory, so bytes has to stay alive and unchanged until
    // ReplaceWhole returns.
    if (!RecordFile::ReplaceWhole(
            target, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error))
        return QStringLiteral("The script could not be copied to %1: %2")
            .arg(QString::fromStdString(target.string()), QString::fromStdString(error));
    return {};
}

}  // namespace

// The widgets are built first, then styled, filled and set from the player record. The tree and
// the check box are connected after that, so filling them does not run the handlers.
frmOVTest::frmOVTest(DrillsHost& host, const ScriptStepKinds& kinds, QWidget* parent)
    : QDialog(parent), m_host(host), m_kinds(kinds) {
    setObjectName(QStringLiteral("frmOVTest"));
    setWindowTitle(QStringLiteral("OVTest"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(QStringLiteral(
        "Click on a script and hit Launch to run it. Add your own scripts by clicking New Test.")));

    BBar = new QToolBar;
    BBar->setObjectName(QStringLiteral("BBar"));
    BBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolEntry& t : kTools) {
        const QString caption = QString::fromLatin1(t.Caption);
        auto* action = BBar->addAction(caption);
        action->setObjectName(QString::fromLatin1(t.Name));
        action->setToolTip(QString::fromLatin1(t.Tip));
        // The access keys work anywhere in the window, as the tool bar saw every key first.
        action->setShortcut(QKeySequence::mnemonic(caption));
        action->setShortcutContext(Qt::WindowShortcut);
        // The dialog holds the action as well, so its shortcut does not hang on the tool bar
        // alone.
        addAction(action);
        const QString name = QString::fromLatin1(t.Name);
        connect(action, &QAction::triggered, this, [this, name] { RunTool(name); });
        m_tools[name] = action;
    }
    // Decided once, when the window is built: a host that sets Charts later does not enable the
    // button. ShowCharts tests the function again, because RunTool can be called without the
    // button.
    m_tools[QStringLiteral("charts")]->setEnabled(static_cast<bool>(m_host.Scripts.Charts));
    layout->addWidget(BBar);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Strip(QStringLiteral("     OVTest Scripts")));
    SST = new QTreeWidget;
    SST->setObjectName(QStringLiteral("SST"));
    SST->setHeaderHidden(true);
    SST->setMinimumSize(260, 320);
    left->addWidget(SST, 1);
    body->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(Strip(QStringLiteral("     OVTest Options")));
    right->addWidget(Text(QStringLiteral(
        "At the end of every drill, a Rating is calculated based on your speed and accuracy. The "
        "control below can be used to adjust the balance between the two. Move it to the right to "
        "indicate that accuracy is more important than speed.")));
    scrScore = new QSlider(Qt::Horizontal);
    scrScore->setObjectName(QStringLiteral("scrScore"));
    scrScore->setRange(0, 4);
    scrScore->setPageStep(1);
    scrScore->setTickPosition(QSlider::TicksBelow);
    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel(QStringLiteral("Speed")));
    scale->addWidget(scrScore, 1);
    scale->addWidget(new QLabel(QStringLiteral("Accuracy")));
    right->addLayout(scale);
    OptShow = new QCheckBox(QStringLiteral("&Show Intermediate Results"));
    OptShow->setObjectName(QStringLiteral("OptShow"));
    right->addWidget(OptShow);
    right->addSpacing(8);
    right->addWidget(Strip(QStringLiteral("     OVTest Results")));
    ResultsText = Text(QStringLiteral(
        "Below you will see the results for the last five times this test was run. Click on the Charts "
        "button for a detailed breakdown and longer history  of the results."));
    right->addWidget(ResultsText);
    G1 = new QTableView;
    G1->setObjectName(QStringLiteral("G1"));
    // The table owns the model. The three columns have to stay in the order in which ShowLastRuns
    // adds its items.
    m_runs = new QStandardItemModel(0, 3, G1);
    m_runs->setHorizontalHeaderLabels(
        {QStringLiteral("Accuracy"), QStringLiteral("Speed"), QStringLiteral("Rating")});
    G1->setModel(m_runs);
    G1->verticalHeader()->hide();
    G1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    G1->setSelectionBehavior(QAbstractItemView::SelectRows);
    G1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G1->setStyleSheet(QStringLiteral("selection-background-color: blue; selection-color: white;"));
    G1->setMinimumHeight(150);
    right->addWidget(G1);
    right->addStretch();
    body->addLayout(right, 3);
    layout->addLayout(body, 1);

    if (m_host.Style) m_host.Style(*this);
    DoSST7();
    // The host must have a player record by now; it is used here, during a run and in done without
    // a test for null.
    const PlayerRecord& player = *m_host.Player;
    // A stored value outside the slider's range is pulled to the nearest end: 7 shows as 4 and -1
    // as 0. Closing the window then stores the value shown.
    scrScore->setValue(std::clamp<int>(player.ScriptRatingBalance, 0, 4));
    {
        const QSignalBlocker block(OptShow);
        // Any nonzero value counts as on; the handler below writes -1 for on and 0 for off.
        OptShow->setChecked(player.ShowIntermediateResults != 0);
    }
    ShowResults(false);

    // A click is reported even on the node that is already current, which currentItemChanged would
    // not do. That matters when m_selected has to be set again without a change of node.
    connect(SST, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QVariant number = item ? item->data(0, kNumberRole) : QVariant();
        m_selected = number.isValid() ? number.toInt() : 0;
    });
    // Covers moves made with the keyboard, which send no click. Landing on a heading sets
    // m_selected to zero, so the tools then ask for a selection.
    connect(SST, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const QVariant number = item ? item->data(0, kNumberRole) : QVariant();
        m_selected = number.isValid() ? number.toInt() : 0;
    });
    // The check box goes into the record at once, so a run launched from this window already sees
    // it. The slider's value is stored only in done.
    connect(OptShow, &QCheckBox::toggled, this,
            [this](bool on) { m_host.Player->ShowIntermediateResults = on ? -1 : 0; });
    resize(760, 520);
    if (m_host.Introduce) m_host.Introduce(this, 160);
}

// The lookup is exact and expects the lower-case names of kTools, whereas RunTool accepts any
// case. An unknown name gives nullptr.
QAction* frmOVTest::Tool(const QString& name) const {
    const auto it = m_tools.find(name);
    return it == m_tools.end() ? nullptr : it->second;
}

// The selection is dropped because the nodes it came from are destroyed. A caller that still needs
// the number or the name has to take it before this call.
void frmOVTest::DoSST7() {
    m_selected = 0;
    // Blocks the tree's signals until the method returns, so the selection handlers do not run on
    // a tree that is being emptied and refilled.
    const QSignalBlocker block(SST);
    SST->clear();
    auto* root = new QTreeWidgetItem(SST, {QStringLiteral("OVTest Scripts")});
    auto* standard = new QTreeWidgetItem(root, {QStringLiteral("Standard Tests")});
    auto* user = new QTreeWidgetItem(root, {QStringLiteral("User Tests")});
    std::vector<std::string> damaged;
    // The tree is kept in a local because the loop below walks its two lists through pointers.
    const ScriptTree tree = BuildScriptTree(ListScripts(m_host.DataFolder, &damaged));
    // Each damaged script is told once while the window is open, not at every refresh of the list.
    for (const std::string& message : damaged)
        if (m_toldDamage.insert(message).second) Notify(QString::fromStdString(message));
    for (const auto& [group, scripts] : {std::pair{standard, &tree.Standard}, std::pair{user, &tree.User}})
        for (const ScriptListing& s : *scripts) {
            auto* node = new QTreeWidgetItem(group, {QString::fromStdString(s.Name)});
            node->setData(0, kNumberRole, s.Number);
            // Shows which file lies behind the node: script 12 gives UST12.dat.
            node->setToolTip(0, QStringLiteral("UST%1.dat").arg(s.Number));
        }
    SST->expandAll();
}

// Headings have no number and read as zero, so without the test for number != 0 a call with zero
// would match the root node and report success.
bool frmOVTest::SelectScript(int number) {
    for (QTreeWidgetItemIterator it(SST); *it; ++it)
        if ((*it)->data(0, kNumberRole).toInt() == number && number != 0) {
            SST->setCurrentItem(*it);
            // setCurrentItem sends no change signal when the node is already current, so the click
            // is sent by hand to make sure m_selected is set.
            emit SST->itemClicked(*it, 0);
            return true;
        }
    return false;
}

QString frmOVTest::SelectedText() const {
    const QTreeWidgetItem* item = SST->currentItem();
    return item ? item->text(0) : QString();
}

// The name is lowered first, so "Launch" works like "launch"; an unknown name does nothing. The
// exit tool goes through accept and so reaches done, which saves the settings.
void frmOVTest::RunTool(const QString& name) {
    const QString tool = name.toLower();
    if (tool == QLatin1String("launch"))
        LaunchScript();
    else if (tool == QLatin1String("new test"))
        NewScript();
    else if (tool == QLatin1String("edit"))
        EditScript();
    else if (tool == QLatin1String("delete"))
        DeleteScript();
    else if (tool == QLatin1String("reset stats"))
        ResetStats();
    else if (tool == QLatin1String("charts"))
        ShowCharts();
    else if (tool == QLatin1String("import"))
        ImportScript();
    else if (tool == QLatin1String("export"))
        ExportScript();
    else if (tool == QLatin1String("exit2"))
        accept();
    else if (tool == QLatin1String("help") && m_host.ShowHelp)
        m_host.ShowHelp(kHelpTopic);
}

void frmOVTest::Notify(const QString& text) {
    if (m_host.Notify) m_host.Notify(text);
}

// True means that nothing is selected and the player has been told, so the caller has to return at
// once.
bool frmOVTest::NeedsSelection(const QString& text) {
    if (m_selected != 0) return false;
    Notify(text);
    return true;
}

void frmOVTest::ShowResults(bool visible) {
    ResultsText->setVisible(visible);
    G1->setVisible(visible);
}

// Reads the script, runs its steps in order and collects their figures in a local copy. The file
// is written only after the last step, so a run that stops early leaves it as it was.
void frmOVTest::LaunchScript() {
    if (NeedsSelection(QStringLiteral("You must select one of the tests."))) return;
    // Results of an earlier run go away first and stay hidden if reading fails or the run is
    // stopped.
    ShowResults(false);
    TestScriptRecord script;
    const ScriptFileStatus read = ReadScript(m_host.DataFolder, m_selected, script);
    if (!read.Ok) {
        Notify(QString::fromStdString(read.Message));
        return;
    }
    // Taken before BeginScriptRun touches the local copy, so after a stopped run m_current still
    // holds the script as it was read.
    m_current = script;
    BeginScriptRun(script);
    // Each step's drill saves its settings as it closes; they stay the player's after the run.
    const int steps = script.StepCount;
    for (int step = 0; step < steps; ++step) {
        // A new object for each step, so neither StepDone nor Figures can carry over from the step
        // before.
        DrillScriptRun run;
        run.Running = true;
        run.Step = step;
        run.ShowIntermediateResults = m_host.Player->ShowIntermediateResults != 0;
        const auto kind = StepKindOf(script, step);
        if (kind && m_kinds.Has(*kind)) {
            // The step's settings must be in the player record before the drill opens, since the
            // drill is handed the host and not the script.
            LoadStepIntoPlayer(script, step, *kind, *m_host.Player);
            RunScriptDrill(m_kinds, *kind, m_host, run, this);
            if (run.Figures) RecordStepFigures(script, step, *run.Figures);
        }
        // A step stopped early, closed, or of a kind without a drill ends the run unrecorded.
        if (!run.StepDone) {
            // Figures gathered so far are lost with the local copy: a three-step script stopped in
            // its second step keeps nothing of the first.
            Notify(QStringLiteral("Test aborted by user"));
            return;
        }
    }
    CompleteScriptRun(script);
    // ShowLastRuns reads m_current, so the finished script has to be copied there first. If the
    // write below fails, the player is told and still sees the results from memory.
    m_current = script;
    const ScriptFileStatus written = WriteScript(m_host.DataFolder, m_selected, script);
    if (!written.Ok) Notify(QString::fromStdString(written.Message));
    ShowLastRuns();
    ShowResults(true);
}

void frmOVTest::ShowLastRuns() {
    // Old rows are removed first, or a second run in the same window would add its rows below
    // them.
    m_runs->removeRows(0, m_runs->rowCount());
    // The member function hides the free function of the same name, so the namespace is needed to
    // reach the one that works out the rows.
    for (const ScriptRunRow& row : ovanta::ShowLastRuns(m_current)) {
        QList<QStandardItem*> items;
        for (const std::string& text : {row.Accuracy, row.Speed, row.Rating}) {
            auto* item = new QStandardItem(QString::fromStdString(text));
            item->setTextAlignment(Qt::AlignCenter);
            items.push_back(item);
        }
        // The model takes ownership of the items.
        m_runs->appendRow(items);
    }
    if (m_runs->rowCount() > 0) G1->selectRow(0);
}

// Finds a number, writes an empty script under it, moves the counter and then opens the editor.
// The file therefore exists before the first step is added.
void frmOVTest::NewScript() {
    // A host without a counter is treated as if the last number were zero.
    const std::int32_t last = m_host.Scripts.LastScriptNumber ? *m_host.Scripts.LastScriptNumber : 0;
    const auto number = NextScriptNumber(last, m_host.DataFolder);
    if (!number) {
        Notify(QStringLiteral("There is no free script number left. Delete a script first."));
        return;
    }
    TestScriptRecord script;
    PrepareNewScript(script);
    // The file comes first: a folder that cannot take it leaves the counter as it was.
    const ScriptFileStatus created = WriteScript(m_host.DataFolder, *number, script);
    if (!created.Ok) {
        Notify(QString::fromStdString(created.Message));
        return;
    }
    if (m_host.Scripts.LastScriptNumber) *m_host.Scripts.LastScriptNumber = *number;
    if (m_host.Scripts.WriteNamesHeader) {
        // A failed header write is only reported; the script's file stays and the editor still
        // opens.
        const QString failed = m_host.Scripts.WriteNamesHeader();
        if (!failed.isEmpty()) Notify(failed);
    }
    // RunEditor works on m_current, so the new script has to be there before the call.
    m_current = script;
    RunEditor(*number);
    DoSST7();
}

void frmOVTest::EditScript() {
    if (NeedsSelection(QStringLiteral("You must select one of the tests."))) return;
    TestScriptRecord script;
    const ScriptFileStatus read = ReadScript(m_host.DataFolder, m_selected, script);
    if (!read.Ok) {
        Notify(QString::fromStdString(read.Message));
        return;
    }
    m_current = script;
    RunEditor(m_selected);
    // The name may have changed in the editor, so the list is read again. The script has to be
    // selected anew afterwards.
    DoSST7();
}

// The editor gets m_current by reference, so its changes land there directly. It lives on the
// stack, and exec returns only when it has closed.
void frmOVTest::RunEditor(int number) {
    frmOVTestAdd editor(m_host, m_kinds, m_current, number, this);
    // The call waits for the event loop that exec starts, so DialogShown meets an open dialog.
    // With the editor as context, the call is dropped if the editor is gone by then.
    if (m_host.Scripts.DialogShown)
        QTimer::singleShot(0, &editor, [this, &editor] { m_host.Scripts.DialogShown(editor); });
    editor.exec();
}

void frmOVTest::DeleteScript() {
    if (NeedsSelection(QStringLiteral("You must select one of the tests."))) return;
    const QString text = QStringLiteral("Are you sure you want to delete script ") + SelectedText();
    // Without a Confirm function nothing is deleted: a missing question counts as a no.
    if (!m_host.Scripts.Confirm || !m_host.Scripts.Confirm(QStringLiteral("Delete Confirm"), text, this))
        return;
    // An error is not reported here; the list below is rebuilt from the folder and so shows what
    // is really there.
    std::error_code ignored;
    fs::remove(ScriptFilePath(m_host.DataFolder, m_selected), ignored);
    DoSST7();
}

void frmOVTest::ResetStats() {
    if (NeedsSelection(QStringLiteral("You must select one of the tests."))) return;
    const QString name = SelectedText();
    const QString text = QStringLiteral("Are you sure you want to reset all statistics for script ") + name;
    if (!m_host.Scripts.Confirm || !m_host.Scripts.Confirm(QStringLiteral("Reset Confirm"), text, this))
        return;
    TestScriptRecord script;
    // One status serves both reading and writing, so either failure ends in the same message and
    // leaves m_current alone.
    ScriptFileStatus status = ReadScript(m_host.DataFolder, m_selected, script);
    if (status.Ok) {
        ClearScriptResults(script);
        status = WriteScript(m_host.DataFolder, m_selected, script);
    }
    if (!status.Ok) {
        Notify(QString::fromStdString(status.Message));
        return;
    }
    m_current = script;
    // The tree is not rebuilt, as neither name nor number changed, so the script stays selected.
    Notify(QStringLiteral("Stats reset for script ") + name);
}

void frmOVTest::ShowCharts() {
    if (NeedsSelection(QStringLiteral("You must select one of the tests."))) return;
    TestScriptRecord script;
    const ScriptFileStatus read = ReadScript(m_host.DataFolder, m_selected, script);
    if (!read.Ok) {
        Notify(QString::fromStdString(read.Message));
        return;
    }
    m_current = script;
    // Built from the record just read, so the charts show the history as it is stored in the file.
    const ChartsRequest request = ScriptChartsRequest(script);
    if (m_host.Scripts.Charts) m_host.Scripts.Charts(this, request);
}

void frmOVTest::ExportScript() {
    if (NeedsSelection(QStringLiteral("You must select one of the tests to export."))) return;
    // The flag is true for a file to write and false, in ImportScript, for one to read. A host
    // without PickFile counts as a cancelled choice.
    const auto target = m_host.Scripts.PickFile
                            ? m_host.Scripts.PickFile(QStringLiteral("Export a OVTest script"), true, this)
                            : std::nullopt;
    if (!target) {
        Notify(QStringLiteral("Canceled"));
        return;
    }
    TestScriptRecord script;
    // Works on a local copy, so clearing the results for the export touches neither the script's
    // own file nor m_current.
    ScriptFileStatus status = ReadScript(m_host.DataFolder, m_selected, script);
    if (status.Ok) {
        // The copy carries the steps and the name, not the history.
        ClearScriptResults(script);
        status = WriteScriptFile(*target, script);
    }
    if (!status.Ok) Notify(QString::fromStdString(status.Message));
}

// Moves a script file into the data folder under a free number: check the length, copy, advance
// the counter, then remove the source. The bytes are copied unchanged, so results stored in the
// file come along, unlike in an export.
void frmOVTest::ImportScript() {
    const auto chosen = m_host.Scripts.PickFile
                            ? m_host.Scripts.PickFile(QStringLiteral("Import a OVTest script"), false, this)
                            : std::nullopt;
    if (!chosen) {
        Notify(QStringLiteral("Canceled"));
        return;
    }
    std::error_code ec;
    const auto size = fs::file_size(*chosen, ec);
    // ec is tested first, because size means nothing after an error such as a missing file. Only
    // the length is judged here, not the content.
    if (ec || size != TestScriptRecord::kSize) {
        Notify(QStringLiteral("%1 is not an OVTest script: a script file has %2 bytes.")
                   .arg(QString::fromStdString(chosen->filename().string()))
                   .arg(TestScriptRecord::kSize));
        return;
    }
    const std::int32_t last = m_host.Scripts.LastScriptNumber ? *m_host.Scripts.LastScriptNumber : 0;
    const auto number = NextScriptNumber(last, m_host.DataFolder);
    if (!number) {
        Notify(QStringLiteral("There is no free script number left. Delete a script first."));
        return;
    }
    const QString failed = CopyWhole(*chosen, ScriptFilePath(m_host.DataFolder, *number));
    // On a failed copy the source file and the counter are left as they were.
    if (!failed.isEmpty()) {
        Notify(failed);
        DoSST7();
        return;
    }
    // Kept in memory; names.dat takes it with the header's next write.
    if (m_host.Scripts.LastScriptNumber) *m_host.Scripts.LastScriptNumber = *number;
    std::error_code ignored;
    // The source goes only after the copy stands. If it cannot be removed, it simply remains
    // beside the imported script.
    fs::remove(*chosen, ignored);
    DoSST7();
}

// Exit, Escape and the window's close button all end here, so the balance is stored whatever the
// result. The save comes before the base class closes the dialog.
void frmOVTest::done(int result) {
    m_host.Player->ScriptRatingBalance = static_cast<std::int16_t>(scrScore->value());
    SaveDrillPlayer(m_host);
    QDialog::done(result);
}

}  // namespace ovanta
