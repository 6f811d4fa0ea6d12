/*
 * Shows the dialog in which the player chooses which journal fields are kept and displayed. The
 * constructor fills two grids and four check boxes from the player record and the database's
 * version row. A click on a coloured cell changes the record's flag at once and repaints both
 * grids from the record. Names, summary types and check boxes stay in the widgets until the dialog
 * finishes; done then stores them once, writing the version row first and saving the player record
 * after it.
 */
#include "journal/frmFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "journal/JournalFields.h"
#include "platform/JournalDatabase.h"
#include "platform/Notices.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 242;
constexpr int kScreen = 167;
const QColor kOn(0, 255, 0);
const QColor kOff(255, 0, 0);
constexpr const char* kCalculated[] = {"Cumulative Win", "Advantage", "Win Rate per hour",
                                       "Cumulative Win - Expenses"};

QLabel* Strip(const QString& text, QWidget* parent) {
    auto* strip = new QLabel(text, parent);
    strip->setObjectName(QStringLiteral("WebBar"));
    strip->setAutoFillBackground(true);
    return strip;
}

// Returns a reference into the record, so assigning to it changes the player's flags directly.
// Column 1 selects Keep and any other value selects Display, so callers pass only 1 or 2. The
// index is the journal field index, not the grid row: standard rows use 0 to 17, custom rows 30 to
// 39.
std::int16_t& Flag(PlayerRecord& record, int column, int index) {
    auto& flags = column == 1 ? record.JournalFieldFlags.Keep : record.JournalFieldFlags.Display;
    return flags[static_cast<std::size_t>(index)];
}

}  // namespace

frmFields::frmFields(JournalHost& host, JournalDatabase& database, QWidget* parent)
    : QDialog(parent), m_host(host), m_database(database) {
    setObjectName(QStringLiteral("frmFields"));
    setWindowTitle(QStringLiteral("OVJournal Fields"));
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(
        QStringLiteral(
            "These are the fields that that are stored in the database and displayed on the main screen. "
            "Green means store or display and red means ignore. Click to change colors. You can also add "
            "you own custom fields. Click on the ? for instructions."),
        this);
    instruction->setObjectName(QStringLiteral("Panel3D3"));
    instruction->setWordWrap(true);
    instruction->setFrameShape(QFrame::Panel);
    layout->addWidget(instruction);

    auto* grids = new QGridLayout;
    grids->addWidget(Strip(QStringLiteral("     Standard Fields"), this), 0, 0);
    m_standard = new QTableWidget(18, 3, this);
    m_standard->setObjectName(QStringLiteral("G1"));
    m_standard->setHorizontalHeaderLabels({QString(), QStringLiteral("Keep"), QStringLiteral("Display")});
    m_standard->verticalHeader()->hide();
    m_standard->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_standard->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < 18; ++row) {
        m_standard->setItem(row, 0,
                            new QTableWidgetItem(QString::fromLatin1(
                                FindJournalField(row)->Caption.data(),
                                static_cast<qsizetype>(FindJournalField(row)->Caption.size()))));
        m_standard->setItem(row, 1, new QTableWidgetItem);
        m_standard->setItem(row, 2, new QTableWidgetItem);
    }
    grids->addWidget(m_standard, 1, 0, 4, 1);

    grids->addWidget(Strip(QStringLiteral("     Custom Fields"), this), 0, 1);
    m_custom = new QTableWidget(10, 4, this);
    m_custom->setObjectName(QStringLiteral("G2"));
    m_custom->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Keep"), QStringLiteral("Display"), QStringLiteral("Total")});
    m_custom->verticalHeader()->hide();
    m_custom->setSelectionMode(QAbstractItemView::NoSelection);
    m_custom->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    JournalVersionRow version;
    // When the read fails, the dialog still opens, with empty names and no summary type selected.
    const bool haveVersion = m_database.ReadVersion(version);
    for (int row = 0; row < 10; ++row) {
        auto* name = new QTableWidgetItem(
            haveVersion ? QString::fromStdString(version.Names[static_cast<std::size_t>(row)]) : QString());
        m_custom->setItem(row, 0, name);
        for (int column : {1, 2}) {
            auto* cell = new QTableWidgetItem;
            // Enabled but not editable: the cell still reports clicks, yet no editor opens over
            // its colour. The name item keeps its default flags, so it can be typed into.
            cell->setFlags(Qt::ItemIsEnabled);
            m_custom->setItem(row, column, cell);
        }
        // The Total column holds a combo box and no table item, so other methods must reach it
        // through cellWidget, not item(row, 3).
        auto* total = new QComboBox(m_custom);
        total->setObjectName(QStringLiteral("Total%1").arg(row + 1));
        for (std::string_view text : kSummaryTexts)
            total->addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        // An unknown code shows an empty cell and is stored back as "Text".
        total->setCurrentIndex(haveVersion ? total->findText(QString::fromStdString(
                                                 SCL(version.Types[static_cast<std::size_t>(row)])))
                                           : -1);
        m_custom->setCellWidget(row, 3, total);
    }
    grids->addWidget(m_custom, 1, 1);

    grids->addWidget(Strip(QStringLiteral("     Calculated Fields"), this), 2, 1);
    auto* boxes = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        m_calculated[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromLatin1(kCalculated[i]), this);
        m_calculated[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("CFS(%1)").arg(i));
        m_calculated[static_cast<std::size_t>(i)]->setChecked(
            JournalDisplay(m_host.Player, kJournalCalcFirst + i));
    }
    // Only the order on screen differs here, placing the two cumulative fields together. Box 3 is
    // shown second but still belongs to flag kJournalCalcFirst + 3.
    for (int i : {0, 3, 1, 2})
        boxes->addWidget(m_calculated[static_cast<std::size_t>(i)]);
    grids->addLayout(boxes, 3, 1);
    // The right side ends at row 3, while the standard grid spans rows 1 to 4. The stretch lets
    // row 4 take the spare height instead of spreading the custom grid and check boxes apart.
    grids->setRowStretch(4, 1);
    grids->setColumnStretch(0, 1);
    grids->setColumnStretch(1, 1);
    layout->addLayout(grids, 1);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.ShowHelp) m_host.ShowHelp(kHelpTopic);
    });
    connect(m_standard, &QTableWidget::cellClicked, this, &frmFields::ClickStandard);
    connect(m_custom, &QTableWidget::cellClicked, this, &frmFields::ClickCustom);

    // Runs before the row height is measured, so that fontMetrics reflects any font the style
    // sets.
    StyleJournalWindow(*this, m_host);
    // Every row of both grids shows at once: the grids are as tall as their rows.
    const int rowHeight = fontMetrics().height() + 8;
    for (QTableWidget* grid : {m_standard, m_custom}) {
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // A font height of 16 gives rows of 24 pixels: 432 for the 18 standard rows and 240 for
        // the 10 custom ones, plus header and frame. The scroll bars are off, so a smaller height
        // would hide the last rows.
        grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + grid->rowCount() * rowHeight +
                             2 * grid->frameWidth());
        grid->setMinimumWidth(400);
    }
    m_standard->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    m_standard->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);
    m_custom->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_custom->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
    m_custom->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);
    m_custom->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FitColumns();
    Recolor();
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(*this, kScreen);
}

void frmFields::FitColumns() {
    // The caption columns of both grids are 35 % of the standard grid's width; the cells after
    // them share the rest.
    const int caption = qRound(0.35 * m_standard->width());
    // The last column takes what integer division leaves over, so the columns fill the grid
    // exactly. At width 401 with a frame of 1, the caption is 140 and 259 remains: 129 and 130
    // here, or 86, 86 and 87 in a custom grid of the same width.
    const int standardRest = m_standard->width() - 2 * m_standard->frameWidth() - caption;
    m_standard->setColumnWidth(0, caption);
    m_standard->setColumnWidth(1, standardRest / 2);
    m_standard->setColumnWidth(2, standardRest - standardRest / 2);
    const int customRest = m_custom->width() - 2 * m_custom->frameWidth() - caption;
    m_custom->setColumnWidth(0, caption);
    m_custom->setColumnWidth(1, customRest / 3);
    m_custom->setColumnWidth(2, customRest / 3);
    m_custom->setColumnWidth(3, customRest - 2 * (customRest / 3));
}

// The header sections are fixed and do not stretch by themselves, so the widths are worked out
// again at each resize.
void frmFields::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FitColumns();
}

// Colours are derived from the record and never read back, so any code that changes a flag must
// call this afterwards. Custom row 0 shows flag 30 and row 9 shows flag 39.
void frmFields::Recolor() {
    for (int row = 0; row < 18; ++row)
        for (int column : {1, 2})
            m_standard->item(row, column)
                ->setBackground(FlagOn(Flag(m_host.Player, column, row)) ? kOn : kOff);
    for (int row = 0; row < 10; ++row)
        for (int column : {1, 2})
            m_custom->item(row, column)
                ->setBackground(FlagOn(Flag(m_host.Player, column, 30 + row)) ? kOn : kOff);
}

// Flips one flag in the player record in memory; the file is written only when the dialog
// finishes. Clicks on the caption column do nothing.
void frmFields::ClickStandard(int row, int column) {
    if (row < 0 || row >= 18 || (column != 1 && column != 2)) return;
    std::int16_t& flag = Flag(m_host.Player, column, row);
    flag = FlagValue(!FlagOn(flag));
    Recolor();
}

// Works like ClickStandard with the index moved by 30: a click in row 4 changes flag 34. The Name
// and Total columns are left to their own editors.
void frmFields::ClickCustom(int row, int column) {
    if (row < 0 || row >= 10 || (column != 1 && column != 2)) return;
    std::int16_t& flag = Flag(m_host.Player, column, 30 + row);
    flag = FlagValue(!FlagOn(flag));
    Recolor();
}

// Custom fields are numbered from 1 here and in the two methods below, so j runs from 1 to 10 and
// field 1 is row 0.
void frmFields::SetCustomName(int j, const QString& name) {
    m_custom->item(j - 1, 0)->setText(name);
}

// The text must match an entry exactly, including case; otherwise the selection is cleared and
// CustomTotal returns an empty string.
void frmFields::SetCustomTotal(int j, const QString& text) {
    auto* combo = static_cast<QComboBox*>(m_custom->cellWidget(j - 1, 3));
    combo->setCurrentIndex(combo->findText(text));
}

QString frmFields::CustomTotal(int j) const {
    return static_cast<QComboBox*>(m_custom->cellWidget(j - 1, 3))->currentText();
}

// Changes only the check box, with which from 0 to 3; the display flag follows in Store.
void frmFields::SetCalculated(int which, bool on) {
    m_calculated[static_cast<std::size_t>(which)]->setChecked(on);
}

// Exit, Escape and closing the window all arrive here, so each of them stores the settings and
// none acts as a cancel. The mark is set before Store, so a second call made while Store is still
// showing a message does not store again.
void frmFields::done(int result) {
    if (!m_stored) {
        m_stored = true;
        Store();
    }
    QDialog::done(result);
}

void frmFields::Store() {
    JournalVersionRow version;
    for (int row = 0; row < 10; ++row) {
        QTableWidgetItem* name = m_custom->item(row, 0);
        // An emptied name becomes a single blank, in the grid as well as in the stored row, so
        // Store never writes an empty name.
        if (name->text().isEmpty()) name->setText(QStringLiteral(" "));
        version.Names[static_cast<std::size_t>(row)] = name->text().toStdString();
        version.Types[static_cast<std::size_t>(row)] = SCL2(CustomTotal(row + 1).toStdString());
    }
    // Unlike the coloured cells, the check boxes reach the record only here. This must come before
    // SavePlayer, or the file would be written with the old flags.
    for (int i = 0; i < 4; ++i)
        m_host.Player.JournalFieldFlags.Display[static_cast<std::size_t>(kJournalCalcFirst + i)] =
            FlagValue(m_calculated[static_cast<std::size_t>(i)]->isChecked());
    // A failed write is reported but does not stop the method.
    if (!m_database.WriteVersion(version))
        m_host.Notices.ShowMessage(QStringLiteral("The custom fields were not stored: %1")
                                       .arg(QString::fromStdString(m_database.LastError())),
                                   this);
    // The flags are saved whatever became of the Version row.
    if (m_host.SavePlayer) {
        const QString error = m_host.SavePlayer();
        if (!error.isEmpty()) m_host.Notices.ShowMessage(error, this);
    }
}

}  // namespace ovanta
