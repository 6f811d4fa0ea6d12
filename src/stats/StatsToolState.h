#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace ovanta {

class frmstats;

// What the table's log tools share for the run: the statistics window the table opened, whether the log
// awaits compaction (set by every deletion, kept until the program ends), and the table's start of a new
// session after logs were deleted.
struct StatsToolState {
    QPointer<frmstats> Window;
    bool CompactPending = false;
    std::function<void()> NewLog2;
    // The helper's introduction of a window's screen; empty: none.
    std::function<void(QWidget* window, int screen)> Introduce;

    // Closes the statistics window the table opened; its read stops with it.
    void CloseWindow();
};

}  // namespace ovanta
