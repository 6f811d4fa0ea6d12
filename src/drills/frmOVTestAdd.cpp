/*
 * Edits a script record that belongs to the caller, in place, and writes it to its numbered file
 * on closing. The add and edit buttons lead to SetUpStep, which opens the step's drill in editing
 * mode; the host's player record carries the settings between script and drill. Rows of the list
 * stand for step indexes, so DoList has to follow each change to the steps. There is no way to
 * close without writing: done stores the name and the record whatever the result.
 */
#include "drills/frmOVTestAdd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "drills/TestScriptModel.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 163;

struct AddButton {
    const char* Caption;
    ScriptStepKind Kind;
};

// The position here is the button's index in Command1, 0 to 3; index 4 is left for the remove
// button.
constexpr std::array<AddButton, 4> kAddButtons = {{
    {"Add &Flashcard Drill", ScriptStepKind::Flashcard},
    {"Add &Discard Tray Drill", ScriptStepKind::Depth},
    {"Add &Counting Drill", ScriptStepKind::Counting},
    {"Add Full &Table Drill", ScriptStepKind::FullTable},
}};

}  // namespace

frmOVTestAdd::frmOVTestAdd(DrillsHost& host, const ScriptStepKinds& kinds, TestScriptRecord& script,
                           int number, QWidget* parent)
    : QDialog(parent), m_host(host), m_kinds(kinds), m_script(script), m_number(number) {
    setObjectName(QStringLiteral("frmOVTestAdd"));
    setWindowTitle(QStringLiteral("OVTest Add User Test"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "Enter a name for your script. Click on the Add buttons to add drills. Each time you click on "
        "ADD, you will be taken to the configuration screen for that drill. Set the options that you "
        "want and Exit."));
    intro->setWordWrap(true);
    intro->setFrameShape(QFrame::Panel);
    intro->setFrameShadow(QFrame::Sunken);
    layout->addWidget(intro);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Name:"));
    nameLabel->setObjectName(QStringLiteral("Label1"));
    // This is real text and not a placeholder: left untouched, it is what done stores as the
    // script's name.
    Text1 = new QLineEdit(QStringLiteral("Enter a name here"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(40);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(Text1, 1);
    layout->addLayout(nameRow);

    auto* body = new QHBoxLayout;
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(380, 240);
    List1->setFont(QFont(QStringLiteral("Monospace"), 9));
    body->addWidget(List1, 1);
    auto* buttons = new QVBoxLayout;
    for (std::size_t i = 0; i < kAddButtons.size(); ++i) {
        const AddButton& b = kAddButtons[i];
        Command1[i] = new QPushButton(QString::fromLatin1(b.Caption));
        // A kind whose drill window is not in the program yet cannot be added.
        Command1[i]->setEnabled(m_kinds.Has(b.Kind));
        connect(Command1[i], &QPushButton::clicked, this, [this, kind = b.Kind] { AddStep(kind); });
    }
    Command1[4] = new QPushButton(QStringLiteral("&Remove Drill"));
    connect(Command1[4], &QPushButton::clicked, this, &frmOVTestAdd::RemoveStep);
    cmdEdit = new QPushButton(QStringLiteral("&Edit Drill"));
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    connect(cmdEdit, &QPushButton::clicked, this, &frmOVTestAdd::EditStep);
    // Goes over all five entries, so the remove button must have been made before this loop.
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(Command1[i]);
    }
    buttons->addWidget(cmdEdit);
    buttons->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    cmdhelp->setObjectName(QStringLiteral("cmdhelp"));
    cmdExit2 = new QPushButton(QStringLiteral("E&xit"));
    cmdExit2->setObjectName(QStringLiteral("cmdExit2"));
    bottom->addWidget(cmdhelp);
    bottom->addStretch();
    bottom->addWidget(cmdExit2);
    layout->addLayout(bottom);
    connect(cmdExit2, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdhelp, &QPushButton::clicked, this, [this] {
        if (m_host.ShowHelp) m_host.ShowHelp(kHelpTopic);
    });

    if (m_host.Style) m_host.Style(*this);
    nameLabel->setAutoFillBackground(true);
    // A script without steps keeps the prompt in the name box instead of showing its stored name.
    if (m_script.StepCount > 0) {
        QString name = QString::fromStdString(m_script.ScriptName.Raw());
        // The raw name can hold null characters, which become spaces so that the line edit gets
        // plain text.
        name.replace(QChar(u'\0'), QChar(u' '));
        Text1->setText(name);
    }
    DoList();
    if (m_host.Introduce) m_host.Introduce(this, 163);
}

// Clearing also drops the current row, so a caller that wants to keep it has to set it again, as
// EditStep does.
void frmOVTestAdd::DoList() {
    List1->clear();
    for (const std::string& line : StepListLines(m_script))
        List1->addItem(QString::fromStdString(line));
}

// The step must be a valid index into the record; AddStep ensures this with its limit and EditStep
// with kind lookup by row. The player record keeps the drill's settings afterwards.
void frmOVTestAdd::SetUpStep(ScriptStepKind kind, int step, bool fromStep) {
    // Edited, the drill opens on the step's own settings, so closing it unchanged keeps the step.
    if (fromStep) LoadStepIntoPlayer(m_script, step, kind, *m_host.Player);
    DrillScriptRun run;
    run.Editing = true;
    run.Step = step;
    run.ShowIntermediateResults = m_host.Player->ShowIntermediateResults != 0;
    // Only a true result takes the settings and the text over; otherwise this method leaves the
    // step's slot as it was.
    if (RunScriptDrill(m_kinds, kind, m_host, run, this)) {
        StoreStepFromPlayer(*m_host.Player, kind, m_script, step);
        m_script.StepText[static_cast<std::size_t>(step)].Assign(run.StepText);
    }
}

// Fills the slot just past the last step and only then has AddScriptStep add it. With three steps
// in the script, the new one is set up at index 3.
void frmOVTestAdd::AddStep(ScriptStepKind kind) {
    // Keeps the new index inside the step arrays. The message spells the limit out, so it has to
    // change along with kMaxSteps.
    if (m_script.StepCount >= TestScriptRecord::kMaxSteps) {
        if (m_host.Notify) m_host.Notify(QStringLiteral("Only 15 steps allowed."));
        return;
    }
    if (!m_kinds.Has(kind)) return;
    // A negative count in the record is treated as zero, so the index cannot fall below the first
    // slot.
    const int step = std::max<int>(0, m_script.StepCount);
    // The new slot has no settings of its own yet, so the drill opens on those now in the player
    // record.
    SetUpStep(kind, step, false);
    AddScriptStep(m_script, kind);
    DoList();
}

void frmOVTestAdd::EditStep() {
    const int row = List1->currentRow();
    // currentRow is -1 when nothing is selected, which also covers an empty list.
    if (row < 0) {
        if (m_host.Notify) m_host.Notify(QStringLiteral("Select a Step to edit."));
        return;
    }
    // A step of an unknown kind, or one whose drill is not available, is left unchanged without a
    // message.
    const auto kind = StepKindOf(m_script, row);
    if (kind && m_kinds.Has(*kind)) {
        SetUpStep(*kind, row, true);
    }
    DoList();
    List1->setCurrentRow(row);
}

void frmOVTestAdd::RemoveStep() {
    const int row = List1->currentRow();
    if (row < 0) {
        if (m_host.Notify) m_host.Notify(QStringLiteral("Select a Step to delete."));
        return;
    }
    // Rows count from zero and the question from one: row 0 is asked about as step 1.
    // RemoveScriptStep below gets the row itself.
    const QString question = QStringLiteral("Are you sure you want to delete step  %1").arg(row + 1);
    if (!m_host.Scripts.Confirm || !m_host.Scripts.Confirm(QStringLiteral("Delete Confirm"), question, this))
        return;
    RemoveScriptStep(m_script, row);
    DoList();
}

void frmOVTestAdd::done(int result) {
    // Makes sure the script is written only once, even if done is called again.
    if (!m_closed) {
        m_closed = true;
        // The name has to be in the record before WriteScript, which writes it along with the
        // steps.
        SetScriptName(m_script, Text1->text().toStdString());
        // A failed write is told; the script stays in memory with the manager.
        const ScriptFileStatus written = WriteScript(m_host.DataFolder, m_number, m_script);
        if (!written.Ok && m_host.Notify) m_host.Notify(QString::fromStdString(written.Message));
    }
    QDialog::done(result);
}

}  // namespace ovanta
