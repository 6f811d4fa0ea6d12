#include <gtest/gtest.h>

#include <QTest>

#include "shell/frmtable.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

TEST(frmtable, ShowsWithTheProgramsTitleAtTheDesignSize) {
    frmtable table;
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    EXPECT_EQ(table.windowTitle(), "Casino Ovanta");
    EXPECT_EQ(table.objectName(), "frmtable");
    EXPECT_EQ(table.size(), QSize(640, 480));
    test::SaveScreenshot(table, "frmtable");
}

}  // namespace
}  // namespace ovanta
