/*
 * Maps tool names to the functions that run them and ties that map to the table's tool bands. A
 * triggered tool is looked up by its lower-case name and its opener is called with the table, the
 * run state and the services. ConnectTableTools also keeps the menu entries enabled or disabled to
 * match the map, and RegisterShellTools adds the window's own tools to it.
 */
#include "shell/TableTools.h"

#include <QMenu>

#include "platform/OnlineSettings.h"
#include "platform/WebPageOpener.h"
#include "shell/Services.h"
#include "shell/ToolBands.h"
#include "shell/frmabout.h"
#include "shell/frmtable.h"

namespace ovanta {

void TableTools::Register(const QString& name, TableToolOpener opener) {
    // A second registration under the same name replaces the first, so a wrapper takes the old
    // opener with Opener and registers itself in its place.
    m_openers[name.toLower()] = std::move(opener);
}

bool TableTools::Has(const QString& name) const {
    return m_openers.contains(name.toLower());
}

TableToolOpener TableTools::Opener(const QString& name) const {
    const auto found = m_openers.find(name.toLower());
    return found == m_openers.end() ? TableToolOpener() : found->second;
}

void TableTools::SetCanAct(const QString& name, std::function<bool()> canAct) {
    m_canAct[name.toLower()] = std::move(canAct);
}

bool TableTools::CanAct(const QString& name) const {
    const auto found = m_canAct.find(name.toLower());
    // No condition, or an empty one, counts as yes. Whether an opener exists is not asked here, so
    // the menu refresh pairs this with Has.
    return found == m_canAct.end() || !found->second || found->second();
}

bool TableTools::Open(const QString& name, const TableToolContext& context) const {
    const auto found = m_openers.find(name.toLower());
    // An empty function is refused too, since calling one would throw.
    if (found == m_openers.end() || !found->second) return false;
    found->second(context);
    return true;
}

void ConnectTableTools(frmtable& table, Game& game, Services& services) {
    QObject::connect(&table.Tools(), &ToolBands::ToolTriggered, &table,
                     [&table, &game, &services](const QString&, const QString& name) {
                         // For a name without an opener Open returns false, and the click then
                         // does nothing.
                         services.Tools.Open(name, TableToolContext{table, game, services});
                     });
    const auto refresh = [&table, &services] {
        for (QAction* tool : table.Tools().MenuTools())
            tool->setEnabled(services.Tools.Has(ToolBands::NameOf(*tool)) &&
                             services.Tools.CanAct(ToolBands::NameOf(*tool)));
    };
    refresh();
    // Takes the menus that exist at this moment, submenus included. Opening one refreshes the
    // tools of all the menu bands, not just its own.
    for (QMenu* menu : table.findChildren<QMenu*>()) {
        QObject::connect(menu, &QMenu::aboutToShow, &table, refresh);
        // No round step runs while a menu is down.
        QObject::connect(menu, &QMenu::aboutToShow, &table, [&table] { table.View().StopStepTimer(); });
    }
}

void RegisterShellTools(TableTools& tools, std::function<bool(const QUrl&)> openPage) {
    tools.Register(QStringLiteral("miHAbout"), [](const TableToolContext& c) {
        frmabout about(&c.Table);
        about.exec();
    });
    const auto contents = [](const TableToolContext& c) { c.Svc.Help.ShowContents(); };
    tools.Register(QStringLiteral("miHContents"), contents);
    tools.Register(QStringLiteral("Help"), contents);
    tools.Register(QStringLiteral("exit"), [](const TableToolContext& c) { c.Table.close(); });
    tools.Register(QStringLiteral("New Features"),
                   [](const TableToolContext& c) { c.Svc.Help.ShowHelp(213); });
    tools.Register(QStringLiteral("Other Products"),
                   [](const TableToolContext& c) { c.Svc.Help.ShowHelp(197); });
    // The pages' addresses are the user's to set; an unset one says where.
    const struct {
        const char* Tool;
        const char* Key;
        QString WebPages::*Page;
    } pages[] = {{"OV What's New", "HomePage", &WebPages::HomePage},
                 {"OV Latest Update", "UpdatesPage", &WebPages::UpdatesPage},
                 {"OV Statistics", "StatisticsPage", &WebPages::StatisticsPage}};
    for (const auto& page : pages) {
        // Captured by copy, because the array and openPage end with this function while the opener
        // stays registered.
        tools.Register(QString::fromLatin1(page.Tool), [page, openPage](const TableToolContext& c) {
            // Read at each click, so an address set later counts without registering again.
            const QString address = LoadWebPages(c.Svc.DataFolder).*page.Page;
            if (address.isEmpty()) {
                c.Svc.Notices.ShowMessage(
                    QStringLiteral("The address of this page is not set (%1 in the [Web] "
                                   "section of %2 in the data folder).")
                        .arg(QLatin1String(page.Key), QLatin1String(kProgramSettingsFile)),
                    &c.Table);
                return;
            }
            WebPageOpener opener(c.Svc.Notices, c.Svc.DataFolder);
            if (openPage) opener.SetUrlHandler(openPage);
            opener.OpenWebPage(address);
        });
    }
}

}  // namespace ovanta
