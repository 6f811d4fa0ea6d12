/*
 * Runs the composed program through a new user's setup twice, without and with the key press, and
 * compares the strategy table's flag with what was pressed.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "ProgramRun.h"
#include "base/ImmediateWaits.h"
#include "strategies/StrategyTableRequest.h"
#include "strategies/StrategyTools.h"

namespace ovanta {
namespace {

// Ctrl+T in User Setup reaches the strategy trees as Ctrl+T at the table does; without it they
// show names only.
TEST(FileNamesKeyTest, CtrlTInUserSetupShowsTheStrategyFileNames) {
    // The pass without the key shows that the flag is not simply on from the start.
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        // Made anew in each pass, so the user set up in the first cannot carry over into the
        // second.
        testing::TempFolder folder;
        DataFolder data;
        ASSERT_TRUE(data.Open(folder / "data", ProgramFolder::StarterData(ProgramFolder::Locate())));
        std::filesystem::create_directories(folder / "lock");
        test::WholeProgram run(folder / "data", folder / "lock", {}, std::make_unique<ImmediateWaits>());
        const bool started = run.Start([pressed](frmwho& who) {
                                    // Sent before the walk, while the form is still at its start.
                                    if (pressed) QTest::keyClick(&who, Qt::Key_T, Qt::ControlModifier);
                                    test::WalkNewUser(who, QStringLiteral("Key Test"));
                                })
                                 .Continue;
        // A failed start ends the whole test here, before the state is read.
        ASSERT_TRUE(started);
        const StrategyTableState& strategies = run.program.StrategyTable();
        EXPECT_EQ(strategies.ShowFileNames, pressed);
    }
}

}  // namespace
}  // namespace ovanta
