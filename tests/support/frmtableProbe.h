#pragma once

#include "shell/PeekPanels.h"
#include "shell/TableControls.h"
#include "shell/frmtable.h"

namespace ovanta {

// The table window's widgets and timers for checks; the program reaches them only through the
// window's methods and its TableView.
struct frmtableProbe {
    static TableControls& Controls(const frmtable& t) { return *t.m_controls; }
    static PeekPanels& Peeks(const frmtable& t) { return *t.m_peeks; }
    // The data a panel shown now would be filled with.
    static const PeekPanelData* FreshPeekData(frmtable& t) { return t.FreshPeekData(); }
    static QTimer& Timer1(frmtable& t) { return t.m_timer1; }
    static QTimer& Timer2(frmtable& t) { return t.m_timer2; }
    static QTimer& Timer3(frmtable& t) { return t.m_timer3; }
};

}  // namespace ovanta
