/*
 * Two small dialogs that ask for the details of a step while a shuffle is being edited. frmPlug
 * shows a grid of up to four plugs, fills the first row from the pointer's gesture, tidies each
 * cell as it is edited and lets CheckPlugPlan judge the whole plan on OK. The caller reads the
 * accepted plan from Plugs(). frmSTRR asks only for a number of pairs and packs its "Top First"
 * tick into the sign of Value(). Both share the button row and the window style built by the
 * helpers here.
 */
#include "shuffle/EditorDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "shuffle/PlayerShuffleSettings.h"
#include "shuffle/ShuffleHost.h"

namespace ovanta {

namespace {
constexpr int kPlugHelp = 454;
constexpr int kDetailsHelp = 455;

// CustomizeWindowHint drops the default title bar controls, so just the title asked for here
// remains.
void NoCloseBox(QDialog& d) {
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// The buttons belong to the dialog, and the returned row must be added to a layout by the caller.
// The help handler holds host by reference, so the host has to outlive the dialog.
QHBoxLayout* Buttons(QDialog& d, ShuffleHost& host, int help, const std::function<void()>& ok) {
    auto* row = new QHBoxLayout;
    auto* okButton = new QPushButton(QStringLiteral("&OK"), &d);
    okButton->setObjectName(QStringLiteral("cmdOptOK"));
    okButton->setDefault(true);
    auto* helpButton = new QPushButton(QStringLiteral("Help"), &d);
    helpButton->setObjectName(QStringLiteral("cmdhelp"));
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(helpButton);
    QObject::connect(okButton, &QPushButton::clicked, &d, ok);
    QObject::connect(helpButton, &QPushButton::clicked, &d, [&host, help] { host.ShowHelp(help); });
    return row;
}

// A missing item, a blank cell and text that ParsePlugCell refuses all come back as no value, so
// ClickOk cannot tell them apart.
std::optional<int> CellValue(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    if (item == nullptr || item->text().trimmed().isEmpty()) return std::nullopt;
    return ParsePlugCell(item->text().toStdString());
}
}  // namespace

frmPlug::frmPlug(ShuffleHost& host, int cardsLifted, int cardsLeft, int plugPosition, QWidget* parent)
    : QDialog(parent), m_host(host) {
    NoCloseBox(*this);
    setWindowTitle(QStringLiteral("OVShuffle Plug"));
    setObjectName(QStringLiteral("frmPlug"));
    const PlayerRecord& p = host.Player();
    // Any non-zero default means the column counts cards; 0 means percent. The same two flags
    // choose the headers, the first row and the check on OK, so they must stay in step.
    m_grabByCards = p.StepDefaults[StepDefault::GrabBy] != 0;
    m_plugByCards = p.StepDefaults[StepDefault::PlugBy] != 0;
    // The lifted cards are already off the stack when the dialog opens, so the whole from pile is
    // the sum of both parts.
    m_total = cardsLifted + cardsLeft;

    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral(
            "Click OK to perform the Plug as specified. If you wish to perform a multi-Plug, fill in the "
            "fields below. The total number of cards in the from pile is %1")
            .arg(m_total),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* panel = new QGroupBox(QStringLiteral("Number of Plugs"), this);
    auto* panelRow = new QHBoxLayout(panel);
    optACC = new QSpinBox(panel);
    optACC->setRange(1, 4);
    optACC->setValue(1);
    optACC->setMinimumWidth(60);
    panelRow->addWidget(optACC);
    panelRow->addStretch();
    layout->addWidget(panel);
    G10 = new QTableWidget(1, 3, this);
    G10->setHorizontalHeaderLabels({QString(),
                                    m_grabByCards ? QStringLiteral("Grab #") : QStringLiteral("Grab %"),
                                    m_plugByCards ? QStringLiteral("Plug #") : QStringLiteral("Plug %")});
    G10->verticalHeader()->hide();
    G10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    G10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the title row and four plugs; the columns share the width 47 : 25 : 25.
    G10->verticalHeader()->setDefaultSectionSize(22);
    // The height is fixed for four rows because the scroll bars are off; raising the limit of
    // optACC needs more height here too.
    G10->setFixedHeight(G10->horizontalHeader()->sizeHint().height() + 4 * 22 + 4);
    G10->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    G10->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    G10->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    G10->setColumnWidth(1, 80);
    G10->setColumnWidth(2, 80);
    layout->addWidget(G10);
    layout->addLayout(Buttons(*this, host, kPlugHelp, [this] { ClickOk(); }));
    setFixedWidth(340);

    // The row's items must exist before their text can be set. Both fields of the first row are
    // read unchecked, so FirstPlugRow has to supply both.
    SetRows(1);
    const PlugRow first = FirstPlugRow(cardsLifted, cardsLeft, plugPosition, m_grabByCards);
    m_editing = true;
    G10->item(0, 1)->setText(QString::number(*first.Grab));
    G10->item(0, 2)->setText(QString::number(*first.Plug));
    m_editing = false;
    // The signals are connected after the grid is filled, so the starting values do not pass
    // through CellEdited.
    connect(optACC, &QSpinBox::valueChanged, this, [this](int n) { SetRows(n); });
    connect(G10, &QTableWidget::cellChanged, this, [this](int row, int column) { CellEdited(row, column); });
    host.StyleForm(*this);
}

// Adds only the missing items, so typed values survive when rows are added. Rows cut off lose
// their items: going from 3 plugs to 2 and back gives an empty third row. m_editing keeps the
// cellChanged signals of setItem away from CellEdited.
void frmPlug::SetRows(int plugs) {
    m_editing = true;
    G10->setRowCount(plugs);
    for (int r = 0; r < plugs; ++r) {
        if (G10->item(r, 0) == nullptr) {
            auto* title = new QTableWidgetItem(QStringLiteral("Plug %1").arg(r + 1));
            // Enabled alone, without the editable flag, keeps the row title read-only.
            title->setFlags(Qt::ItemIsEnabled);
            G10->setItem(r, 0, title);
        }
        for (int c = 1; c <= 2; ++c)
            if (G10->item(r, c) == nullptr) {
                auto* cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignCenter);
                G10->setItem(r, c, cell);
            }
    }
    m_editing = false;
}

void frmPlug::CellEdited(int row, int column) {
    if (m_editing || column < 1) return;
    QTableWidgetItem* item = G10->item(row, column);
    if (item == nullptr || item->text().isEmpty()) return;
    const auto value = ParsePlugCell(item->text().toStdString());
    if (!value) {
        // The reopening waits for the event loop because the editor that reported this change is
        // still closing.
        m_host.ShowMessage(QStringLiteral("Non-numeric character"), this);
        // The edit is refused: the cell opens again for a correction.
        QTimer::singleShot(0, this, [this, item] { G10->editItem(item); });
        return;
    }
    // setText raises cellChanged again; the flag stops that second call from parsing the cell once
    // more.
    m_editing = true;
    item->setText(QString::number(*value));
    m_editing = false;
}

// Reads as many rows as optACC shows. A message from the check leaves the dialog open with m_plugs
// untouched; otherwise the plan is stored before accept(), ready for the caller once the dialog
// has closed.
void frmPlug::ClickOk() {
    std::vector<PlugRow> rows;
    for (int r = 0; r < optACC->value(); ++r)
        rows.push_back({CellValue(*G10, r, 1), CellValue(*G10, r, 2)});
    const PlugPlanResult result = CheckPlugPlan(rows, m_total, m_grabByCards, m_plugByCards);
    if (!result.Message.empty()) {
        m_host.ShowMessage(QString::fromStdString(result.Message), this);
        return;
    }
    m_plugs = result.Plugs;
    accept();
}

// QDialog turns Escape into reject(), so the key is dropped here. Other keys go on to the base
// class, where Enter presses the default OK button.
void frmPlug::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

frmSTRR::frmSTRR(ShuffleHost& host, bool stepladder, QWidget* parent) : QDialog(parent) {
    NoCloseBox(*this);
    setWindowTitle(QStringLiteral("OVShuffle Details"));
    setObjectName(QStringLiteral("frmSTRR"));
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QStringLiteral("Set the number of PAIRS of grabs from each stack and click OK. You can "
                                  "fine-tune the details from the OVShuffle main page."),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* panel = new QGroupBox(QStringLiteral("Pairs of Grabs"), this);
    auto* panelRow = new QHBoxLayout(panel);
    optACC = new QSpinBox(panel);
    // The range starts at 1, so the sign that Value() adds is never lost on a zero.
    optACC->setRange(1, 16);
    optACC->setValue(4);
    panelRow->addWidget(optACC);
    panelRow->addStretch();
    layout->addWidget(panel);
    OptTop = new QCheckBox(QStringLiteral("Top First"), this);
    // For a riffle & restack the box is hidden but still created, since Value() reads it in either
    // case.
    OptTop->setVisible(stepladder);
    layout->addWidget(OptTop);
    layout->addStretch();
    layout->addLayout(Buttons(*this, host, kDetailsHelp, [this] { accept(); }));
    resize(325, 223);
    host.StyleForm(*this);
}

// Four pairs with the tick give -4. isHidden() is used because isVisible() would also be false
// once the dialog itself has closed, which is when callers read the value.
int frmSTRR::Value() const {
    // "Top First" only counts for a stepladder, where it is shown.
    return OptTop->isChecked() && !OptTop->isHidden() ? -optACC->value() : optACC->value();
}

void frmSTRR::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace ovanta
