/*
 * Lets the user edit the ten point values of the custom count, one grid column per card value. The
 * constructor fills the grid from the player record, a cell delegate checks what is typed, and
 * Exit reads the cells back into the same record, saves it and accepts. Escape and close requests
 * are swallowed, so the user leaves through Exit with the values stored.
 */
#include "shuffle/frmstcus.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shuffle/CheckedCellDelegate.h"
#include "shuffle/CutShoe.h"
#include "shuffle/ShuffleHost.h"

namespace ovanta {

namespace {
constexpr int kValueRow = 2;
constexpr int kColumnWidth = 40;
}  // namespace

frmstcus::frmstcus(ShuffleHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmstcus"));
    setWindowTitle(QStringLiteral("OVST Shuffle Tracker - Custom Count"));
    setModal(true);
    // No close button on the title bar: Exit stores the values.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_host.StyleForm(*this);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* text =
        new QLabel(QStringLiteral("You can enter a custom count below to be used only in creating the "
                                  "charts on the Cut Analysis screen."),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);

    G10 = new QTableWidget(3, 11, this);
    G10->setObjectName(QStringLiteral("G10"));
    G10->horizontalHeader()->hide();
    G10->verticalHeader()->hide();
    // Column 0 stays hidden so that a column number equals its card value: column 5 is the five,
    // and its points sit at index 4 of CustomCountValues.
    G10->setColumnHidden(0, true);
    G10->setSpan(0, 1, 1, 10);
    const PlayerRecord& p = m_host.Player();
    const auto fixed = [](const QString& s) {
        auto* item = new QTableWidgetItem(s);
        // Enabled alone leaves out the selectable and editable flags, so captions cannot be typed
        // over.
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        return item;
    };
    G10->setItem(0, 1, fixed(QStringLiteral("Card Point Values")));
    for (int i = 1; i <= 10; ++i) {
        G10->setColumnWidth(i, kColumnWidth);
        G10->setItem(1, i, fixed(i == 1 ? QStringLiteral("A") : QString::number(i)));
        auto* value = new QTableWidgetItem(
            QString::fromStdString(CustomValueText(p.CustomCountValues[static_cast<std::size_t>(i - 1)])));
        value->setTextAlignment(Qt::AlignCenter);
        G10->setItem(kValueRow, i, value);
    }
    // A view does not own its delegate. With G10 as parent it is deleted along with the grid, and
    // the callback's use of this ends with the dialog.
    G10->setItemDelegate(new CheckedCellDelegate(
        AcceptCustomCell, [this] { m_host.ShowMessage(QStringLiteral("Non-numeric character"), this); },
        G10));
    // Ten columns of 40 make 400 pixels plus the frame on both sides. The height counts the first
    // row three times, so the rows must stay equally high.
    G10->setFixedSize(10 * kColumnWidth + 2 * G10->frameWidth(),
                      G10->rowHeight(0) * 3 + 2 * G10->frameWidth());
    G10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    G10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(G10);

    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    connect(exit, &QPushButton::clicked, this, &frmstcus::Exit);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
}

void frmstcus::Exit() {
    PlayerRecord& p = m_host.Player();
    for (int i = 1; i <= 10; ++i) {
        const QTableWidgetItem* item = G10->item(kValueRow, i);
        // A missing item is read as empty text, so CustomCellValue settles that case too.
        const std::string text = item != nullptr ? item->text().toStdString() : std::string();
        const std::int16_t tenths = CustomCellValue(text);
        p.CustomCountValues[static_cast<std::size_t>(i - 1)] = tenths;
        if (QTableWidgetItem* shown = G10->item(kValueRow, i))
            shown->setText(QString::fromStdString(CustomValueText(tenths)));
    }
    // The record must hold all ten values before it is saved.
    m_host.SavePlayer(this);
    accept();
}

void frmstcus::closeEvent(QCloseEvent* event) {
    // Only Exit closes the window.
    event->ignore();
}

void frmstcus::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape and close without storing.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace ovanta
