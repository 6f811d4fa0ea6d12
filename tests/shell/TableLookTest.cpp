/*
 * Checks the peek panel's slide and the look of the table window without real waiting or clicks.
 * The slide tests set a hook that runs during a wait, which lets them watch the panel or delete it
 * in mid-slide. The TableLook tests start from a frmtable with a layout already applied, change it
 * through its TableView, and read the result back from the buttons, tools and status box.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "base/ImmediateWaits.h"
#include "layout/LayoutTestSupport.h"
#include "round/TableView.h"
#include "shell/PeekSlide.h"
#include "shell/TableControls.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

TableLayout Build(const LayoutInputs& in) {
    return BuildFresh(in, frmtable::TableDesign());
}

TEST(PeekSlide, ThePanelRisesInTwelveStepsAndEndsInTheBottomRightCorner) {
    QWidget window;
    window.resize(800, 600);
    QFrame panel(&window);
    panel.resize(200, 130);
    ImmediateWaits waits;
    std::vector<int> tops;
    waits.SetDuringWait([&](const ImmediateWaits::Call&) { tops.push_back(panel.y()); });
    SlidePeekPanel(panel, waits);
    ASSERT_EQ(waits.Calls().size(), 12u);
    EXPECT_DOUBLE_EQ(waits.Calls().front().Seconds, 0.01);
    ASSERT_EQ(tops.size(), 12u);
    EXPECT_EQ(tops.front(), 590);  // one thirteenth of 130 shows
    // A step is 130 / 13 = 10 pixels in a window 600 high, so the waits see tops of 590, 580 and
    // so on down to 480. The move to 470 follows the twelfth wait.
    EXPECT_EQ(tops.back(), 480);
    EXPECT_TRUE(std::is_sorted(tops.rbegin(), tops.rend()));
    EXPECT_EQ(panel.geometry(), QRect(600, 470, 200, 130));
    // isVisible would stay false here, because the parent window is not shown.
    EXPECT_FALSE(panel.isHidden());
}

TEST(PeekSlide, APanelClosedDuringTheSlideEndsIt) {
    QWidget window;
    window.resize(800, 600);
    auto* panel = new QFrame(&window);
    panel->resize(200, 130);
    ImmediateWaits waits;
    // The panel is gone after the first wait, and the slide has to notice that before it touches
    // the panel again. A single recorded wait shows that it stopped.
    waits.SetDuringWait([&](const ImmediateWaits::Call&) { delete panel; });
    SlidePeekPanel(*panel, waits);
    EXPECT_EQ(waits.Calls().size(), 1u);
}

class TableLook : public ::testing::Test {
  protected:
    TableLook() {
        const LayoutInputs in = MakeInputs(0, 1);
        table.ApplyLayout(Build(in), in);
    }
    QAction* Tool(const char* name) {
        return table.Tools().Tool(QStringLiteral("Controls"), QString::fromLatin1(name));
    }
    frmtable table;
};

TEST_F(TableLook, ActionButtonsSwitchTheirToolAndItsCaption) {
    TableView& view = table.View();
    QPushButton& hit = *frmtableProbe::Controls(table).cmdhit;
    view.SetActionButton(ActionButton::Hit, true);
    EXPECT_TRUE(hit.isEnabled());
    EXPECT_TRUE(Tool("cmdhit")->isEnabled());
    EXPECT_EQ(Tool("cmdhit")->text(), QStringLiteral("&Hit"));
    view.SetActionButton(ActionButton::Split, true);
    EXPECT_EQ(Tool("cmdsplit")->text(), QStringLiteral("S&plit"));
    view.SetActionButton(ActionButton::Hit, false);
    EXPECT_FALSE(hit.isEnabled());
    EXPECT_FALSE(Tool("cmdhit")->isEnabled());
    // The tool of a switched-off action stays in the band with a single space as its caption.
    EXPECT_EQ(Tool("cmdhit")->text(), QStringLiteral(" "));
}

TEST_F(TableLook, TheInsureToolFollowsTheDecisionWindow) {
    table.View().SetInsureTool(true);
    EXPECT_TRUE(Tool("cmdinsure")->isEnabled());
    EXPECT_EQ(Tool("cmdinsure")->text(), QStringLiteral("&Insure"));
    table.View().SetInsureTool(false);
    EXPECT_FALSE(Tool("cmdinsure")->isEnabled());
    EXPECT_EQ(Tool("cmdinsure")->text(), QStringLiteral(" "));
}

TEST_F(TableLook, TheStatusBoxIsCentredOrBesideASideDealer) {
    // The box can report itself visible only when the windows around it are shown too.
    table.show();
    QLabel& box = *frmtableProbe::Controls(table).statbox;
    table.View().ShowStatus(" Insurance? ", 0xFFFFFF);
    ASSERT_TRUE(box.isVisible());
    const int width = table.frmtableX().width();
    EXPECT_LE(std::abs(box.x() + box.width() / 2 - width / 2), 1);
    const int shownWidth = box.width();
    table.View().ShowStatus(" Place your bets, please ", 0xFFFFFF);
    EXPECT_GT(box.width(), shownWidth);  // sized to its text
    table.View().ShowStatus("", 0xFFFFFF);
    EXPECT_FALSE(box.isVisible());

    const LayoutInputs left = MakeInputs(1, 1);
    const TableLayout layout = Build(left);
    table.ApplyLayout(layout, left);
    table.View().ShowStatus(" Insurance? ", 0xFFFFFF);
    // With the dealer at the side, the centre of the box moves left of the middle by
    // LayoutScale(55). The width is still the one measured under the first layout.
    EXPECT_LE(std::abs(box.x() + box.width() / 2 - (width / 2 - layout.LayoutScale(55))), 1.5);
}

}  // namespace
}  // namespace ovanta
