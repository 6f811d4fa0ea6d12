/*
 * Feeds pointer heights from the table picture and the deal control into one rule,
 * MoveOverDealControl, and shows or hides the menu band only when that rule asks for a change.
 */
#include "table_input/MenuBandHover.h"

#include <QEvent>
#include <QMouseEvent>
#include <cmath>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "table_input/DealControl.h"

namespace ovanta {

MenuBandHover::MenuBandHover(const Game& game, frmtable& table)
    : QObject(&table), m_game(game), m_table(table) {
    if (QWidget* deal = table.DealControl()) {
        // Without tracking, Qt reports moves only while a button is held.
        deal->setMouseTracking(true);
        deal->installEventFilter(this);
    }
}

void MenuBandHover::TableMoved(double y) {
    Move(y, false);
}

bool MenuBandHover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == m_table.DealControl())
        Move(static_cast<QMouseEvent*>(event)->position().y(), GetOption(m_game.Player(), Opt::UltraReal));
    // The move is only observed; the deal control still receives it.
    return QObject::eventFilter(watched, event);
}

void MenuBandHover::Move(double y, bool ultraReal) {
    ToolBands& tools = m_table.Tools();
    // Floor keeps a position just above the top edge negative: -0.5 gives row -1, where a plain
    // cast would give 0.
    const int row = static_cast<int>(std::floor(y));
    const MenuBandMove move =
        MoveOverDealControl(row, ultraReal, m_game.Table.HandInProgress, tools.MenuBandShown());
    if (move.ShowBand || move.HideBand) tools.ShowMenuBand(move.Shown);
}

}  // namespace ovanta
