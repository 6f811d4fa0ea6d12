#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "support/SystemInput.h"
#include "table_input/TableDialogs.h"

namespace ovanta {
namespace {

using test::ExitDriver;
using test::Journey;
using test::TableFamily;

using KeyboardOptionsJourney = test::ProgramTest;

// The text of key box `entry` of the open Keyboard Options.
QString BoxText(int entry) {
    const QString name = QStringLiteral("Combo1(%1)").arg(entry);
    auto* box = qobject_cast<QComboBox*>(test::ModalControl(name.toLatin1().constData())());
    return box != nullptr ? box->currentText() : QString();
}

bool BoxFocused(const char* name) {
    auto* box = qobject_cast<QComboBox*>(test::ModalControl(name)());
    return box != nullptr && box->lineEdit()->hasFocus();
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
    keys.Await("Keyboard Options", test::Modal<frmKeys>())
        .Click("the Hit box", test::ModalControl("Combo1(1)"))
        .Until("the Hit box has the focus", [] { return BoxFocused("Combo1(1)"); })
        .Then("J typed after the H", [] { test::SystemInput::Tap('j'); })
        .Until("the key handled", [] { return true; })
        .Then("the Hit box read", [&hit] { hit = BoxText(1); })
        .Click("the Pass box", test::ModalControl("Combo1(16)"))
        .Until("the Pass box has the focus", [] { return BoxFocused("Combo1(16)"); })
        .Key("its N taken off", Qt::Key_Backspace)
        .Then("S typed", [] { test::SystemInput::Tap('S'); })
        .Key("on to the next box", Qt::Key_Tab)
        .Until("the key handled", [] { return true; })
        .Then("the Pass box read", [&pass] { pass = BoxText(16); })
        .Click("Exit", test::ModalControl("cmdcancel"));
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

}  // namespace
}  // namespace ovanta
