/*
 * Assembles several playing strategies, each with a start card, into one multi-depth record.
 * m_rows holds the number, name and start card of each row, and m_buffer the full record that a
 * save starts from. ShowRow() copies a row to its widgets, and CurrentRows() reads the start cards
 * back from the spin boxes. Save() checks those rows, writes them over a copy of the buffer and
 * makes the result the player's primary strategy. AttachRow() borrows the player's strategy number
 * for a nested dialog and must put it back on every path.
 */
#include "strategies/frmMultP.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/StrategyFiles.h"
#include "strategies/StrategyHost.h"
#include "strategies/StrategyTree.h"
#include "strategies/WaitCursor.h"
#include "strategies/frmsystems.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 942;
constexpr int kScreenId = 44;

QLabel* Panel(const QString& name, const QString& text, QWidget* parent) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMargin(3);
    return panel;
}

// Builds control-array style object names: Indexed("SSName", 2) gives "SSName(2)".
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i);
}

}  // namespace

frmMultP::frmMultP(StrategyHost& host, MultiOpening opening, QWidget* parent)
    : QDialog(parent), m_host(host), m_multiNumber(opening.Number) {
    setObjectName(QStringLiteral("frmMultP"));
    setWindowTitle(QStringLiteral("Multi-Strategy Facility"));
    setModal(true);
    BuildControls();
    // Must come before the ShowRow() loop, which copies the rows read here into the widgets. For a
    // new set the rows keep their defaults.
    if (opening.Existing) OpenExisting();
    for (int r = 0; r < kMultiRows; ++r)
        ShowRow(r);
    m_host.StyleForm(*this);
    m_host.IntroduceScreenFor(this, kScreenId);
}

void frmMultP::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("     Multi-Index Table Strategy Setup"), this);
    header->setObjectName(QStringLiteral("lblheader"));
    header->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:4px;"));
    layout->addWidget(header);
    auto* intro =
        new QLabel(QStringLiteral("You can create a strategy that combines other strategies and switches "
                                  "strategies at defined deck depths. Once a Multi-Strategy has been "
                                  "created, use the Display Tables button to modify it. "),
                   this);
    intro->setObjectName(QStringLiteral("text1"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Strategy Name:"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("pnlbbname"));
    // The limit is taken from the record's own name field, so a change of that field's size moves
    // it here too.
    m_name->setMaxLength(static_cast<int>(decltype(PlayStrategyRecord::StrategyName)::kSize));
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);

    auto* grid = new QGridLayout;
    auto* heading = new QLabel(QStringLiteral("Start Card"), this);
    grid->addWidget(heading, 0, 1);
    for (int r = 0; r < kMultiRows; ++r) {
        const auto n = static_cast<std::size_t>(r);
        m_names[n] = Panel(Indexed("SSName", r), QString(), this);
        m_names[n]->setMinimumWidth(240);
        m_names[n]->setAutoFillBackground(true);
        grid->addWidget(m_names[n], r + 1, 0);
        // The first row always starts at card 1 and gets a plain label, so m_starts[0] stays null.
        // Code that touches a start box has to skip row 0 or test the pointer. Grid row 0 holds
        // the heading, which is why row r sits in grid row r + 1.
        if (r == 0) {
            auto* first = Panel(QStringLiteral("SSPanel1"), QStringLiteral("1"), this);
            first->setStyleSheet(QStringLiteral("background:white;"));
            first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(first, 1, 1);
        } else {
            m_starts[n] = new QSpinBox(this);
            m_starts[n]->setObjectName(Indexed("sp99", r));
            m_starts[n]->setRange(kMultiFirstCard, kMultiLastCard);
            m_starts[n]->setValue(kMultiDefaultStart[n]);
            // Locked until the row holds a strategy; ShowRow() turns it on and off.
            m_starts[n]->setEnabled(false);
            grid->addWidget(m_starts[n], r + 1, 1);
        }
        auto* attach = new QPushButton(QStringLiteral("Attach"), this);
        attach->setObjectName(Indexed("cmdAtt", r));
        // The row is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(attach, &QPushButton::clicked, this, [this, r] { AttachRow(r); });
        grid->addWidget(attach, r + 1, 2);
        auto* remove = new QPushButton(QStringLiteral("Remove"), this);
        remove->setObjectName(Indexed("cmdRem", r));
        connect(remove, &QPushButton::clicked, this, [this, r] { RemoveRow(r); });
        grid->addWidget(remove, r + 1, 3);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("&Save"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    connect(save, &QPushButton::clicked, this, &frmMultP::Save);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdExit"));
    connect(cancel, &QPushButton::clicked, this, &frmMultP::reject);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 30);
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addLayout(buttons);
}

void frmMultP::OpenExisting() {
    const std::filesystem::path folder = m_host.DataFolder();
    std::string error;
    // When the set can't be read, the dialog stays open as an empty one under the same number. The
    // buffer is reset so that nothing half-read can reach a later save.
    if (!ReadPlayStrategy(folder, m_multiNumber, m_buffer, error)) {
        m_buffer = PlayStrategyRecord{};
        m_host.ShowMessage(QString::fromStdString(error), this);
        return;
    }
    m_rows = ReadMultiDepthRows(m_buffer);
    QStringList unreadable;
    for (MultiRow& row : m_rows.Rows) {
        if (!row.Holds()) continue;
        // The set gives the members' numbers; their names are looked up here in each member's own
        // file. A member that fails keeps its number in the row and goes on the list for the
        // message.
        PlayStrategyRecord member;
        std::string memberError;
        if (ReadPlayStrategy(folder, *row.Number, member, memberError))
            row.Name = member.StrategyName.Trimmed();
        else
            unreadable << QString::number(*row.Number);
    }
    m_name->setText(QString::fromStdString(m_buffer.StrategyName.Trimmed()));
    // Reported once after all rows are read, with the numbers joined as in "12, 40", instead of
    // one message per row.
    if (!unreadable.isEmpty())
        m_host.ShowMessage(
            QStringLiteral("These strategies of the multi-strategy cannot be read and will not "
                           "be played: %1. Remove them or attach others.")
                .arg(unreadable.join(QStringLiteral(", "))),
            this);
}

void frmMultP::ShowRow(int row) {
    const auto n = static_cast<std::size_t>(row);
    const MultiRow& r = m_rows.Rows[n];
    m_names[n]->setText(QString::fromStdString(r.Name));
    // Null for row 0, which has no start box. The blocker keeps this update from being announced
    // as a change of value.
    if (m_starts[n] != nullptr) {
        const QSignalBlocker blocker(m_starts[n]);
        m_starts[n]->setValue(r.StartCard);
        m_starts[n]->setEnabled(r.Holds());
    }
}

MultiRows frmMultP::CurrentRows() const {
    // Works on a copy: m_rows itself keeps its older start cards until a row is attached or
    // removed. The loop begins at 1 because row 0 has no box to read.
    MultiRows rows = m_rows;
    for (int r = 1; r < kMultiRows; ++r) {
        const auto n = static_cast<std::size_t>(r);
        rows.Rows[n].StartCard = static_cast<std::int16_t>(m_starts[n]->value());
    }
    return rows;
}

void frmMultP::AttachRow(int row) {
    PlayerRecord& player = m_host.Player();
    // The attach dialog hands back its choice in the player's PlayStrategyNumber. The real primary
    // strategy is set aside, and the field is cleared so the dialog starts with none selected.
    const std::int16_t remembered = player.PlayStrategyNumber;
    player.PlayStrategyNumber = 0;
    bool attached = false;
    {
        WaitCursor wait;
        // Depth slots count from 1 while rows count from 0: row 0 asks for slot 1, row 5 for slot
        // 6.
        frmsystems dialog(m_host, AttachRequest{AttachMode::DepthSlot, row + 1}, this);
        // The cursor covers only the building of the dialog. Without this call the hourglass would
        // stay up while the user chooses, since exec() returns only when the dialog closes.
        wait.Release();
        attached = dialog.exec() == QDialog::Accepted;
    }
    // Has to be read before the next assignment overwrites it.
    const std::int16_t chosen = player.PlayStrategyNumber;
    // The attach dialog loaded and saved its choice as the player's; the player's own comes back.
    player.PlayStrategyNumber = remembered;
    // Reload and save run before any early return, so a cancelled, refused or unreadable choice
    // also leaves the player's own strategy in force.
    m_host.ReloadStrategy(this);
    m_host.SavePlayer(this);
    if (!attached) return;
    // An empty text means that the chosen number may be used in a row; otherwise the text is the
    // reason to show.
    if (const std::string_view refusal = MultiRowRefusal(chosen); !refusal.empty()) {
        m_host.ShowMessage(QString::fromLatin1(refusal.data(), static_cast<qsizetype>(refusal.size())), this);
        return;
    }
    PlayStrategyRecord record;
    std::string error;
    if (!ReadPlayStrategy(m_host.DataFolder(), chosen, record, error)) {
        m_host.ShowMessage(QString::fromStdString(error), this);
        return;
    }
    // From here the attached record supplies everything a save writes apart from the name and the
    // rows. It is assigned only after a successful read, so a failure leaves both buffer and row
    // alone.
    m_buffer = record;
    MultiRow& r = m_rows.Rows[static_cast<std::size_t>(row)];
    r.Number = chosen;
    r.Name = record.StrategyName.Trimmed();
    // The box may have been changed since the row was last stored. With 40 stored and 60 in the
    // box, ShowRow() would put 40 back if the 60 were not taken over first.
    if (row > 0) r.StartCard = static_cast<std::int16_t>(m_starts[static_cast<std::size_t>(row)]->value());
    ShowRow(row);
}

void frmMultP::RemoveRow(int row) {
    MultiRow& r = m_rows.Rows[static_cast<std::size_t>(row)];
    // The start card survives the removal, so a strategy attached here later begins with the same
    // card. Only the number and name are cleared, and ShowRow() then locks the box.
    if (row > 0) r.StartCard = static_cast<std::int16_t>(m_starts[static_cast<std::size_t>(row)]->value());
    r.Number.reset();
    r.Name.clear();
    ShowRow(row);
}

void frmMultP::Save() {
    const MultiRows rows = CurrentRows();
    const std::string name = m_name->text().toStdString();
    if (const MultiSaveCheck check = CheckMultiSave(rows, name); check != MultiSaveCheck::Ok) {
        const std::string_view text = MultiSaveMessage(check);
        m_host.ShowMessage(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), this);
        return;
    }
    // Written on a copy, so m_buffer is unchanged if the file can't be written and the user goes
    // on editing.
    PlayStrategyRecord record = m_buffer;
    WriteMultiDepth(rows, name, record);
    std::string error;
    if (!WriteMultiStrategyFile(m_host.DataFolder(), m_multiNumber, record, error)) {
        m_host.ShowMessage(QString::fromStdString(error), this);
        return;
    }
    // Changes the player only in memory; frmPlayAll::AssembleMulti() saves the player after this
    // dialog closes.
    m_host.Player().PlayStrategyNumber = static_cast<std::int16_t>(m_multiNumber);
    m_chosen = m_multiNumber;
    m_savedName = m_name->text();
    accept();
}

void frmMultP::reject() {
    // Zero tells the caller that nothing was saved. Escape also ends here, as QDialog routes it
    // through reject().
    m_chosen = 0;
    QDialog::reject();
}

}  // namespace ovanta
