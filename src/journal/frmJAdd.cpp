/*
 * Edits one session in a two-column grid of captions and values beside a notes box, then inserts
 * or updates it in the database. The constructor makes one grid row per field, hides the rows that
 * are not kept and, for a positive key, loads the stored session through ShowCells. Store goes the
 * other way: Cells gathers the screen, empty cells are filled, the entry is checked and only then
 * written. m_fields ties field indexes to grid rows, so access by field goes through RowOf. Ready
 * must be asked before the dialog is shown, as Run does.
 */
#include "journal/frmJAdd.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "journal/JournalFields.h"
#include "platform/JournalDatabase.h"
#include "platform/Notices.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 248;
constexpr int kScreen = 171;

// Fields held as a check box. Their cells carry a check state and no text, so loops that write
// text into the grid skip them.
bool IsFlag(int field) {
    return field == 1 || field == 14 || field == 15;
}
// Fields offered as an editable drop-down, provided that stored sessions supply at least one
// value.
bool HasList(int field) {
    return field >= 2 && field <= 4;
}

QLabel* Strip(const QString& text, QWidget* parent) {
    auto* strip = new QLabel(text, parent);
    strip->setObjectName(QStringLiteral("WebBar"));
    strip->setAutoFillBackground(true);
    return strip;
}

}  // namespace

frmJAdd::frmJAdd(JournalHost& host, JournalDatabase& database, std::int64_t key, QWidget* parent)
    : QDialog(parent), m_host(host), m_database(database), m_key(key) {
    setObjectName(QStringLiteral("frmJAdd"));
    setWindowTitle(QStringLiteral("OVJournal Add/Edit Record"));
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(
        QStringLiteral(
            "Enter the requested data in the fields below for a session. Enter any extra notes on the "
            "right. Ctrl-T will enter a time stamp at the cursor on the right. To add additional fields, "
            "exit and click on the Fields button. Click ADD when done. Exit will throw out the session."),
        this);
    instruction->setObjectName(QStringLiteral("Panel3D3"));
    instruction->setWordWrap(true);
    instruction->setFrameShape(QFrame::Panel);
    layout->addWidget(instruction);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Strip(QStringLiteral("     Fields"), this));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("G1"));
    m_grid->setColumnCount(2);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    left->addWidget(m_grid);
    auto* right = new QVBoxLayout;
    right->addWidget(Strip(QStringLiteral("     Notes"), this));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("Text1"));
    m_notes->installEventFilter(this);
    right->addWidget(m_notes);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    layout->addLayout(columns, 1);

    auto* buttons = new QHBoxLayout;
    // The same test on the key decides in Store between insert and update, so caption and action
    // agree.
    m_add = new QPushButton(key > 0 ? QStringLiteral("&Edit") : QStringLiteral("&Add"), this);
    m_add->setObjectName(QStringLiteral("cmdAdd"));
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);
    // No default button: Enter belongs to the grid's cells, and only a click on Add stores.
    for (QPushButton* button : {m_add, exitButton, help})
        button->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this, &frmJAdd::Store);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.ShowHelp) m_host.ShowHelp(kHelpTopic);
    });

    StyleJournalWindow(*this, m_host);

    JournalVersionRow version;
    const bool haveVersion = m_database.ReadVersion(version);
    std::vector<JournalRow> all;
    // All sessions are read just to collect suggestions. If that read fails the lists are empty,
    // and fields 2 to 4 become plain cells.
    const JournalKnownValues known = m_database.AllRows(all) ? BuildKnownValues(all) : JournalKnownValues{};
    for (int i = 0; i <= 16; ++i)
        m_fields.push_back(i);
    // The index jumps from 16 to 30 while the rows run on: field 16 is row 16, field 30 is row 17
    // and field 39 is row 26. A field index must therefore not be used as a row number.
    for (int i = 30; i <= 39; ++i)
        m_fields.push_back(i);
    // The rows must exist before setItem, which ignores cells outside the table.
    m_grid->setRowCount(static_cast<int>(m_fields.size()));
    for (int row = 0; row < static_cast<int>(m_fields.size()); ++row) {
        const int field = m_fields[static_cast<std::size_t>(row)];
        // The lookup result is used without a test, so an index added to m_fields must be one that
        // FindJournalField knows. The length is passed along, so the caption needs no terminating
        // zero.
        QString caption =
            QString::fromLatin1(FindJournalField(field)->Caption.data(),
                                static_cast<qsizetype>(FindJournalField(field)->Caption.size()));
        // Custom captions come from the database, field 30 from Names[0] up to field 39 from
        // Names[9]. Without a version row the built-in caption stays.
        if (field >= 30 && haveVersion)
            caption = QString::fromStdString(version.Names[static_cast<std::size_t>(field - 30)]);
        auto* captionItem = new QTableWidgetItem(caption);
        captionItem->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(row, 0, captionItem);
        auto* value = new QTableWidgetItem;
        if (IsFlag(field)) {
            // Without the editable flag the box can be ticked, but no text can be typed beside it.
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            value->setCheckState(Qt::Unchecked);
        }
        m_grid->setItem(row, 1, value);
        if (HasList(field)) {
            const auto& list = field == 2 ? known.Players : field == 3 ? known.Casinos : known.Software;
            if (!list.empty()) {
                auto* combo = new QComboBox(m_grid);
                combo->setEditable(true);
                combo->setObjectName(QStringLiteral("G1Combo%1").arg(field));
                for (const std::string& entry : list)
                    combo->addItem(QString::fromStdString(entry));
                // Adding the first entry makes a combo box select it. Without this reset a new
                // session would start with the first known player, casino or software already
                // filled in.
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
                // The grid takes ownership of the combo. The item set above stays underneath it,
                // unused, because SetValue and Value look for the widget first.
                m_grid->setCellWidget(row, 1, combo);
            }
        }
        // A hidden row keeps its cell: ShowCells still fills it and Cells still reads it, so
        // values that are not shown take part in Store as well.
        m_grid->setRowHidden(row, !JournalKeep(m_host.Player, field));
    }
    m_grid->setColumnWidth(0, 220);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    if (m_key > 0) {
        std::optional<JournalRow> row;
        // A failed read and a missing session are treated alike: the dialog is not ready, and Run
        // shows a message in its place.
        if (!m_database.Find(m_key, row) || !row) {
            m_ready = false;
        } else {
            ShowCells(RowToEntry(*row));
        }
    }
}

void frmJAdd::Run(JournalHost& host, JournalDatabase& database, std::int64_t key, QWidget* parent) {
    frmJAdd dialog(host, database, key, parent);
    if (!dialog.Ready()) {
        host.Notices.ShowMessage(QStringLiteral("This session no longer exists."), parent);
        return;
    }
    if (host.IntroduceScreen) host.IntroduceScreen(dialog, kScreen);
    dialog.exec();
}

// Returns -1 for a field without a row, such as 17 to 29. Callers that may be handed such an index
// test for it.
int frmJAdd::RowOf(int field) const {
    for (std::size_t row = 0; row < m_fields.size(); ++row)
        if (m_fields[row] == field) return static_cast<int>(row);
    return -1;
}

void frmJAdd::SetValue(int field, const QString& text) {
    const int row = RowOf(field);
    if (row < 0) return;
    if (auto* combo = qobject_cast<QComboBox*>(m_grid->cellWidget(row, 1)))
        combo->setEditText(text);
    else
        m_grid->item(row, 1)->setText(text);
}

QString frmJAdd::Value(int field) const {
    const int row = RowOf(field);
    if (row < 0) return {};
    if (auto* combo = qobject_cast<QComboBox*>(m_grid->cellWidget(row, 1))) return combo->currentText();
    return m_grid->item(row, 1)->text();
}

// Meant for fields 1, 14 and 15; a check state given to a text field would draw a box in its cell.
void frmJAdd::SetChecked(int field, bool on) {
    const int row = RowOf(field);
    if (row >= 0) m_grid->item(row, 1)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void frmJAdd::SetNotes(const QString& text) {
    m_notes->setPlainText(text);
}

QString frmJAdd::Notes() const {
    return m_notes->toPlainText();
}

bool frmJAdd::RowShown(int field) const {
    const int row = RowOf(field);
    return row >= 0 && !m_grid->isRowHidden(row);
}

// Empty when the field has no drop-down, which is also the case when no stored session had a value
// for it.
QStringList frmJAdd::KnownValues(int field) const {
    QStringList out;
    if (auto* combo = qobject_cast<QComboBox*>(m_grid->cellWidget(RowOf(field), 1)))
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
    return out;
}

// Flag fields leave empty text in Field, and their real values go into the three booleans.
// Custom[j] is field 30 + j, so Custom[2] comes from field 32.
JournalEntryCells frmJAdd::Cells() const {
    JournalEntryCells cells;
    for (int field = 0; field <= 16; ++field)
        cells.Field[static_cast<std::size_t>(field)] = Value(field).toStdString();
    auto checked = [this](int field) { return m_grid->item(RowOf(field), 1)->checkState() == Qt::Checked; };
    cells.Internet = checked(1);
    cells.Withdrawn = checked(14);
    cells.Paid = checked(15);
    for (int j = 0; j < kJournalCustomFields; ++j)
        cells.Custom[static_cast<std::size_t>(j)] = Value(30 + j).toStdString();
    // Line breaks are stored as the notes box shows them.
    cells.Notes = m_notes->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
    return cells;
}

// The reverse of Cells. Notes stored as "a", CR LF, "b" are shown with a bare LF, and Cells turns
// that back into CR LF.
void frmJAdd::ShowCells(const JournalEntryCells& cells) {
    for (int field = 0; field <= 16; ++field)
        if (!IsFlag(field))
            SetValue(field, QString::fromStdString(cells.Field[static_cast<std::size_t>(field)]));
    SetChecked(1, cells.Internet);
    SetChecked(14, cells.Withdrawn);
    SetChecked(15, cells.Paid);
    for (int j = 0; j < kJournalCustomFields; ++j)
        SetValue(30 + j, QString::fromStdString(cells.Custom[static_cast<std::size_t>(j)]));
    SetNotes(QString::fromStdString(cells.Notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmJAdd::Store() {
    JournalEntryCells cells = Cells();
    FillEmptyEntryCells(cells, JournalToday(m_host.Time->LocalNow()));
    // The filled-in values are put back on screen before the check, so the user sees them even if
    // the entry is then refused.
    for (int field = 0; field <= 16; ++field)
        if (!IsFlag(field))
            SetValue(field, QString::fromStdString(cells.Field[static_cast<std::size_t>(field)]));
    // A refused entry leaves the dialog open with everything that was typed.
    if (const auto message = CheckJournalEntry(cells, m_host.Player)) {
        m_host.Notices.ShowMessage(QString::fromStdString(*message), this);
        return;
    }
    const JournalRow row = EntryToRow(cells);
    if (m_key <= 0) {
        if (!m_database.Insert(row)) {
            m_host.Notices.ShowMessage(QStringLiteral("The session was not stored: %1")
                                           .arg(QString::fromStdString(m_database.LastError())),
                                       this);
            return;
        }
        // The dialog stays open with its cells unchanged and m_key still 0, so another click on
        // Add inserts a further session.
        m_host.Notices.ShowMessage(QStringLiteral("Added. You may add another or exit."), this);
        return;
    }
    // The two results differ: a false return is a database error and keeps the dialog open for
    // another try, while found staying false means the session is gone, so the dialog says so and
    // closes.
    bool found = false;
    if (!m_database.Update(m_key, row, EntryWriteMask(m_host.Player), found)) {
        m_host.Notices.ShowMessage(QStringLiteral("The session was not changed: %1")
                                       .arg(QString::fromStdString(m_database.LastError())),
                                   this);
        return;
    }
    if (!found) m_host.Notices.ShowMessage(QStringLiteral("This session no longer exists."), this);
    accept();
}

bool frmJAdd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_notes && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Control must be the only modifier, so Ctrl-Shift-T goes on to the notes box.
        if (key->key() == Qt::Key_T && key->modifiers() == Qt::ControlModifier) {
            // The time stamp goes through the clipboard, which keeps it afterwards.
            QGuiApplication::clipboard()->setText(
                QString::fromStdString(JournalShortDate(JournalToday(m_host.Time->LocalNow()))));
            // Pasting puts the stamp at the cursor and replaces any selected text. Returning true
            // then keeps the notes box from handling the key too.
            m_notes->paste();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ovanta
