/*
 * Shows one editable point value for each card rank and checks every entry as it is typed. The
 * table itself holds the values while the dialog is open: CellEdited only tidies or refuses the
 * text, and done() turns all ten cells into the player's tags. The caller is left to save the
 * player record.
 */
#include "betting/frmBetSC.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "betting/BetSideCountModel.h"
#include "platform/HelpService.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

// Row 0 is the title, row 1 the rank names and row 2 the values, the one row that can be edited.
constexpr int kValueRow = 2;

QTableWidgetItem* Fixed(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

frmBetSC::frmBetSC(BettingHost host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("frmBetSC"));
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QStringLiteral("Select the cards to be side-counted for betting. The total side-count "
                                  "is added to the running count for betting purposes. "),
                   this);
    text->setObjectName(QStringLiteral("SSPanel1(3)"));
    text->setWordWrap(true);
    text->setFrameShape(QFrame::Panel);
    layout->addWidget(text);

    m_grid = new QTableWidget(3, 11, this);
    m_grid->setObjectName(QStringLiteral("G10"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // With column 0 hidden, the column number is also the rank and the tag index: 1 is the ace and
    // 10 the tens. Tag 0 is never read or written here.
    m_grid->setColumnHidden(0, true);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setSpan(0, 1, 1, 10);
    m_grid->setItem(0, 1, Fixed(QStringLiteral("Card Point Values")));
    for (int r = 1; r <= 10; ++r) {
        m_grid->setItem(1, r, Fixed(r == 1 ? QStringLiteral("A") : QString::number(r)));
        auto* value = new QTableWidgetItem(QString::fromStdString(
            BetSideCountText(m_host.Player.BetSideCountTags[static_cast<std::size_t>(r)])));
        value->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(kValueRow, r, value);
    }
    m_grid->setMinimumSize(480, 100);
    // The header's length is the height of the three rows together, so the table takes no empty
    // space below them.
    m_grid->setMaximumHeight(m_grid->verticalHeader()->length() + 4);
    layout->addWidget(m_grid);

    auto* bottom = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdExit2"));
    bottom->addWidget(help);
    bottom->addStretch();
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.Help) m_host.Help->ShowHelp(kBetSideCountHelp);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Connected after the cells are filled, since setItem would otherwise send each starting value
    // through CellEdited.
    connect(m_grid, &QTableWidget::itemChanged, this, &frmBetSC::CellEdited);

    StyleForm(*this, m_host.Look, m_host.Player);
    setWindowTitle(QStringLiteral("Betting Side Count"));
    if (m_host.IntroduceScreen) m_host.IntroduceScreen(152);
}

void frmBetSC::CellEdited(QTableWidgetItem* item) {
    // The setText below raises itemChanged again; m_checking stops that second call from checking
    // the text once more.
    if (m_checking || item->row() != kValueRow) return;
    const std::optional<std::string> checked = CheckBetSideCountCell(item->text().toStdString());
    if (!checked) {
        m_host.Messages.ShowMessage(QStringLiteral("Non-numeric character"), this);
        // The cell stays open until it holds a number.
        QTimer::singleShot(0, this, [this, item] {
            m_grid->setCurrentItem(item);
            m_grid->editItem(item);
        });
        return;
    }
    m_checking = true;
    // Replaces what was typed with the checked form, so the cell shows the text that done() will
    // convert.
    item->setText(QString::fromStdString(*checked));
    m_checking = false;
}

// Stores the values whatever the result code is, so leaving with Escape keeps the edits as OK
// does. The constructor gave each of these cells an item, so item() is not null.
void frmBetSC::done(int result) {
    for (int r = 1; r <= 10; ++r)
        m_host.Player.BetSideCountTags[static_cast<std::size_t>(r)] =
            BetSideCountTenths(m_grid->item(kValueRow, r)->text().toStdString());
    QDialog::done(result);
}

}  // namespace ovanta
