#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "Journey.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"

namespace ovanta {
namespace {

class BetWindowRun : public test::ProgramTest {};

QAction* MenuTool(test::Journey& j) {
    return j.Window().Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Menu"));
}

// "Player must bet" refuses a deal without the user's bet before any card is dealt: the menus stay
// open for the user meanwhile. They rest while a dealt round is played and come back at its end.
TEST_F(BetWindowRun, MenuStaysOpenWhenTheUserMustBet) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::DealerDoesntWaitForBet, false);
        SetOption(p, Opt::PlayerMustBet, true);
    }));
    ASSERT_TRUE(j.UntilBet());
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::Key));
    const auto* box = qobject_cast<const QLabel*>(j.Window().StatusBox());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(
        j.Until([box] { return box->isVisible() && box->text() == QStringLiteral(" Player must bet "); },
                10000, "\" Player must bet \""));
    ASSERT_TRUE(j.UntilBet());
    EXPECT_TRUE(MenuTool(j)->isEnabled());
    EXPECT_EQ(MenuTool(j)->text(), QStringLiteral("&Menu"));

    ASSERT_TRUE(j.BetByMouse());
    // Sixteen against a seven: the round waits for the user's decision.
    ASSERT_TRUE(j.StackDeal({10, 6}, 7, 10));
    ASSERT_TRUE(j.Do(test::TableAction::Deal, test::InputWay::Key));
    ASSERT_TRUE(j.UntilDecision()) << j.State();
    EXPECT_FALSE(MenuTool(j)->isEnabled());
    ASSERT_TRUE(j.Do(test::TableAction::Stand, test::InputWay::Key));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_TRUE(MenuTool(j)->isEnabled());
    EXPECT_EQ(MenuTool(j)->text(), QStringLiteral("&Menu"));
}

}  // namespace
}  // namespace ovanta
