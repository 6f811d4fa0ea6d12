#pragma once

#include <QString>
#include <chrono>

#include "base/Clock.h"
#include "shell/Startup.h"

namespace ovanta {

class frmtable;

// A diagnostic run for scripts: with OVANTA_STARTUP_PROBE naming a folder, the program answers
// User Setup by itself (Play for the listed player, or a new player "Probe" walked through the
// set-up pages), saves user-setup.png and table.png there, prints how long each stage of the start
// took and quits once the table is ready. Without the variable it does nothing. Create it first
// thing in main, so that its clock starts with the process.
class StartupProbe {
  public:
    StartupProbe();

    bool Active() const { return !m_folder.isEmpty(); }
    StartupHooks Hooks(frmtable& table);

  private:
    double Elapsed() const;
    void Drive(frmwho& who);

    QString m_folder;
    Clock::SteadyPoint m_begin;
    double m_setupShownAt = 0;
    double m_setupClosedAt = 0;
};

}  // namespace ovanta
