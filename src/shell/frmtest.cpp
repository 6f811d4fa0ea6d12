#include "shell/frmtest.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "base/Rounding.h"
#include "platform/MessageBox.h"
#include "shell/CardPick.h"

namespace ovanta {
namespace {

// Design size 5460 x 1110 twips: 364 x 74 pixels.
constexpr int kWidth = 364;
constexpr int kHeight = 74;

// The suit symbol in the card codes' order: spade, club, heart, diamond.
QIcon SuitIcon(int suit) {
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(suit >= 2 ? QColor(200, 0, 0) : Qt::black);
    QPainterPath path;
    if (suit == 3) {
        path.moveTo(14, 2);
        path.lineTo(24, 14);
        path.lineTo(14, 26);
        path.lineTo(4, 14);
        path.closeSubpath();
    } else if (suit == 2) {
        path.moveTo(14, 25);
        path.cubicTo(2, 16, 2, 5, 8, 5);
        path.cubicTo(11, 5, 13, 7, 14, 10);
        path.cubicTo(15, 7, 17, 5, 20, 5);
        path.cubicTo(26, 5, 26, 16, 14, 25);
    } else if (suit == 1) {
        path.addEllipse(QPointF(14, 8), 5.5, 5.5);
        path.addEllipse(QPointF(8, 16), 5.5, 5.5);
        path.addEllipse(QPointF(20, 16), 5.5, 5.5);
        path.addRect(QRectF(12.5, 12, 3, 10));
        path.addRect(QRectF(9, 22, 10, 3));
    } else {
        path.moveTo(14, 3);
        path.cubicTo(26, 12, 26, 22, 19, 21);
        path.cubicTo(17, 21, 15.5, 19, 15, 18);
        path.lineTo(17, 25);
        path.lineTo(11, 25);
        path.lineTo(13, 18);
        path.cubicTo(12.5, 19, 11, 21, 9, 21);
        path.cubicTo(2, 22, 2, 12, 14, 3);
    }
    p.drawPath(path.simplified());
    p.end();
    return QIcon(pixmap);
}

int Scaled(int value, double scale) {
    return static_cast<int>(RoundHalfEven(value * scale));
}

}  // namespace

frmtest::frmtest(QWidget* parent, double screenScale)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Pick a Card"));
    m_left.fill(true);
    setFixedSize(Scaled(kWidth, screenScale), Scaled(kHeight, screenScale));
    for (int s = 0; s < 4; ++s) {
        QPushButton* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdsuit%1").arg(s));
        b->setCheckable(true);
        b->setIcon(SuitIcon(s));
        b->setIconSize(QSize(Scaled(22, screenScale), Scaled(22, screenScale)));
        b->setGeometry(Scaled(6 + s * 89, screenScale), Scaled(4, screenScale), Scaled(85, screenScale),
                       Scaled(32, screenScale));
        connect(b, &QPushButton::clicked, this, [this, s] { ChooseSuit(s); });
        m_cmdsuit[static_cast<std::size_t>(s)] = b;
    }
    static const char* ranks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int r = 0; r < 13; ++r) {
        QPushButton* b = new QPushButton(QString::fromLatin1(ranks[r]), this);
        b->setObjectName(QStringLiteral("cmdcardv%1").arg(r));
        b->setGeometry(Scaled(6 + r * 27, screenScale), Scaled(40, screenScale), Scaled(26, screenScale),
                       Scaled(28, screenScale));
        connect(b, &QPushButton::clicked, this, [this, r] { ChooseRank(r); });
        b->installEventFilter(this);
        m_cmdcardv[static_cast<std::size_t>(r)] = b;
    }
}

void frmtest::ChooseSuit(int suit) {
    for (int s = 0; s < 4; ++s)
        m_cmdsuit[static_cast<std::size_t>(s)]->setChecked(s == suit);
    m_suitOffset = suit * 13;
    EnableRanks();
}

void frmtest::EnableRanks() {
    for (int r = 0; r < 13; ++r)
        m_cmdcardv[static_cast<std::size_t>(r)]->setEnabled(
            m_left[static_cast<std::size_t>(PickedCardCode(m_suitOffset, r))]);
}

void frmtest::ChooseRank(int rank) {
    m_pickedCard = PickedCardCode(m_suitOffset, rank);
    // Hidden, not closed: the suit stays chosen for the next card.
    accept();
}

bool frmtest::eventFilter(QObject* watched, QEvent* event) {
    // A greyed rank takes its clicks and does nothing: without a word the person would take the
    // click for a pick and place every later card one place further along. Told at the release:
    // a tip shown at the press goes with the release.
    auto* rank = qobject_cast<QPushButton*>(watched);
    if (event->type() == QEvent::MouseButtonRelease && rank != nullptr && !rank->isEnabled()) {
        static const char* const suits[4] = {"spades", "clubs", "hearts", "diamonds"};
        QToolTip::showText(
            rank->mapToGlobal(static_cast<QMouseEvent*>(event)->position().toPoint()),
            QStringLiteral("No %1 of %2 is left in the shoe: pick another card.")
                .arg(rank->text(), QString::fromLatin1(suits[std::clamp(m_suitOffset / 13, 0, 3)])),
            rank);
    }
    return QDialog::eventFilter(watched, event);
}

int frmtest::PickCard(const PickableCards& left) {
    m_pickedCard = 0;
    m_left = left;
    EnableRanks();
    exec();
    if (parentWidget() != nullptr) MessageBox::GiveKeysBack(parentWidget()->window());
    return m_pickedCard;
}

}  // namespace ovanta
