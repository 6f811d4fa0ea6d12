#include <gtest/gtest.h>

#include <QMainWindow>

#include "shell/ToolBands.h"

namespace ovanta {

namespace {

// The menu band keeps to about the table's proportion at each table font (8, 10, 12 and 15 points
// at the four sizes) rather than taking the window's full table font.
TEST(ToolBands, MenuBarFontFollowsTheTableFontInProportion) {
    QMainWindow window;
    QFont large = window.font();
    large.setPointSize(15);
    window.setFont(large);
    ToolBands tools(window);
    const struct { int TableFont, MenuFont; } cases[] = {{8, 8}, {10, 8}, {12, 9}, {15, 11}, {19, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TableFont);
        ControlLayout layout;
        layout.TableFont = static_cast<std::int16_t>(c.TableFont);
        tools.Apply(layout, false);
        EXPECT_EQ(ToolBands::MenuPointSize(c.TableFont), c.MenuFont);
        EXPECT_EQ(tools.PopInBand()->font().pointSize(), c.MenuFont);
        EXPECT_EQ(tools.MenuPopup()->font().pointSize(), c.MenuFont);
        EXPECT_EQ(tools.ControlsBar()->font().pointSize(), 8);
    }
}

}  // namespace

}  // namespace ovanta
