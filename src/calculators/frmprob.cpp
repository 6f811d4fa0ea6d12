/*
 * Builds a dialog that turns ten card counts into a table of dealer totals. The constructor fills
 * the count boxes from the table's current shoe and draws the grid before anything is calculated.
 * From then on, input moves one way per click: Calculate copies the boxes and both check boxes
 * into m_state, CalculateDealerGrid works on that state, and ShowGrid renders it. The state object
 * is the only link between the widgets and the calculation, so an edited box has no effect until
 * Calculate runs.
 */
#include "calculators/frmprob.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {
constexpr int kHelpTopic = 76;
// Indexed by card value minus one, the order m_boxes and the state's Text share: index 0 is the
// ace and index 9 the tens.
const char* const kCaptions[10] = {"Ace's", "2's", "3's", "4's", "5's", "6's", "7's", "8's", "9's", "10's"};
}  // namespace

frmprob::frmprob(Game& game, Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("frmprob"));
    setWindowTitle(QStringLiteral("Dealer Probabilities"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed-size window
    auto* intro = new QLabel(QStringLiteral(
        "Enter the number of cards in the deck for each card value and click on CALCULATE. The probabilities "
        "will be shown for each possible dealer total. The default setting is for the current number of "
        "remaining cards."));
    intro->setObjectName(QStringLiteral("pnlsys(0)"));
    intro->setWordWrap(true);
    intro->setFixedWidth(640);
    intro->setFrameShape(QFrame::Panel);
    layout->addWidget(intro);

    auto* remaining = new QGroupBox(QStringLiteral("Remaining Cards"));
    remaining->setObjectName(QStringLiteral("SSPanel1(10)"));
    auto* counts = new QGridLayout(remaining);
    for (int v = 0; v < 10; ++v) {
        auto* caption = new QLabel(QString::fromLatin1(kCaptions[v]));
        caption->setAlignment(Qt::AlignCenter);
        counts->addWidget(caption, 0, v);
        m_boxes[v] = new QLineEdit;
        // The number in the object name runs three ahead of the index, so the ace box is Boxaa(3)
        // and the tens box Boxaa(12).
        m_boxes[v]->setObjectName(QStringLiteral("Boxaa(%1)").arg(v + 3));
        m_boxes[v]->setAlignment(Qt::AlignCenter);
        m_boxes[v]->setFixedWidth(52);
        // Routes the box's key presses through eventFilter before the box itself sees them.
        m_boxes[v]->installEventFilter(this);
        counts->addWidget(m_boxes[v], 1, v);
    }
    layout->addWidget(remaining);

    // Eight rows by eleven columns must match the loops and the row * 11 stride in ShowGrid.
    m_model = new QStandardItemModel(8, 11, this);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("G1"));
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cell at row 0, column 1 stretches over columns 1 to 10, so the texts set for columns 2
    // to 10 of that row stay hidden beneath it.
    m_grid->setSpan(0, 1, 1, 10);
    // Eight rows at 30 pixels plus 4 give a height of 244, which the stretched headers divide
    // among the rows.
    m_grid->setFixedSize(640, 8 * 30 + 4);
    layout->addWidget(m_grid);

    auto* buttons = new QHBoxLayout;
    m_hitSoft17 = new QCheckBox(QStringLiteral("Dealer hits S17"));
    m_hitSoft17->setObjectName(QStringLiteral("optxx(6)"));
    m_removeUp = new QCheckBox(QStringLiteral("Remove dealer upcard"));
    m_removeUp->setObjectName(QStringLiteral("optxx(0)"));
    auto* calculate = new QPushButton(QStringLiteral("&Calculate"));
    calculate->setObjectName(QStringLiteral("cmdRisk"));
    auto* help = new QPushButton(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"));
    exitButton->setObjectName(QStringLiteral("cmdExit(0)"));
    for (QPushButton* b : {calculate, help, exitButton})
        b->setAutoDefault(false);
    buttons->addWidget(m_hitSoft17);
    buttons->addWidget(m_removeUp);
    buttons->addStretch();
    buttons->addWidget(calculate);
    buttons->addWidget(help);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons);

    connect(calculate, &QPushButton::clicked, this, &frmprob::Calculate);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpTopic); });

    StyleForm(*this, services.Look, game.Player());
    {
        const QSignalBlocker block(m_hitSoft17);
        m_hitSoft17->setChecked(GetOption(game.Player(), Opt::DealerHitsSoft17));
    }
    // The counts come from the cards in the shoe at opening time; cards dealt later do not change
    // a dialog that is already open.
    const std::vector<std::int16_t>& shoe = game.Table.ShoeState.ShoeCards;
    m_state.ValueCounts = CountShoeValues(shoe.data(), static_cast<int>(shoe.size()));
    ShowValueCounts(m_state);
    for (int v = 0; v < 10; ++v)
        m_boxes[v]->setText(QString::fromStdString(m_state.Text[v]));
    ShowGrid();
    adjustSize();
}

// A position without an item yields an empty string instead of dereferencing null.
QString frmprob::Cell(int row, int column) const {
    return m_model->item(row, column) ? m_model->item(row, column)->text() : QString();
}

void frmprob::Calculate() {
    for (int v = 0; v < 10; ++v)
        m_state.Text[v] = m_boxes[v]->text().toStdString();
    // The check boxes are read only here, so ticking one leaves the displayed grid unchanged until
    // the next calculation.
    m_state.HitSoft17 = m_hitSoft17->isChecked();
    m_state.RemoveUpcard = m_removeUp->isChecked();
    CalculateDealerGrid(m_state);
    // The texts are copied back before the message is tested, so the boxes show what the
    // calculation left in Text even when it refuses the input.
    for (int v = 0; v < 10; ++v)
        m_boxes[v]->setText(QString::fromStdString(m_state.Text[v]));
    if (!m_state.Message.empty()) {
        m_services.Notices.Inform(QString::fromStdString(m_state.Message), this);
        // A negative FocusBox means the message belongs to no single box, and the focus then stays
        // where it is.
        if (m_state.FocusBox >= 0) m_boxes[m_state.FocusBox]->setFocus();
        // Returning here keeps the previous grid on screen.
        return;
    }
    ShowGrid();
}

void frmprob::ShowGrid() {
    const auto texts = DealerGridTexts(m_state);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 11; ++column) {
            // The texts arrive as one flat row-by-row list: row 2, column 3 is entry 2 * 11 + 3 =
            // 25. setItem hands the new item to the model, which deletes the one it replaces.
            auto* item = new QStandardItem(QString::fromStdString(texts[row * 11 + column]));
            item->setTextAlignment(Qt::AlignCenter);
            m_model->setItem(row, column, item);
        }
}

bool frmprob::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a count box does nothing (it would otherwise press a default button).
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the event here, so neither the box nor the dialog receives the key.
        // The keypad's Enter has its own key code and needs its own test.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ovanta
