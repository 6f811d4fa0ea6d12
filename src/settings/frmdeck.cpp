/*
 * Lets the user click cards out of single decks and back in, with a grid of suits against ranks
 * for the deck on the current tab. The removals live in the player record, not in the dialog:
 * ClickCell and Reset change the record through DeckEditing at once, and ShowDeck repaints the
 * cells from it. Both paths finish with ShowAdvantage, so the figure follows the deck on view.
 * Closing does not discard edits: done saves the record whichever way the dialog ends.
 */
#include "settings/frmdeck.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "settings/DeckEdits.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 74;
constexpr int kRowHeight = 28;
constexpr int kColumnWidth = 42;
const QColor kIn(0, 255, 0);
const QColor kOut(255, 0, 0);
const QColor kSuitCell(192, 192, 192);

// Our own suit pictures in the table's suit order: spades, clubs, hearts, diamonds.
QPixmap SuitPicture(int suit) {
    constexpr int side = 22;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(suit >= 2 ? QColor(200, 0, 0) : QColor(0, 0, 0));
    // Drawn from the lower tip up the left half and back down the right. The spade reuses this
    // outline.
    QPainterPath heart;
    heart.moveTo(11, 20);
    heart.cubicTo(0, 12, 1, 3, 6, 3);
    heart.cubicTo(9, 3, 11, 6, 11, 7);
    heart.cubicTo(11, 6, 13, 3, 16, 3);
    heart.cubicTo(21, 3, 22, 12, 11, 20);
    QPainterPath stem;
    stem.moveTo(11, 12);
    stem.lineTo(15, 21);
    stem.lineTo(7, 21);
    stem.closeSubpath();
    switch (suit) {
        case 0: {  // spade: a heart upside down on a stem
            // A point meets these in reverse order: the scale negates y, then the shift adds 21.
            // The top of the lobes at y 3 goes to 18, and the final move of -3 puts it at 15,
            // which leaves the stem's foot at y 21 showing below.
            QTransform flip;
            flip.translate(0, 21);
            flip.scale(1, -1);
            p.drawPath(flip.map(heart).translated(0, -3));
            p.drawPath(stem);
            break;
        }
        case 1:  // club: three leaves on a stem
            p.drawEllipse(QPointF(11, 6), 4.5, 4.5);
            p.drawEllipse(QPointF(6, 12), 4.5, 4.5);
            p.drawEllipse(QPointF(16, 12), 4.5, 4.5);
            p.drawPath(stem);
            break;
        case 2:
            p.drawPath(heart);
            break;
        default: {
            QPainterPath diamond;
            diamond.moveTo(11, 1);
            diamond.lineTo(19, 11);
            diamond.lineTo(11, 21);
            diamond.lineTo(3, 11);
            diamond.closeSubpath();
            p.drawPath(diamond);
            break;
        }
    }
    return picture;
}

}  // namespace

frmdeck::frmdeck(Game& game, Services& services, QWidget* parent)
    : QDialog(parent), m_game(game), m_services(services) {
    setObjectName(QStringLiteral("frmdeck"));
    setWindowTitle(QStringLiteral("Edit Deck"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(QStringLiteral("You can remove cards from the decks below. Click on a cell to to remove a "
                                  "card. Click again to put it back."),
                   this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    layout->addWidget(text);

    m_decks = new QTabBar(this);
    m_decks->setObjectName(QStringLiteral("vtab2"));
    // Labels count from 1, but the tab's index, which Deck hands to DeckEditing, counts from 0.
    for (int d = 1; d <= DeckEditing::kDecks; ++d)
        m_decks->addTab(QStringLiteral("Deck %1").arg(d));
    layout->addWidget(m_decks);

    // One extra row and column hold the headings. So rank r is column r, while suit s, counted
    // from 0, is row s + 1.
    m_grid = new QTableWidget(1 + DeckEditing::kSuits, 1 + DeckEditing::kRanks, this);
    m_grid->setObjectName(QStringLiteral("G1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection colour would hide the cell's red or green.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setIconSize(QSize(22, 22));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char* heading[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int c = 0; c <= DeckEditing::kRanks; ++c) {
        auto* cell = new QTableWidgetItem(QString::fromLatin1(heading[c]));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(0, c, cell);
        m_grid->setColumnWidth(c, kColumnWidth);
    }
    for (int s = 0; s < DeckEditing::kSuits; ++s) {
        auto* suit = new QTableWidgetItem(QIcon(SuitPicture(s)), QString());
        suit->setBackground(kSuitCell);
        suit->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(s + 1, 0, suit);
        for (int r = 1; r <= DeckEditing::kRanks; ++r) {
            // Each card cell needs an item now, because ShowDeck and ClickCell use item() without
            // a null check.
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled);
            m_grid->setItem(s + 1, r, cell);
        }
    }
    for (int row = 0; row <= DeckEditing::kSuits; ++row)
        m_grid->setRowHeight(row, kRowHeight);
    // With the scroll bars off, whatever does not fit is out of sight. For 13 ranks and 4 suits
    // this gives 42 * 14 + 2 = 590 by 28 * 5 + 2 = 142.
    m_grid->setFixedSize(kColumnWidth * (1 + DeckEditing::kRanks) + 2,
                         kRowHeight * (1 + DeckEditing::kSuits) + 2);
    layout->addWidget(m_grid);

    auto* foot = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Advantage:"), this);
    label->setObjectName(QStringLiteral("Label2"));
    m_advantage = new QLabel(QStringLiteral("0%"), this);
    m_advantage->setObjectName(QStringLiteral("pnladv"));
    m_advantage->setFrameShape(QFrame::Panel);
    m_advantage->setFrameShadow(QFrame::Sunken);
    m_advantage->setMinimumWidth(70);
    m_advantage->setAlignment(Qt::AlignCenter);
    foot->addWidget(label);
    foot->addWidget(m_advantage);
    foot->addStretch();
    auto* reset = new QPushButton(QStringLiteral("&Reset"), this);
    reset->setObjectName(QStringLiteral("cmdReset"));
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    foot->addWidget(reset);
    foot->addWidget(exit);
    foot->addWidget(help);
    layout->addLayout(foot);

    // Connected only after the tabs are in: adding the first tab makes it current and would call
    // ShowDeck before the grid exists.
    connect(m_decks, &QTabBar::currentChanged, this, [this](int) { ShowDeck(); });
    connect(m_grid, &QTableWidget::cellClicked, this, &frmdeck::ClickCell);
    connect(reset, &QPushButton::clicked, this, &frmdeck::Reset);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpTopic); });

    StyleForm(*this, services.Look, game.Player());
    // The first tab was current before the signal was connected, so its deck has to be painted by
    // hand.
    ShowDeck();
    CenterForm(*this);
}

int frmdeck::Deck() const {
    return m_decks->currentIndex();
}

void frmdeck::ShowDeck() {
    const PlayerRecord& player = m_game.Player();
    for (int s = 0; s < DeckEditing::kSuits; ++s)
        for (int r = 1; r <= DeckEditing::kRanks; ++r)
            m_grid->item(s + 1, r)->setBackground(DeckEditing::Removed(player, Deck(), s, r) ? kOut : kIn);
    ShowAdvantage();
}

void frmdeck::ShowAdvantage() {
    m_advantage->setText(QString::fromStdString(
        DeckEditing::FormatAdvantage(DeckEditing::DeckAdvantage(m_game.Player(), Deck()))));
}

void frmdeck::ClickCell(int row, int column) {
    if (row < 1 || row > DeckEditing::kSuits || column < 1 || column > DeckEditing::kRanks) return;
    // Toggle answers with the card's new state, so only this cell is repainted. A click on row 2,
    // column 1 is suit 1 and rank 1, the ace of clubs.
    const bool out = DeckEditing::Toggle(m_game.Player(), Deck(), row - 1, column);
    m_grid->item(row, column)->setBackground(out ? kOut : kIn);
    ShowAdvantage();
}

void frmdeck::Reset() {
    // Takes no deck number, so it is not tied to the tab on view. Repainting that tab is enough,
    // because the others are painted when switched to.
    DeckEditing::Reset(m_game.Player());
    ShowDeck();
}

void frmdeck::done(int result) {
    // Covers the Exit button and Escape alike. If the write fails, the message is shown and the
    // dialog closes all the same.
    const PlayerFileStatus saved = SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
    QDialog::done(result);
}

}  // namespace ovanta
