/*
 * Shows the tournament seats' names beside their chips drawn as stacks. The constructor makes the
 * labels and the button at design size; Fill rescales them, then borrows the chip table, aims it
 * at this dialog's own image while DrawBankroll runs seat by seat, and hands it back before
 * showing the image. The picture is a snapshot, so changed standings need another Fill.
 */
#include "table_input/frmchips.h"

#include <QLabel>
#include <QPushButton>

#include "base/Rounding.h"
#include "graphics/ChipDrawing.h"

namespace ovanta {

// The customised hints ask for a title bar without a close button.
frmchips::frmchips(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmchips"));
    setWindowTitle(QStringLiteral("Show Bankrolls"));
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(green);
    // Design 4170 x 5295 twips at 15 per pixel; the standings size it to what they draw.
    resize(278, 353);
    // Tops in twips, divided by 15 below: 576 becomes pixel 38. Fill moves the panels again.
    constexpr std::array<int, 6> kTops = {576, 768, 984, 1260, 1560, 1884};
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("pnlplayer%1").arg(i));
        panel->setAlignment(Qt::AlignCenter);
        panel->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; }"));
        panel->setGeometry(4, kTops[i] / 15, 74, 30);
        m_players[i] = panel;
    }
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picchips"));
    m_picture->setGeometry(82, 8, 191, 310);
    m_table = new QPushButton(QStringLiteral("&Show Table"), this);
    m_table->setObjectName(QStringLiteral("cmdTable"));
    m_table->setGeometry(56, 315, 166, 26);
    // accept() sets the dialog's result to Accepted, which hide() alone does not do.
    connect(m_table, &QPushButton::clicked, this, [this] {
        hide();
        if (isModal()) accept();
    });
}

void frmchips::Fill(const std::array<SeatStanding, 6>& seats, ChipTable& chips, TableSurfaces& surfaces,
                    double screenScale) {
    const int chipW = chips.ChipSize.Width;
    const int chipH = chips.ChipSize.Height;
    const int panelW = RoundToInt(100 * screenScale);
    const int panelH = RoundToInt(38 * screenScale);
    resize(RoundToInt(376 * screenScale), RoundToInt(450 * screenScale));
    // Seven columns of one chip plus a 3 pixel gap make the width. The lowest row starts at 11.4
    // chip heights, so 13 leave room below it.
    m_chips = QImage(7 * chipW + 21, 13 * chipH, QImage::Format_RGB32);
    m_chips.fill(QColor(0, 128, 0));

    const auto rack = chips.BankPos;
    const auto shown = chips.BankChipsShown;
    QImage* target = chips.picchips;
    const bool onWindow = chips.ChipsOnBankWindow;
    // DrawBankroll works through these shared fields, so they must be restored below; otherwise
    // the table's chips would keep pointing at this dialog's image.
    chips.picchips = &m_chips;
    chips.ChipsOnBankWindow = true;
    for (int seat = 1; seat <= 6; ++seat) {
        QLabel* panel = m_players[static_cast<std::size_t>(seat - 1)];
        panel->setGeometry(5, 2 * chipH * seat, panelW, panelH);
        panel->clear();
        const SeatStanding& standing = seats[static_cast<std::size_t>(seat - 1)];
        // The panel is already cleared, so a seat that has run out of chips loses its old name
        // too.
        if (standing.Chips <= 0) continue;
        panel->setText(standing.Name);
        // Drops the counts left by the seat before, which belong to another row.
        chips.BankChipsShown.fill(-1);
        // Rows lie two chip heights apart, starting 0.6 of a chip height above the name panel:
        // with chips 20 high, seat 1 draws at 28 and its panel's top is 40.
        const int y = RoundToInt(2.0 * chipH * (seat - 0.3));
        for (int k = 0; k < 7; ++k)
            chips.BankPos[static_cast<std::size_t>(k)] = {k * (chipW + 3), y};
        DrawBankroll(surfaces, chips, Money::FromWhole(standing.Chips), Money(), -1, 3);
    }
    chips.BankPos = rack;
    chips.BankChipsShown = shown;
    chips.BankChipsShown.fill(-1);  // the table's rack is drawn afresh
    chips.picchips = target;
    chips.ChipsOnBankWindow = onWindow;
    m_picture->setGeometry(panelW + 10, chipH, m_chips.width(), m_chips.height());
    m_picture->setPixmap(QPixmap::fromImage(m_chips));
    m_table->setGeometry((width() - panelW) / 2, height() - panelH - 5, panelW, panelH);
}

}  // namespace ovanta
