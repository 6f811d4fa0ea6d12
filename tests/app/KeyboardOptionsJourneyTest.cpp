#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "drills/frmGenOpt.h"
#include "drills/frmdrills.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Journey;
using test::TableFamily;

using KeyboardOptionsJourney = test::ProgramTest;

// The text of the key box `name` of the open dialog.
QString BoxText(const char* name) {
    auto* box = qobject_cast<QComboBox*>(test::ModalControl(name)());
    return box != nullptr ? box->currentText() : QString();
}

bool BoxFocused(const char* name) {
    auto* box = qobject_cast<QComboBox*>(test::ModalControl(name)());
    return box != nullptr && box->lineEdit()->hasFocus();
}

// A person at two key boxes of the open dialog: `extra` typed after the key the first box shows;
// in the second box its key taken off, `key` typed in its place, and on to the next box. What each
// box shows then goes to `first` and `second`.
void TypeInTwoBoxes(ExitDriver& d, const char* firstBox, char extra, QString& first, const char* secondBox,
                    char key, QString& second) {
    d.Click("the first box", test::ModalControl(firstBox))
        .Until("the first box has the focus", [firstBox] { return BoxFocused(firstBox); })
        .Then("a second key typed after its key", [extra] { test::SystemInput::Tap(extra); })
        .Until("the key handled", [] { return true; })
        .Then("the first box read", [&first, firstBox] { first = BoxText(firstBox); })
        .Click("the second box", test::ModalControl(secondBox))
        .Until("the second box has the focus", [secondBox] { return BoxFocused(secondBox); })
        .Key("its key taken off", Qt::Key_Backspace)
        .Then("a key typed", [key] { test::SystemInput::Tap(key); })
        .Key("on to the next box", Qt::Key_Tab)
        .Until("the key handled", [] { return true; })
        .Then("the second box read", [&second, secondBox] { second = BoxText(secondBox); });
}

// Keyboard Options from the table's menu: a person clicks into the Hit box, which shows H, and types
// J after it. The box takes one key, so it still shows H, and H is the key kept; no "HJ" is cut to H
// unseen when the window closes. In the Pass box the person takes the N off and types S: the box
// keeps the S typed, not the "Space" it begins.
TEST_F(KeyboardOptionsJourney, AKeyBoxTakesOneKeyAsTyped) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_EQ(j.Player().KeyMap.At(1), 'H');
    ASSERT_EQ(j.Player().KeyMap.At(16), 'N');

    QString hit;
    QString pass;
    ExitDriver keys;
    keys.Await("Keyboard Options", test::Modal<frmKeys>());
    TypeInTwoBoxes(keys, "Combo1(1)", 'j', hit, "Combo1(16)", 'S', pass);
    keys.Click("Exit", test::ModalControl("cmdcancel"));
    keys.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("Options"), QStringLiteral("Keyboard")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return keys.Done() || !keys.Fault().empty(); }, 60000, "Keyboard Options"));
    ASSERT_EQ(keys.Fault(), "");
    EXPECT_EQ(hit, QStringLiteral("H")) << "the box took a second key";
    EXPECT_EQ(j.Player().KeyMap.At(1), 'H');
    EXPECT_EQ(pass, QStringLiteral("S"));
    EXPECT_EQ(j.Player().KeyMap.At(16), 'S');
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

// The drills screen from the table's menu, then General Options: the Flash Card key boxes follow
// the same rule as the table's. J typed after the H of Hit is refused, so H is kept as seen; the
// S of Stand taken off and s typed stays the s typed (the drills take either case), not "Space".
TEST_F(KeyboardOptionsJourney, TheDrillsKeyBoxesTakeOneKeyAsTyped) {
    Journey j(m_data, m_lock, TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet()) << j.State();
    ASSERT_EQ(j.Player().DrillKeys.At(0), 'H');
    ASSERT_EQ(j.Player().DrillKeys.At(1), 'S');

    QString hit;
    QString stand;
    ExitDriver keys;
    keys.Await("the drills screen", test::Modal<frmdrills>())
        .Click("General Options", test::ModalControl("cmdOpt"))
        .Await("General Options", test::Modal<frmGenOpt>());
    TypeInTwoBoxes(keys, "Combo1_0", 'j', hit, "Combo1_1", 's', stand);
    keys.Click("Exit", test::ModalControl("cmdcancel"))
        .Await("the drills screen back", test::Modal<frmdrills>())
        .Click("Exit back to Game", test::ModalControl("cmdExit"));
    keys.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("Tools"), QStringLiteral("OVDrills")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return keys.Done() || !keys.Fault().empty(); }, 60000, "General Options"));
    ASSERT_EQ(keys.Fault(), "");
    EXPECT_EQ(hit, QStringLiteral("H")) << "the box took a second key";
    EXPECT_EQ(j.Player().DrillKeys.At(0), 'H');
    EXPECT_EQ(stand, QStringLiteral("s"));
    EXPECT_EQ(j.Player().DrillKeys.At(1), 's');
    ASSERT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
