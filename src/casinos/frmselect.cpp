/*
 * Shows the rule sets of one casino in a grid and lets the player look at one or apply one. Choose
 * is the way in: it builds the rows, points the shared CasinoState at the casino, runs the dialog
 * and learns the outcome from RuleSetChosen, not from the dialog's result code. Clicks go through
 * ClickRow, which keeps the selected row in m_selected, and the Rules and Select buttons act on
 * that row. Selected rows count from 1 with 0 for none, while m_rows and the grid count from 0.
 */
#include "casinos/frmselect.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "engine/CasinoState.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

const QColor kGrey(192, 192, 192);
const QColor kHighlight(0, 255, 255);

}  // namespace

frmselect::frmselect(CasinoChain& chain, std::vector<SelectRow> rows, const std::string& casinoName,
                     QWidget* parent)
    : QDialog(parent), m_chain(chain), m_rows(std::move(rows)) {
    setObjectName(QStringLiteral("frmselect"));
    setWindowTitle(QStringLiteral("Select Table"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    const QString name = QString::fromStdString(casinoName);
    layout->addWidget(
        TitleStrip(QString::fromStdString(TableSelectionTitle(casinoName)), QStringLiteral("WebBar(4)")));
    m_text1 = PanelText(
        QString::fromStdString(TableSelectionText(casinoName, static_cast<int>(m_rows.size()))), "text1");
    layout->addWidget(m_text1);

    m_g1 = new QTableWidget(static_cast<int>(m_rows.size()), 5, this);
    m_g1->setObjectName(QStringLiteral("G1"));
    m_g1->setHorizontalHeaderLabels({QStringLiteral("Decks"), QStringLiteral("Penetration"),
                                     QStringLiteral("Tables"), QStringLiteral("Adv."),
                                     QStringLiteral("Special Conditions")});
    m_g1->verticalHeader()->setVisible(false);
    m_g1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own selection is off because Paint shows the chosen row through cell backgrounds.
    m_g1->setSelectionMode(QAbstractItemView::NoSelection);
    m_g1->setFocusPolicy(Qt::NoFocus);
    const int widths[] = {60, 110, 60, 60, 200};
    for (int c = 0; c < 5; ++c)
        m_g1->setColumnWidth(c, widths[c]);
    m_g1->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const SelectRow& row = m_rows[static_cast<std::size_t>(r)];
        const std::string cells[] = {row.Decks, row.Penetration, row.Tables, row.Adv, row.Special};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            const bool centred = c == 0 || c == 2 || c == 3;
            item->setTextAlignment(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
            m_g1->setItem(r, c, item);
        }
        // Paint dereferences the items of the row, so it may run only once all five cells are set.
        Paint(r + 1, false);
    }
    // The grid reports rows from 0, so its row 0 becomes row 1 here; a header click sends 0 and
    // clears the selection.
    connect(m_g1, &QTableWidget::cellClicked, this, [this](int row, int) { ClickRow(row + 1); });
    connect(m_g1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { ClickRow(0); });
    layout->addWidget(m_g1, 1);

    layout->addWidget(
        PanelText(QStringLiteral("The casino information is example data written for this program; "
                                 "you can change it in the casino data base editor."),
                  "pnl1(1)"));
    auto* buttons = new QHBoxLayout;
    auto* exit = NamedButton(QStringLiteral("E&xit"), "cmdExit");
    auto* rules = NamedButton(QStringLiteral("&Rules"), "cmdRules");
    auto* ok = NamedButton(QStringLiteral("&Select"), "cmdOK");
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(rules, &QPushButton::clicked, this, &frmselect::cmdRules_Click);
    connect(ok, &QPushButton::clicked, this, &frmselect::cmdOK_Click);
    // KeepRules is -1 while the casino data base editor is open, so Rules is not offered from
    // there.
    rules->setVisible(m_chain.Casino().KeepRules != -1);
    buttons->addStretch();
    buttons->addWidget(exit);
    buttons->addWidget(rules);
    buttons->addWidget(ok);
    buttons->addStretch();
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 7);
    help.Balloon->hide();
    buttons->addWidget(help.Help);
    layout->addLayout(buttons);
    m_chain.Style(*this);
    CenterForm(*this);
}

bool frmselect::Choose(CasinoChain& chain, const std::vector<CasinoRecord>& records, std::int16_t first,
                       QWidget* parent) {
    CasinoState& casino = chain.Casino();
    std::vector<SelectRow> rows = TableSelectionRows(records, first);
    // Leaving here keeps the casino state untouched, since nothing has been assigned yet.
    if (rows.empty()) return false;
    const std::string saved = casino.CasinoName;
    // `first` counts from 1, so 12 reads records[11]; it must lie within the records.
    const std::string name = records[static_cast<std::size_t>(first - 1)].CasinoTitle.Trimmed();
    casino.CasinoName = name;
    casino.CasinoCursor = static_cast<std::int16_t>(first + 1);
    // Cleared before the dialog runs, or a -1 left from an earlier choice would read as a choice
    // made now.
    casino.RuleSetChosen = 0;
    frmselect dialog(chain, std::move(rows), name, parent);
    chain.RunModal(dialog);
    const bool chosen = casino.RuleSetChosen == -1;
    // Exit leaves the player's own casino name, not the one looked at.
    if (!chosen) casino.CasinoName = saved;
    return chosen;
}

// Row 0 and rows past the end are ignored, which lets ClickRow pass its selection without testing
// it. Without the highlight, column 3 (Adv.) takes the colour of the row's Band and the others
// turn grey.
void frmselect::Paint(int row, bool highlighted) {
    if (row < 1 || row > static_cast<int>(m_rows.size())) return;
    const SelectRow& shown = m_rows[static_cast<std::size_t>(row - 1)];
    for (int c = 0; c < 5; ++c) {
        QColor colour = highlighted ? kHighlight : kGrey;
        if (c == 3 && !highlighted) colour = QColor::fromRgb(BandRgb(shown.Band));
        m_g1->item(row - 1, c)->setBackground(colour);
    }
}

void frmselect::ClickRow(int row) {
    // The old row has to be repainted before m_selected is overwritten, otherwise its highlight
    // would stay. A second click on the same row leaves it selected.
    Paint(m_selected, false);
    m_selected = row >= 1 && row <= static_cast<int>(m_rows.size()) ? row : 0;
    Paint(m_selected, true);
}

void frmselect::cmdRules_Click() {
    // Called on both outcomes, so the alert from a click without a selection goes away once a row
    // is chosen.
    SetAlert(*m_text1, m_selected == 0);
    if (m_selected == 0) return;
    m_chain.Casino().SettingsFolder = 0;
    m_chain.ShowRules(m_rows[static_cast<std::size_t>(m_selected - 1)].RecordNumber, this);
}

void frmselect::cmdOK_Click() {
    SetAlert(*m_text1, m_selected == 0);
    if (m_selected == 0) return;
    const std::int16_t number = m_rows[static_cast<std::size_t>(m_selected - 1)].RecordNumber;
    // On failure the dialog stays open with RuleSetChosen still 0, so the player can pick another
    // row or exit.
    if (!m_chain.SelectRuleSet(number, this)) return;
    // Choose reads this value after the dialog closes; accept() alone would count as no choice and
    // restore the old casino name.
    m_chain.Casino().RuleSetChosen = -1;
    accept();
}

}  // namespace ovanta
