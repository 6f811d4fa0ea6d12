#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <string>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "settings/frmenvopt.h"
#include "settings/frmlocate.h"
#include "shell/ToolBands.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;
using test::ExitDriver;

frmenvopt* Settings() {
    return qobject_cast<frmenvopt*>(QApplication::activeModalWidget());
}

// The part of the tab bar not under its scroll arrows.
QRect OpenBar(QTabBar& tabs) {
    QRect open = tabs.rect();
    for (QToolButton* arrow : tabs.findChildren<QToolButton*>())
        if (arrow->isVisible()) open.setRight(std::min(open.right(), arrow->geometry().left() - 1));
    return open;
}

// A person's click on folder tab `folder` of the Settings dialog; on a screen too narrow for every
// tab the bar's arrows bring it into view first.
void ClickFolder(int folder) {
    QTabBar* tabs = Settings()->Folders()->tabBar();
    for (int click = 0; click < 20 && !OpenBar(*tabs).contains(tabs->tabRect(folder)); ++click) {
        const Qt::ArrowType way =
            tabs->tabRect(folder).left() < OpenBar(*tabs).left() ? Qt::LeftArrow : Qt::RightArrow;
        QToolButton* arrow = nullptr;
        for (QToolButton* button : tabs->findChildren<QToolButton*>())
            if (button->isVisible() && button->arrowType() == way) arrow = button;
        if (arrow == nullptr || !arrow->isEnabled()) break;
        Input::Click(*arrow, arrow->rect().center());
        QApplication::processEvents();
    }
    Input::Click(*tabs, tabs->tabRect(folder).center());
}

// A person's click on a box of the folder shown, scrolled into view first.
void ClickBox(QAbstractButton* box) {
    auto* scroller = qobject_cast<QScrollArea*>(Settings()->Folders()->currentWidget());
    if (scroller) scroller->ensureWidgetVisible(box);
    Input::Click(*box, QPoint(8, box->height() / 2));
}

QScrollArea* Folder(int folder) {
    return Settings()->findChild<QScrollArea*>(QStringLiteral("folderScroll(%1)").arg(folder));
}

std::string Text(const char* box) {
    return Settings()->findChild<QLineEdit*>(QString::fromLatin1(box))->text().toStdString();
}

class SettingsRun : public test::ProgramTest {};

// Settings from the table's menu: its tournament money reads as money, "Two Players First Round"
// and "Two Players Advance" exclude each other both ways, a dialog reopened at a short folder still
// shows Basic Rules whole, and the Option Locator lists each option once and has its help.
TEST_F(SettingsRun, ShowsItsFoldersAndLocatorWhole) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        p.TournamentSettings.MaxBet = 5000;
        p.TournamentSettings.BuyIn = 1500;
        p.TwoPlayersAdvance = -1;
    }));
    ASSERT_TRUE(j.UntilBet());
    const auto open = [&j](ExitDriver& d) {
        d.Start();
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Options"), QStringLiteral("Settings")});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 60000, "the steps"));
        EXPECT_EQ(d.Fault(), "");
    };

    std::map<std::string, std::string> money;
    bool advanceAfterFirstRound = true;
    ExitDriver first;
    first.Await("Settings", test::Modal<frmenvopt>())
        .Then("read the tournament money",
              [&] {
                  for (const char* box : {"optlimits(11)", "pnlbuyin"})
                      money[box] = Text(box);
                  ClickFolder(8);
              })
        .Until("the Tournament folder", [] { return Settings()->Folders()->currentIndex() == 8; })
        .Then("tick Two Players First Round", [] { ClickBox(Settings()->OptionBox(144)); })
        .Until("ticked", [] { return Settings()->OptionBox(144)->isChecked(); })
        .Then("look at Two Players Advance",
              [&] {
                  advanceAfterFirstRound =
                      Settings()->findChild<QCheckBox*>(QStringLiteral("opttwoadvance"))->isChecked();
                  ClickFolder(3);
              })
        .Until("a short folder", [] { return Settings()->Folders()->currentIndex() == 3; })
        .Click("OK", [] { return Settings()->findChild<QWidget*>(QStringLiteral("cmdOptOK")); });
    open(first);
    EXPECT_EQ(money["optlimits(11)"], "5,000");
    EXPECT_EQ(money["pnlbuyin"], "1,500");
    EXPECT_FALSE(advanceAfterFirstRound);

    int basicRulesScroll = -1;
    std::map<std::string, int> listed;
    bool help = false;
    ExitDriver second;
    second.Await("Settings again", test::Modal<frmenvopt>())
        .Then("Basic Rules", [] { ClickFolder(0); })
        .Until("Basic Rules shown", [] { return Folder(0)->isVisible(); })
        .Then("look", [&] { basicRulesScroll = Folder(0)->verticalScrollBar()->maximum(); })
        .Click("Locator", [] { return Settings()->findChild<QWidget*>(QStringLiteral("Command2")); })
        .Await("the Option Locator", test::Modal<frmlocate>())
        .Then("read the list",
              [&] {
                  auto* locate = qobject_cast<frmlocate*>(QApplication::activeModalWidget());
                  for (int i = 0; i < locate->List()->count(); ++i)
                      ++listed[locate->List()->item(i)->text().toStdString()];
                  help = locate->findChild<QWidget*>(QStringLiteral("cmdhelp")) != nullptr &&
                         locate->findChild<QWidget*>(QStringLiteral("cmdhelp"))->isEnabled();
              })
        .Click("Exit", [] { return QApplication::activeModalWidget()->findChild<QWidget*>("command1"); })
        .Await("Settings after the locator", test::Modal<frmenvopt>())
        .CloseBox();
    open(second);
    EXPECT_EQ(basicRulesScroll, 0) << "Basic Rules scrolls";
    for (const char* once : {"Fixed number of rounds", "Half Deck", "Quarter Deck", "Exact"})
        EXPECT_EQ(listed[once], 1) << once;
    for (const char* twice : {"Full Deck", "Round", "Truncate"})
        EXPECT_EQ(listed[twice], 2) << twice;
    // Without a help context of their own these are not options the locator finds.
    for (const char* none : {"Two", "Three", "Four", "Five", "Six", "Counting Bettor"})
        EXPECT_EQ(listed.count(none), 0U) << none;
    EXPECT_TRUE(help);
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

// The Settings folder that holds `box`.
int FolderOf(const QWidget* box) {
    for (const QWidget* w = box; w != nullptr; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("folderScroll("))) return name.mid(13, name.size() - 14).toInt();
    }
    return -1;
}

// "Display error rate" ticked in the Settings shows the accuracy panel and its "?" as the dialog
// closes, not only at the next decision the checker judges; with it and "Warning on strategy error"
// both unticked they go at once.
TEST_F(SettingsRun, TheErrorRateShowsItsPanelAtOnce) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.UntilBet());
    const TableControls& controls = frmtableProbe::Controls(j.Window());
    // One trip to the Settings from the table's menu, the box of `option` clicked there.
    const auto click = [&j](int option, bool ticked) {
        int folder = -1;
        ExitDriver settings;
        settings.Await("Settings", test::Modal<frmenvopt>())
            .Then("the box's folder",
                  [&] {
                      folder = FolderOf(Settings()->OptionBox(option));
                      ClickFolder(folder);
                  })
            .Until("the folder shown", [&] { return Settings()->Folders()->currentIndex() == folder; })
            .Then("click the box", [option] { ClickBox(Settings()->OptionBox(option)); })
            .Until("clicked",
                   [option, ticked] { return Settings()->OptionBox(option)->isChecked() == ticked; })
            .Click("OK", [] { return Settings()->findChild<QWidget*>(QStringLiteral("cmdOptOK")); });
        settings.Start();
        test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                            {QStringLiteral("Options"), QStringLiteral("Settings")});
        ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
        ASSERT_TRUE(
            j.Until([&] { return settings.Done() || !settings.Fault().empty(); }, 60000, "the steps"));
        ASSERT_EQ(settings.Fault(), "");
        ASSERT_TRUE(j.UntilBet()) << j.State();
    };
    // A new player's warning on strategy errors shows the panel; the error rate is off.
    ASSERT_TRUE(GetOption(j.Player(), Opt::WarningOnStrategyError));
    ASSERT_FALSE(GetOption(j.Player(), Opt::DisplayErrorRate));
    ASSERT_NO_FATAL_FAILURE(click(Opt::WarningOnStrategyError, false));
    EXPECT_FALSE(controls.pnlerr->isVisible());
    EXPECT_FALSE(controls.cmdq->isVisible());

    ASSERT_NO_FATAL_FAILURE(click(Opt::DisplayErrorRate, true));
    EXPECT_TRUE(controls.pnlerr->isVisible());
    EXPECT_TRUE(controls.cmdq->isVisible());
    EXPECT_EQ(j.TakesABetAndDeals(), "");
}

}  // namespace
}  // namespace ovanta
