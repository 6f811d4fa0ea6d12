/*
 * Starts the table with hand logging off, picks a History entry by mouse, then checks the message
 * box recorded and that play goes on.
 */
#include <gtest/gtest.h>

#include "Journey.h"
#include "MenuPath.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "platform/MessageBox.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"

namespace ovanta {
namespace {

class LoggingOff : public test::ProgramTest {};

// With "Log all hands" off, History's Statistics Tables refuses in the "Disabled" error box and the
// table deals on.
TEST_F(LoggingOff, StatisticsTablesRefuseInTheDisabledBox) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::LogAllHands, false); }));
    ASSERT_TRUE(j.UntilBet());
    const MessageBox& boxes = j.Run().services.Messages;
    // Boxes from the start-up may already be in the list, so only growth past this count marks the
    // refusal.
    const std::size_t before = boxes.ShownBoxes().size();
    // This only starts a timer that clicks once the menu is visible, so it comes before the click
    // on the bar.
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("History"), QStringLiteral("Statistics Tables")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return boxes.ShownBoxes().size() > before; }, 20000, "the refusal"));
    // The wait asserted above means the list has at least one box for back().
    const MessageBox::Shown& shown = boxes.ShownBoxes().back();
    EXPECT_EQ(shown.title.toStdString(), "Disabled");
    EXPECT_EQ(shown.text.toStdString(), "Logging is disabled.");
    EXPECT_EQ(shown.icon, MessageBox::Icon::Critical);
    EXPECT_FALSE(j.Window().StepTimer().isActive());
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
