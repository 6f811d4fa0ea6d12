/*
 * Builds a group box with a check box and a four-row grid, and moves their contents to and from a
 * player record. Load fills the value column and sets the box; edits then stay in the widgets
 * until Store reads them back. The box also shows or hides the grid, and hiding leaves the typed
 * values in place.
 */
#include "shuffle/PlayZoneFrame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shuffle/CheckedCellDelegate.h"
#include "shuffle/CutShoe.h"

namespace ovanta {

namespace {
// Label r stands beside element r of PlayZoneValues, so this order has to match the order of the
// values.
constexpr const char* kRowLabels[] = {"Start Card", "End Card", "IRC", "TC Numerator"};
constexpr int kGridWidth = 160;
}  // namespace

PlayZoneFrame::PlayZoneFrame(std::function<void()> refused, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("SSPanel1(2)"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Play Zone Count"), this);
    title->setObjectName(QStringLiteral("SSPanel2"));
    left->addWidget(title);
    optPZ = new QCheckBox(QStringLiteral("On"), this);
    optPZ->setObjectName(QStringLiteral("optPZ"));
    left->addWidget(optPZ);
    auto* set = new QPushButton(QStringLiteral("&Set"), this);  // kept hidden, as ever
    set->setObjectName(QStringLiteral("cmdClear(1)"));
    set->hide();
    left->addStretch();
    layout->addLayout(left);

    GPZ = new QTableWidget(4, 2, this);
    GPZ->setObjectName(QStringLiteral("GPZ"));
    GPZ->horizontalHeader()->hide();
    GPZ->verticalHeader()->hide();
    GPZ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GPZ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 4; ++r) {
        auto* label = new QTableWidgetItem(QString::fromLatin1(kRowLabels[r]));
        label->setFlags(Qt::ItemIsEnabled);
        GPZ->setItem(r, 0, label);
        GPZ->setRowHeight(r, 18);
    }
    // Column 0 takes seven tenths of the grid.
    GPZ->setColumnWidth(0, kGridWidth * 7 / 10);
    // Takes what column 0 leaves, so the integer division loses no width: 160 * 7 / 10 is 112 and
    // this column gets 48.
    GPZ->setColumnWidth(1, kGridWidth - kGridWidth * 7 / 10);
    GPZ->setFixedSize(kGridWidth + 2 * GPZ->frameWidth(), 4 * 18 + 2 * GPZ->frameWidth());
    // setItemDelegate takes no ownership; the delegate is deleted with the grid because the grid
    // is its parent.
    GPZ->setItemDelegate(new CheckedCellDelegate(AcceptZoneCell, std::move(refused), GPZ));
    layout->addWidget(GPZ);
    connect(optPZ, &QCheckBox::toggled, GPZ, &QWidget::setVisible);
}

void PlayZoneFrame::Load(const PlayerRecord& player) {
    const PlayZoneValues values = PlayZoneFrom(player);
    for (int r = 0; r < 4; ++r) {
        auto* item = new QTableWidgetItem(QString::number(values[static_cast<std::size_t>(r)]));
        item->setTextAlignment(Qt::AlignCenter);
        GPZ->setItem(r, 1, item);
    }
    optPZ->setChecked(PlayZoneIsOn(player));
    // toggled fires only on a change. A new box is already unchecked, so without this line the
    // grid would stay visible for a player whose count is off.
    GPZ->setVisible(optPZ->isChecked());
}

void PlayZoneFrame::Store(PlayerRecord& player) const {
    PlayZoneValues values{};
    for (int r = 0; r < 4; ++r) {
        const QTableWidgetItem* item = GPZ->item(r, 1);
        // The item is null for a row that Load has not filled; such a row counts as 0.
        values[static_cast<std::size_t>(r)] = item != nullptr ? ZoneCellValue(item->text().toStdString()) : 0;
    }
    StorePlayZone(player, values, optPZ->isChecked());
}

}  // namespace ovanta
