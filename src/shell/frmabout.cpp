/*
 * Builds a frameless box of fixed size that shows the program's title, version and icon. The
 * constructor places each label and the button by hand, turning design twips into pixels, and
 * fills two of the captions from the version it was given. Qt's parent links own the widgets, and
 * each show centres the box again.
 */
#include "shell/frmabout.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "shell/StyleForm.h"

namespace ovanta {

namespace {

constexpr int kTwipsPerPixel = 15;  // the box is laid out in design twips
const QString kProductTitle = QStringLiteral("Casino Ovanta Blackjack");

// Each value is divided on its own and loses its fraction: a height of 732 twips gives 48 pixels,
// not 48.8.
QRect TwipRect(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// The parent owns the label; the raised frame is a default that callers override through the
// returned pointer.
QLabel* Panel(QWidget* parent, const QString& name, const QRect& place, const QString& text) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// The program's icon: an ace of spades on a small card.
QPixmap ProgramIcon(const QSize& size) {
    QPixmap icon(size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel edges let the one-pixel outline fill whole pixels. For the 32 by 30 icon the
    // card is 25 wide and 29 high, the spade 20 pixels and the letter 7.
    const QRectF card(3.5, 0.5, size.width() - 7.0, size.height() - 1.0);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 3, 3);
    QFont font = painter.font();
    font.setPixelSize(size.height() * 2 / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(card, Qt::AlignCenter, QString(QChar(0x2660)));
    font.setPixelSize(size.height() / 4);
    painter.setFont(font);
    painter.drawText(card.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
    return icon;
}

}  // namespace

frmabout::Version frmabout::ProgramVersion() {
    return {OVANTA_VERSION_MAJOR, OVANTA_VERSION_MINOR, OVANTA_VERSION_PATCH};
}

frmabout::frmabout(QWidget* parent, Version version)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_version(version) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(kProductTitle);
    setFixedSize(7125 / kTwipsPerPixel, 2460 / kTwipsPerPixel);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPointSizeF(8.25);
    boxFont.setBold(true);
    setFont(boxFont);

    // Created first, so the later children of the box stack above it. What is placed inside it
    // subtracts its own left edge of 15 twips.
    auto* background = Panel(this, QStringLiteral("pnltour(0)"), TwipRect(15, 0, 7110, 2460), QString());
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwipRect(225, 105, 480, 450));
    picture->setPixmap(ProgramIcon(picture->size()));
    m_versionPanel = Panel(this, QStringLiteral("pnltour(1)"), TwipRect(156, 588, 6780, 732), VersionLine());
    QFont titleFont = boxFont;
    titleFont.setPointSizeF(11);
    m_versionPanel->setFont(titleFont);
    // The fixed line sits inside the lower half of this panel.
    m_versionPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_versionPanel->setContentsMargins(0, 2, 0, 0);
    // Made after the version panel, which it overlaps, so that it is drawn on top.
    Panel(this, QStringLiteral("Panel3D1"), TwipRect(216, 900, 6648, 360),
          QStringLiteral("A blackjack game, simulator and trainer for card counters"))
        ->setFrameShadow(QFrame::Sunken);
    Panel(background, QStringLiteral("SSPanel1"), TwipRect(315 - 15, 2025, 2325, 360),
          QStringLiteral("Made with C++ and Qt"))
        ->setFrameShape(QFrame::NoFrame);
    m_shufflePanel = Panel(this, QStringLiteral("Panel3D2"), TwipRect(525, 1725, 4395, 390), ShuffleLine());
    m_shufflePanel->setFrameShape(QFrame::NoFrame);
    m_exit = new QPushButton(QStringLiteral("E&xit"), background);
    m_exit->setObjectName(QStringLiteral("command1"));
    m_exit->setGeometry(TwipRect(5235 - 15, 1740, 1200, 390));
    // Enter presses the button, which matters in a box without a title bar to close it by.
    m_exit->setDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmabout::VersionLine() const {
    return QStringLiteral("%1 Version %2.%3.%4")
        .arg(kProductTitle)
        .arg(m_version.Major)
        .arg(m_version.Minor)
        .arg(m_version.Revision);
}

QString frmabout::ShuffleLine() const {
    // The leading 2 is fixed, so the major number has no effect: version 5.1.4 gives V2.1.4.
    return QStringLiteral("Includes OVShuffle V2.%1.%2").arg(m_version.Minor).arg(m_version.Revision);
}

void frmabout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterForm(*this);
}

}  // namespace ovanta
