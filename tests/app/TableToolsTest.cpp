/*
 * Checks that tools triggered at the table reach the openers registered in the services. Each test
 * builds its own game, services and table over a temporary folder, joins them with
 * ConnectTableTools, then triggers tools by a band's signal, a click on a control or a menu
 * action. The openers write to locals captured by reference, so a test reads its result right
 * after the trigger. Menu tools also depend on their menu's aboutToShow signal, which the tests
 * emit themselves instead of popping the menu up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "base/ImmediateWaits.h"
#include "game/Game.h"
#include "platform/HelpWindow.h"
#include "platform/OnlineSettings.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

// A triggered tool runs the opener registered under its name, with the table as parent; a tool
// without one does nothing.
TEST(TableTools, TriggeredToolRunsItsRegisteredOpener) {
    // Locals are destroyed in reverse order, so the folder, declared first, outlives the services
    // and the table that work with it.
    testing::TempFolder data;
    Game game;
    Services services(game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()});
    frmtable table;
    ConnectTableTools(table, game, services);
    QWidget* parent = nullptr;
    int opened = 0;
    // Registered after ConnectTableTools, so the opener has to be looked up when the tool is
    // triggered, not when the table is connected.
    services.Tools.Register(QStringLiteral("ovjournal"), [&](const TableToolContext& context) {
        parent = &context.Table;
        EXPECT_EQ(&context.Run, &game);
        ++opened;
    });
    EXPECT_TRUE(services.Tools.Has(QStringLiteral("ovjournal")));
    EXPECT_FALSE(services.Tools.Has(QStringLiteral("charts")));

    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovjournal"));
    // No opener has this name: the count of 1 below shows that it neither ran the journal's opener
    // again nor failed.
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("charts"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(parent, &table);
}

// The tray panel and the Customize button open the tray tools.
TEST(TableTools, TrayControlsTriggerTheirTools) {
    testing::TempFolder data;
    Game game;
    Services services(game, test::TestServiceChoices(data.Path()));
    frmtable table;
    ConnectTableTools(table, game, services);
    QStringList opened;
    // The name is captured by value because the loop variable refers into a temporary list that is
    // gone when the clicks come; the result list outlives the openers' use and is captured by
    // reference.
    for (const QString& name : {QStringLiteral("cmdtray"), QStringLiteral("cmdcust")})
        services.Tools.Register(name, [&opened, name](const TableToolContext&) { opened << name; });
    table.show();
    // The panel is looked up as a plain QWidget, which has no click(), so it gets a real mouse
    // event. Its object name differs in case from its tool's name, and findChild is
    // case-sensitive.
    QTest::mouseClick(table.findChild<QWidget*>(QStringLiteral("cmdTray")), Qt::LeftButton);
    table.findChild<QPushButton*>(QStringLiteral("cmdcust"))->click();
    // Comparing the whole list checks the order too, and that each opener ran exactly once.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("cmdtray"), QStringLiteral("cmdcust")}));
}

// The menus hold the table's tools in their order; a tool opens only what is registered for it,
// and a menu tool with nothing registered is disabled when its menu opens.
TEST(TableTools, MenuToolsWithoutAnOpenerAreDisabled) {
    testing::TempFolder data;
    Game game;
    Services services(game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()});
    frmtable table;
    RegisterShellTools(services.Tools);
    ConnectTableTools(table, game, services);
    ToolBands& bands = table.Tools();

    QStringList file;
    for (QAction* action : bands.Menu(QStringLiteral("File"))->actions())
        file << action->text();
    // The texts include the & of their shortcut letters, and an extra, missing or moved entry
    // fails the comparison.
    EXPECT_EQ(file, (QStringList{"&Pause", "&Shuffle", "&Last Hand", "&New Session", "Reset Stats",
                                 "&Markers", "&Quick Start Wizard", "P&rint Setup...", "E&xit"}));
    ASSERT_NE(bands.Menu(QStringLiteral("Maps")), nullptr) << "Casino DB > Maps is a submenu";
    ASSERT_NE(bands.Tool(QStringLiteral("Maps"), QStringLiteral("State Maps")), nullptr);

    QAction* journal = bands.Tool(QStringLiteral("Tools"), QStringLiteral("OVJournal"));
    QAction* about = bands.Tool(QStringLiteral("Help"), QStringLiteral("miHAbout"));
    ASSERT_TRUE(journal && about);
    // No menu has been about to show yet, so these states are already right once the table is
    // connected.
    EXPECT_FALSE(journal->isEnabled());
    EXPECT_TRUE(about->isEnabled());

    int opened = 0;
    services.Tools.Register(QStringLiteral("OVJournal"), [&](const TableToolContext&) { ++opened; });
    emit bands.Menu(QStringLiteral("Tools"))->aboutToShow();
    EXPECT_TRUE(journal->isEnabled()) << "registered after the connection, seen when the menu opens";
    journal->trigger();
    EXPECT_EQ(opened, 1);
}

// The Web menu's pages open the addresses the user set in ovanta.ini, only web addresses; an
// unset one names its setting. The Help menu's pages open in the help window.
TEST(TableTools, WebAndHelpPagesOfTheMenus) {
    testing::TempFolder data;
    Game game;
    Services services(game, test::TestServiceChoices(data.Path()));
    services.Messages.InstallTestAnswers();
    frmtable table;
    QList<QUrl> opened;
    RegisterShellTools(services.Tools, [&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    ConnectTableTools(table, game, services);
    ToolBands& bands = table.Tools();
    // A failed ASSERT leaves only this lambda, not the test. The tool's parent is the menu that
    // holds it, which is how the right aboutToShow is found.
    const auto run = [&bands](const char* band, const char* name) {
        QAction* tool = bands.Tool(QString::fromLatin1(band), QString::fromLatin1(name));
        ASSERT_NE(tool, nullptr) << name;
        auto* menu = qobject_cast<QMenu*>(tool->parent());
        ASSERT_NE(menu, nullptr) << name;
        emit menu->aboutToShow();
        EXPECT_TRUE(tool->isEnabled()) << name;
        tool->trigger();
    };

    // The test has written no settings yet, so this page is unset: a notice names the key and its
    // section, and no address is opened.
    run("WebM", "OV Statistics");
    EXPECT_TRUE(
        services.Notices.MessageText().contains(QStringLiteral("StatisticsPage in the [Web] section")))
        << services.Notices.MessageText().toStdString();
    EXPECT_TRUE(opened.isEmpty());

    {
        // The enclosing block matters: the destructor of QSettings writes pending changes to the
        // file before the next tool runs. The services and tools already exist, so the addresses
        // must be read later than the connection.
        QSettings ini(QString::fromStdString((data.Path() / kProgramSettingsFile).string()),
                      QSettings::IniFormat);
        // The spaces around the address must be gone when it is opened, as the expected URL below
        // shows.
        ini.setValue(QStringLiteral("Web/HomePage"), QStringLiteral(" https://ovanta.example/ "));
        ini.setValue(QStringLiteral("Web/UpdatesPage"), QStringLiteral("file:///etc/passwd"));
    }
    run("WebM", "OV What's New");
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://ovanta.example/"))});
    // Its address has the file scheme, so the list keeps the one entry from before and a notice is
    // shown instead.
    run("WebM", "OV Latest Update");
    EXPECT_EQ(opened.size(), 1) << "only web addresses are opened";
    EXPECT_EQ(services.Notices.MessageText(), QStringLiteral("Web Page not Opened"));

    for (const auto& [name, page] :
         {std::pair{"New Features", "213.html"}, std::pair{"Other Products", "197.html"}}) {
        run("Help", name);
        ASSERT_NE(services.Help.Window(), nullptr);
        // Only the end of the source is compared, so the folder the help pages lie in does not
        // matter.
        EXPECT_TRUE(services.Help.Window()->Browser().source().toString().endsWith(QLatin1String(page)))
            << name;
    }
}

}  // namespace
}  // namespace ovanta
