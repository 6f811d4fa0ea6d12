#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ProgramRun.h"
#include "drills/frmdrills.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"

namespace ovanta::test {

// The program as main() composes it, with waits that end at once.
struct DrillsRun : ComposedRun {
    DrillsRun(const std::filesystem::path& data, const std::filesystem::path& lock,
              const WholeProgram::Choose& choose = {})
        : ComposedRun(
              data, lock, [](frmwho& who) { WalkNewUser(who, QStringLiteral("Drill Walker")); }, choose) {}
};

// The table's drills tool; `shown` gets the drills screen once it is up, and the screen then
// closes back to the table.
inline void DrillsFromTheTable(ComposedRun& run, const std::function<void(frmdrills&)>& shown) {
    QTimer::singleShot(0, [&] {
        frmdrills* screen = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
            return screen != nullptr;
        }));
        shown(*screen);
        screen->Exit->click();
    });
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("drills"));
}

}  // namespace ovanta::test
