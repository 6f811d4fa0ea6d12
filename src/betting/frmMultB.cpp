/*
 * Edits a betting set whose rows each name another strategy and the card it starts at. The
 * constructor fills m_rows from an existing set or reserves a new number; Attach and Remove change
 * m_rows and then refresh the labels through ShowRow and DoCH. A row's strategy is picked in the
 * configurator, which reports its choice through the player's BetStrategyNumber. Save lays the
 * rows into m_record, writes it as the set's file and makes the set the player's strategy.
 */
#include "betting/frmMultB.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "betting/BetStrategyFiles.h"
#include "betting/BettingBanner.h"
#include "betting/BusyCursor.h"
#include "engine/BetStrategyLoad.h"
#include "platform/HelpService.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

// Dialogs opened from another open over it, this far right and down.
constexpr int kDialogOffset = 28;

QLabel* Panel(QWidget* parent, const QString& name, int width) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumWidth(width);
    return panel;
}

QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i);
}

}  // namespace

// The controls must exist before the rows are shown, and m_host must be filled before ReadRecord
// uses its data folder. Messages use hub as parent because this dialog is not on screen yet. When
// no number is free the constructor returns early with m_multiNumber at 0, which is what
// HasNumber() tests.
frmMultB::frmMultB(BettingHost host, bool openExisting, int setNumber, const BetStrategyRecord& setRecord,
                   QWidget* hub)
    : QDialog(hub), m_host(std::move(host)), m_hub(hub), m_record(setRecord) {
    setObjectName(QStringLiteral("frmMultB"));
    BuildControls();
    StyleForm(*this, m_host.Look, m_host.Player);
    setWindowTitle(QStringLiteral("Casino Ovanta Multi-Strategy Facility"));
    if (openExisting) {
        m_multiNumber = setNumber;
        m_rows = MultiBetRowsOf(setRecord, [this](int number) { return ReadRecord(number); });
        m_name->setText(QString::fromStdString(setRecord.BetName.Trimmed()));
    } else {
        // A new number is used up even when the set is not saved.
        const auto number = NextBetStrategyNumber(m_host.NamesHeader.LastBetStrategyNumber, [this](int n) {
            return std::filesystem::exists(BetStrategyPath(m_host.DataFolder, n));
        });
        if (!number) {
            m_host.Messages.ShowMessage(
                QStringLiteral("There is no free number left for a new betting strategy."), hub);
            return;
        }
        // The counter is raised first so that the header written next carries it. A failed write
        // gives only a notice, and the set goes on with its number.
        m_host.NamesHeader.LastBetStrategyNumber = *number;
        if (m_host.WriteHeader && !m_host.WriteHeader())
            m_host.Messages.ShowMessage(QStringLiteral("The names file could not be written."), hub);
        m_multiNumber = *number;
    }
    for (int r = 0; r < MultiBetRows::kRows; ++r)
        ShowRow(r);
    DoCH();
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(43);
}

// Qt parents own the widgets, so the member pointers only borrow them. Grid row 0 holds headings,
// so betting row r sits in grid row r + 1 and the seat total comes below the last one. This runs
// before m_rows is loaded, so the start cards set here are placeholders until ShowRow.
void frmMultB::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    AddBettingBanner(*layout, this, QStringLiteral("     Multi-Betting Strategy Setup"),
                     QStringLiteral("WebBar(0)"));
    auto* text = new QLabel(
        QStringLiteral("You can create a strategy that combines other strategies and switches strategies at "
                       "defined deck depths. Once a Multi-Strategy has been created, use the Maintain "
                       "Strategies button to modify it. "),
        this);
    text->setObjectName(QStringLiteral("text1(0)"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Start Card"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Seats"), this), 0, 2);
    for (int r = 0; r < MultiBetRows::kRows; ++r) {
        const auto index = static_cast<std::size_t>(r);
        // The first row has a fixed label instead of a spin box, so m_starts[0] stays null and
        // ShowRow has to test for it.
        if (r == 0) {
            auto* first = Panel(this, QStringLiteral("SSPanel1"), 50);
            first->setText(QStringLiteral("1"));
            first->setAlignment(Qt::AlignCenter);
            first->setAutoFillBackground(true);
            QPalette white = first->palette();
            white.setColor(QPalette::Window, Qt::white);
            first->setPalette(white);
            grid->addWidget(first, 1, 0);
        } else {
            auto* spin = new QSpinBox(this);
            spin->setObjectName(Indexed("sp99", r));
            // Starts at 2 because card 1 belongs to the first row.
            spin->setRange(2, 500);
            spin->setValue(MultiBetRows::kDefaultStarts[index]);
            spin->setEnabled(false);
            m_starts[index] = spin;
            grid->addWidget(spin, r + 1, 0);
            // Connected after setValue, so the default does not reach m_rows. Later each change
            // goes straight into the model, and typing 120 stores 12 on the way because keyboard
            // tracking is on by default.
            connect(spin, &QSpinBox::valueChanged, this,
                    [this, index](int value) { m_rows.Rows[index].StartCard = value; });
        }
        m_names[index] = Panel(this, Indexed("SSName", r), 220);
        grid->addWidget(m_names[index], r + 1, 1);
        m_seats[index] = Panel(this, Indexed("SSHands", r), 40);
        m_seats[index]->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_seats[index], r + 1, 2);
        auto* attach = new QPushButton(QStringLiteral("Attach"), this);
        attach->setObjectName(Indexed("cmdAtt", r));
        auto* modify = new QPushButton(QStringLiteral("Modify"), this);
        modify->setObjectName(Indexed("SSMod", r));
        auto* remove = new QPushButton(QStringLiteral("Remove"), this);
        remove->setObjectName(Indexed("cmdRem", r));
        grid->addWidget(attach, r + 1, 3);
        grid->addWidget(modify, r + 1, 4);
        grid->addWidget(remove, r + 1, 5);
        connect(attach, &QPushButton::clicked, this, [this, r] { AttachRow(r); });
        connect(modify, &QPushButton::clicked, this, [this, r] { ModifyRow(r); });
        connect(remove, &QPushButton::clicked, this, [this, r] { RemoveRow(r); });
    }
    auto* maxLabel = new QLabel(QStringLiteral("Maximum Seats Required:"), this);
    maxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(maxLabel, MultiBetRows::kRows + 1, 1);
    // The extra element past the rows is the seat total that DoCH writes.
    m_seats[MultiBetRows::kRows] = Panel(this, QStringLiteral("SSHands(6)"), 40);
    m_seats[MultiBetRows::kRows]->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_seats[MultiBetRows::kRows], MultiBetRows::kRows + 1, 2);
    layout->addLayout(grid);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Strategy Name:"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("pnlbbname"));
    nameRow->addWidget(m_name);
    layout->addLayout(nameRow);

    auto* bottom = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdExit(0)"));
    auto* save = new QPushButton(QStringLiteral("&Save"), this);
    save->setObjectName(QStringLiteral("cmdSave(1)"));
    bottom->addWidget(help);
    bottom->addStretch();
    bottom->addWidget(cancel);
    bottom->addWidget(save);
    layout->addLayout(bottom);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.Help) m_host.Help->ShowHelp(kMultiBettingHelp);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &frmMultB::Save);
}

void frmMultB::showEvent(QShowEvent* event) {
    // Places the dialog on its first showing only, so a position the user chose later is kept. A
    // hub at (100, 80) puts it at (128, 108).
    if (!m_placed && m_hub != nullptr) {
        m_placed = true;
        move(m_hub->pos() + QPoint(kDialogOffset, kDialogOffset));
    }
    QDialog::showEvent(event);
}

BetStrategyRecord frmMultB::ReadRecord(int number) const {
    BetStrategyRecord record;
    std::string error;
    // A missing file reads as an empty record.
    ReadBetStrategyFile(BetStrategyPath(m_host.DataFolder, number), record, error);
    return record;
}

void frmMultB::ShowRow(int r) {
    const auto index = static_cast<std::size_t>(r);
    const MultiBetRow& row = m_rows.Rows[index];
    m_names[index]->setText(QString::fromStdString(row.Name));
    m_seats[index]->setText(QString::number(row.Seats));
    if (QSpinBox* spin = m_starts[index]) {
        // Without the blocker setValue would fire valueChanged and write the shown value back into
        // m_rows.
        const QSignalBlocker block(spin);
        spin->setValue(row.StartCard);
        spin->setEnabled(row.InUse);
    }
}

void frmMultB::DoCH() {
    m_seats[MultiBetRows::kRows]->setText(QString::number(m_rows.MaxSeats()));
}

BetConfiguratorOutcome frmMultB::RunConfigurator(const BetConfiguratorRequest& request) {
    if (ShowConfigurator) return ShowConfigurator(request);
    FRMSIMBET window(m_host, request, this);
    window.exec();
    return window.Outcome();
}

// Borrows the player's strategy number as the return channel and puts it back whether or not
// anything was attached. With the player on 12 and 40 attached, the row gets 40 and the player
// ends on 12 again.
void frmMultB::AttachRow(int r) {
    // The configurator attaches to the player; the player keeps its strategy.
    const std::int32_t before = m_host.Player.BetStrategyNumber;
    const BetConfiguratorOutcome outcome = RunConfigurator({-1, false, 0, false, false});
    if (outcome.Attached) {
        const int number = m_host.Player.BetStrategyNumber;
        // Supplies SpotsNeeded for the row, and also becomes the base that Save fills in, so the
        // last record read decides the fields the set does not overwrite.
        m_record = ReadRecord(number);
        m_rows.Attach(r, number, outcome.AttachedText.toStdString(), m_record.SpotsNeeded);
        ShowRow(r);
    }
    DoCH();
    m_host.Player.BetStrategyNumber = before;
}

void frmMultB::RemoveRow(int r) {
    m_rows.Remove(r);
    ShowRow(r);
    DoCH();
}

void frmMultB::ModifyRow(int r) {
    const int s = m_rows.Rows[static_cast<std::size_t>(r)].Strategy;
    if (s <= 0) return;  // an empty or removed row has nothing to open
    // Included strategies are only displayed: this branch returns before m_record is read again,
    // so neither the rows nor the record change.
    if (s >= kFirstIncludedBetStrategy) {
        m_host.Messages.ShowMessage(
            QStringLiteral(
                "You cannot modify one of the included strategies as they are included primarily as "
                "examples. Click OK to display it."),
            this);
        RunConfigurator({0, true, s, true, false});
        return;
    }
    ShowBusyUntilIdle();
    RunConfigurator({0, false, s, true, false});
    m_record = ReadRecord(m_host.Player.BetStrategyNumber);
    DoCH();
}

// A refused check or a failed write returns with the dialog still open, so the user can correct
// and save again. The player's number changes only after the file is written, so a failed save
// leaves the player's strategy as it was.
void frmMultB::Save() {
    const std::string name = m_name->text().toStdString();
    const std::string refused = CheckMultiBetSave(m_rows, name);
    if (!refused.empty()) {
        m_host.Messages.ShowMessage(QString::fromStdString(refused), this);
        return;
    }
    StoreMultiBetSet(m_rows, name, m_record);
    std::string error;
    if (!WriteBetStrategyFile(BetStrategyPath(m_host.DataFolder, m_multiNumber), m_record, error)) {
        m_host.Messages.ShowMessage(QString::fromStdString("The strategy could not be saved: " + error),
                                    this);
        return;
    }
    m_host.Player.BetStrategyNumber = m_multiNumber;
    m_savedName = m_name->text();
    // Has to be set before accept(), whose done() call keeps it for an accepted result.
    m_chosen = m_multiNumber;
    accept();
}

// Cancel, Escape and the title bar all arrive here with a result other than Accepted, so the
// caller reads 0 as nothing saved.
void frmMultB::done(int result) {
    if (result != Accepted) m_chosen = 0;
    QDialog::done(result);
}

}  // namespace ovanta
