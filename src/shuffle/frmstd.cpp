/*
 * Edits the defaults for new shuffle steps, together with some general and pickup options. The
 * constructor builds the controls in two columns and then fills them from the player record.
 * Closing runs done, which stores the plain fields, checks the riffle percentages as text and lets
 * the window go only when they pass. ShownValues mirrors the loading at the end of the
 * constructor, so a new option needs a line in both; the riffle grid alone takes its own path
 * through CheckRiffleCells.
 */
#include "shuffle/frmstd.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/ToggleBalloons.h"
#include "shuffle/RiffleGrid.h"
#include "shuffle/ShuffleHost.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 452;

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:2px;"));
    return label;
}

// The index goes only into the object name. The caller must put the box into the same slot of
// optCards, as with Spin(5, ...) and optCards[5].
QSpinBox* Spin(int index, int min, int max, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("optCards(%1)").arg(index));
    box->setRange(min, max);
    return box;
}

// The buttons are children of their own box, which makes each group exclusive by itself; with a
// common parent, a grab choice would clear the plug choice. They fill the caller's array in the
// order of the texts, so the array index is the option's value, for example 1 for "By Number of
// Cards".
template <std::size_t N>
QGroupBox* Options(const QString& caption, const QString& name, const std::array<const char*, N>& texts,
                   std::array<QRadioButton*, N>& buttons, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromLatin1(texts[i]), box);
        buttons[i]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        layout->addWidget(buttons[i]);
    }
    return box;
}

}  // namespace

frmstd::frmstd(ShuffleHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmstd"));
    setWindowTitle(QStringLiteral("OVShuffle Defaults"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QStringLiteral("Whenever you add a shuffle step via the Video Editor, parameters are set "
                                  "according to the defaults below set at that time. You can overide "
                                  "these settings, step by step, on the OVShuffle main screen."),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;

    left->addWidget(Heading(QStringLiteral("     Grab Defaults"), this));
    left->addWidget(Options<2>(QStringLiteral("Grab From Pile Quantities"), QStringLiteral("optq"),
                               {"By Percentage of Pile", "By Number of Cards"}, optq, this));
    // The box arrives already owned by the dialog; the row only places it beside its label.
    const auto field = [this](QVBoxLayout* into, const QString& label, QSpinBox* box) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label, this));
        row->addWidget(box);
        into->addLayout(row);
    };
    // Slots 0, 1, 2, 5 and 6 of optCards are filled in this constructor. Using another slot needs
    // a box made for it first.
    optCards[2] = Spin(2, 0, 26, this);
    field(left, QStringLiteral("Plus or Minus"), optCards[2]);
    left->addWidget(Heading(QStringLiteral("     Plug Defaults"), this));
    left->addWidget(Options<2>(QStringLiteral("Plug Position"), QStringLiteral("optpq"),
                               {"By Percentage of Pile", "By Number of Cards"}, optpq, this));
    optCards[5] = Spin(5, 0, 26, this);
    field(left, QStringLiteral("Plus or Minus"), optCards[5]);
    left->addWidget(Heading(QStringLiteral("     Strip Defaults"), this));
    optCards[0] = Spin(0, 1, 26, this);
    optCards[1] = Spin(1, 1, 26, this);
    optCards[6] = Spin(6, 0, 6, this);
    field(left, QStringLiteral(" Cards per top strip"), optCards[0]);
    field(left, QStringLiteral(" Cards per bottom strip"), optCards[1]);
    field(left, QStringLiteral("Plus or Minus"), optCards[6]);
    left->addStretch();

    right->addWidget(Heading(QStringLiteral("     Riffle Defaults"), this));
    GRF = MakeRiffleGrid(this);
    right->addWidget(GRF);
    OptMatch = new QCheckBox(QStringLiteral("Match uneven grabs"), this);
    OptMatch->setObjectName(QStringLiteral("OptMatch"));
    right->addWidget(OptMatch);
    right->addWidget(Heading(QStringLiteral("     General"), this));
    right->addWidget(Options<3>(QStringLiteral("Animation during practice"), QStringLiteral("optpq2"),
                                {"Animate first shuffle", "Animate all shuffles", "Do not animate shuffles"},
                                optpq2, this));
    OptNines = new QCheckBox(QStringLiteral("Include Nines as Tens"), this);
    OptNines->setObjectName(QStringLiteral("OptNines"));
    OptNeat = new QCheckBox(QStringLiteral("Keep piles in neat columns"), this);
    OptNeat->setObjectName(QStringLiteral("OptNeat"));
    right->addWidget(OptNines);
    right->addWidget(OptNeat);
    right->addWidget(Heading(QStringLiteral("     Pickup Order"), this));
    OptPick1 = new QCheckBox(QStringLiteral("Cards in Seat 1 discarded last"), this);
    OptPick1->setObjectName(QStringLiteral("OptPick1"));
    OptPick2 = new QCheckBox(QStringLiteral("Dealer's cards in order dealt"), this);
    OptPick2->setObjectName(QStringLiteral("OptPick2"));
    right->addWidget(OptPick1);
    right->addWidget(OptPick2);
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);

    auto* footer = new QHBoxLayout;
    cmdball = new QPushButton(QStringLiteral("Balloons"), this);
    cmdball->setObjectName(QStringLiteral("cmdball"));
    connect(cmdball, &QPushButton::clicked, this, [this] { m_host.ToggleBalloons(*cmdball, this); });
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    // This only asks to close: done can refuse while the riffle percentages fail their check.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(cmdball);
    footer->addWidget(help);
    footer->addStretch();
    footer->addWidget(exit);
    layout->addLayout(footer);

    // Styling waits until the controls exist. The balloon button gets its colour afterwards, so
    // the form's styling is not applied on top of it.
    m_host.StyleForm(*this);
    ColorBalloonButton(*cmdball, m_host.Player());
    const ShuffleDefaultsValues v = LoadShuffleDefaults(m_host.Player());
    // The stored choices index the button arrays without a check, so GrabBy and PlugBy must be 0
    // or 1 and AnimationMode 0 to 2.
    optq[static_cast<std::size_t>(v.GrabBy)]->setChecked(true);
    optpq[static_cast<std::size_t>(v.PlugBy)]->setChecked(true);
    optpq2[static_cast<std::size_t>(v.AnimationMode)]->setChecked(true);
    // setValue clamps to the ranges given above: a stored grab spread of 40 shows as 26, and
    // closing then passes on 26.
    optCards[2]->setValue(v.GrabPlusMinus);
    optCards[5]->setValue(v.PlugPlusMinus);
    optCards[6]->setValue(v.StripPlusMinus);
    optCards[0]->setValue(v.TopStrip);
    optCards[1]->setValue(v.BottomStrip);
    OptNeat->setChecked(v.NeatColumns);
    OptNines->setChecked(v.NinesAsTens);
    OptMatch->setChecked(v.MatchUnevenGrabs);
    OptPick1->setChecked(v.Seat1DiscardedLast);
    OptPick2->setChecked(v.DealerCardsInOrder);
    ShowRiffleDrops(*GRF, v.Riffle);
}

// Row 2 holds the percentages, and done reads its columns 1 to 4. The item must exist already,
// since item() returns null for a cell without one. The text is taken as it is and checked only in
// done.
void frmstd::SetRiffleCell(int column, const QString& text) {
    GRF->item(2, column)->setText(text);
}

QString frmstd::RiffleCell(int column) const {
    return GRF->item(2, column)->text();
}

// Leaves v.Riffle as constructed, because the grid holds free text that may not be valid; done
// reads and checks those cells itself.
ShuffleDefaultsValues frmstd::ShownValues() const {
    ShuffleDefaultsValues v;
    v.GrabBy = optq[1]->isChecked() ? 1 : 0;
    v.PlugBy = optpq[1]->isChecked() ? 1 : 0;
    // The third button gives 2, the second 1, and the first or none at all gives 0.
    v.AnimationMode = optpq2[1]->isChecked() ? 1 : optpq2[2]->isChecked() ? 2 : 0;
    v.GrabPlusMinus = optCards[2]->value();
    v.PlugPlusMinus = optCards[5]->value();
    v.StripPlusMinus = optCards[6]->value();
    v.TopStrip = optCards[0]->value();
    v.BottomStrip = optCards[1]->value();
    v.NeatColumns = OptNeat->isChecked();
    v.NinesAsTens = OptNines->isChecked();
    v.MatchUnevenGrabs = OptMatch->isChecked();
    v.Seat1DiscardedLast = OptPick1->isChecked();
    v.DealerCardsInOrder = OptPick2->isChecked();
    return v;
}

// Exit, Escape and the title bar's close button all lead here through accept or reject, so leaving
// by Escape stores the values as well.
void frmstd::done(int result) {
    // The fields take effect in memory even when the percentages keep the dialog open.
    StoreShuffleDefaults(m_host.Player(), ShownValues());
    std::array<std::string, 4> cells;
    // Grid columns 1 to 4 become indexes 0 to 3; column 0 is not read.
    for (int c = 1; c <= 4; ++c)
        cells[static_cast<std::size_t>(c - 1)] = RiffleCell(c).toStdString();
    const RiffleCellsCheck check = CheckRiffleCells(cells);
    // A message refuses the close. Returning here skips the riffle assignment, SavePlayer and
    // QDialog::done, so the window stays open and the user can correct the cells.
    if (!check.Message.empty()) {
        m_host.ShowMessage(QString::fromStdString(check.Message), this);
        return;
    }
    // The record takes the checked numbers rather than the cell texts, and takes them before the
    // save so that they are part of it.
    m_host.Player().RiffleDefaults = check.Values;
    m_host.SavePlayer(this);
    QDialog::done(result);
}

}  // namespace ovanta
