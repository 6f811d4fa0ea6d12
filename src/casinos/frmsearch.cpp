/*
 * Finds casinos by region and ticked rules, lists or prints them, and leads from a listed line to
 * its rule sets. A search fills m_results and the list in the same order, so a row number in the
 * list is also the index into m_results. ChooseSearchRuleSet relies on this, then scans the data
 * base again and shows the rules, selects the rule set, or opens the table selection when several
 * fit.
 */
#include "casinos/frmsearch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "casinos/frmselect.h"
#include "engine/CasinoState.h"
#include "shell/StyleForm.h"

namespace ovanta {

frmsearch::frmsearch(CasinoChain& chain, QWidget* parent) : QDialog(parent), m_chain(chain) {
    setObjectName(QStringLiteral("frmsearch"));
    setWindowTitle(QStringLiteral("Search"));
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    m_text3 = PanelText(QString::fromLatin1(kSearchInstruction), "text3");
    layout->addWidget(m_text3);

    auto* lists = new QHBoxLayout;
    m_combo1 = new QListWidget(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    for (const char* region : kSearchRegions)
        m_combo1->addItem(QString::fromLatin1(region));
    m_combo1->setMaximumWidth(170);
    m_combo2 = new QListWidget(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    lists->addWidget(m_combo1);
    lists->addWidget(m_combo2, 1);
    layout->addLayout(lists, 1);

    auto* rules = new QGroupBox(QStringLiteral("Rules"), this);
    rules->setObjectName(QStringLiteral("SSPanel1(1)"));
    auto* grid = new QGridLayout(rules);
    // The boxes run down in columns of seven, so box 9 stands at row 2 of column 1. Each is stored
    // under its option number and not its position, and the search receives those numbers.
    for (std::size_t i = 0; i < kSearchRuleBoxes.size(); ++i) {
        const SearchRuleBox& box = kSearchRuleBoxes[i];
        auto* check = new QCheckBox(QString::fromLatin1(box.Caption), rules);
        check->setObjectName(QStringLiteral("optx(%1)").arg(box.Option));
        m_optx[box.Option] = check;
        grid->addWidget(check, static_cast<int>(i % 7), static_cast<int>(i / 7));
    }
    layout->addWidget(rules);

    auto* buttons = new QHBoxLayout;
    auto* search = NamedButton(QStringLiteral("&Search"), "cmdSearch");
    auto* print = NamedButton(QStringLiteral("&Print"), "cmdPrint");
    auto* rulesButton = NamedButton(QStringLiteral("&Rules"), "cmdRules");
    auto* select = NamedButton(QStringLiteral("Se&lect"), "cmdSelect");
    auto* exit = NamedButton(QStringLiteral("E&xit"), "cmdExit");
    connect(search, &QPushButton::clicked, this, [this] { RunCasinoSearch(false); });
    connect(print, &QPushButton::clicked, this, [this] { RunCasinoSearch(true); });
    // Action 2 shows the rules; the Select button's 3, like any other value, selects the rule set.
    connect(rulesButton, &QPushButton::clicked, this, [this] { ChooseSearchRuleSet(2); });
    connect(select, &QPushButton::clicked, this, [this] { ChooseSearchRuleSet(3); });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {search, print, rulesButton, select, exit})
        buttons->addWidget(b);
    buttons->addStretch();
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 18);
    help.Balloon->hide();
    buttons->addWidget(help.Help);
    layout->addLayout(buttons);
    m_chain.Style(*this);
    CenterForm(*this);
}

// The old results go first, so a search that stops for want of a region leaves nothing that could
// be chosen, even though the former lines still stand in the list.
void frmsearch::RunCasinoSearch(bool print) {
    m_results.clear();
    SetAlert(*m_text3, false);
    // Puts the instruction back, since a failed choice may have left its own message there.
    m_text3->setText(QString::fromLatin1(kSearchInstruction));
    const QListWidgetItem* region = m_combo1->currentItem();
    // A list can have a current item that is not selected, so both are tested here and in
    // ChooseSearchRuleSet.
    if (region == nullptr || !region->isSelected()) {
        SetAlert(*m_text3, true);
        return;
    }
    m_combo2->clear();
    std::set<int> ticked;
    for (const auto& [option, box] : m_optx)
        if (box->isChecked()) ticked.insert(option);
    m_records = std::move(m_chain.Scan(this).Records);
    // The qualifier is needed: inside this method the plain name means the member and hides the
    // free function.
    m_results = ovanta::RunCasinoSearch(m_records, m_combo1->row(region), ticked);
    QStringList lines;
    for (const SearchResult& r : m_results)
        lines << QString::fromStdString(r.Line);
    m_combo2->addItems(lines);
    if (print) PrintLines(lines);
}

// With m_pdfOutput set the lines go to that file and no dialog appears. Otherwise the user picks a
// printer, and cancelling leaves the list on the screen unprinted.
void frmsearch::PrintLines(const QStringList& lines) {
    QPrinter printer;
    if (!m_pdfOutput.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfOutput);
    } else {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_chain.ShowMessage(QStringLiteral("The list could not be printed."), this);
        return;
    }
    QFont font(QStringLiteral("Courier New"), 10);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    // Text is drawn on its baseline, so the first line starts one line height down; at 0 it would
    // lie above the page.
    int y = lineHeight;
    for (const QString& line : lines) {
        if (y > pageHeight - lineHeight) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    painter.end();
}

void frmsearch::ChooseSearchRuleSet(int action) {
    SetAlert(*m_text3, false);
    m_text3->setText(QString::fromLatin1(kSearchInstruction));
    const QListWidgetItem* item = m_combo2->currentItem();
    const int row = item != nullptr && item->isSelected() ? m_combo2->row(item) : -1;
    auto chooseFirst = [this] {
        m_text3->setText(QString::fromLatin1(kSearchChooseFirst));
        SetAlert(*m_text3, true);
    };
    // The row can lie beyond the results when the list still shows lines from an earlier search,
    // so it is checked against m_results and not against the list.
    if (row < 0 || static_cast<std::size_t>(row) >= m_results.size()) {
        chooseFirst();
        return;
    }
    const SearchResult result = m_results[static_cast<std::size_t>(row)];
    // The file may have changed since the search: its rule sets are looked up again.
    m_records = std::move(m_chain.Scan(this).Records);
    const std::vector<std::int16_t> ruleSets = SearchResultRuleSets(m_records, result);
    // The result's rule sets may be gone from the file by now, which is answered like a missing
    // choice.
    if (ruleSets.empty()) {
        chooseFirst();
        return;
    }
    CasinoState& casino = m_chain.Casino();
    // Here the action plays no part: both buttons open the same window, and the search closes just
    // when a choice was made there.
    if (ruleSets.size() > 1) {
        // Two rule sets in the result's region open the table selection, which lists every rule
        // set of the name from the first of them on, whatever its region.
        if (frmselect::Choose(m_chain, m_records, ruleSets.front(), this)) accept();
        return;
    }
    // Taken before the calls below so that the name can be put back after either of them.
    const std::string saved = casino.CasinoName;
    if (action == 2)
        m_chain.ShowRules(ruleSets.front(), this);
    else
        m_chain.SelectRuleSet(ruleSets.front(), this);
    // The table names the casino from the player's record when the search closes.
    casino.CasinoName = saved;
}

}  // namespace ovanta
