#include "shell/TableTools.h"

#include <QMenu>

#include "shell/Services.h"
#include "shell/ToolBands.h"
#include "shell/frmabout.h"
#include "shell/frmtable.h"

namespace ovanta {

void TableTools::Register(const QString& name, TableToolOpener opener) {
    m_openers[name.toLower()] = std::move(opener);
}

bool TableTools::Has(const QString& name) const {
    return m_openers.contains(name.toLower());
}

TableToolOpener TableTools::Opener(const QString& name) const {
    const auto found = m_openers.find(name.toLower());
    return found == m_openers.end() ? TableToolOpener() : found->second;
}

bool TableTools::Open(const QString& name, const TableToolContext& context) const {
    const auto found = m_openers.find(name.toLower());
    if (found == m_openers.end() || !found->second) return false;
    found->second(context);
    return true;
}

void ConnectTableTools(frmtable& table, Game& game, Services& services) {
    QObject::connect(&table.Tools(), &ToolBands::ToolTriggered, &table,
                     [&table, &game, &services](const QString&, const QString& name) {
                         services.Tools.Open(name, TableToolContext{table, game, services});
                     });
    const auto refresh = [&table, &services] {
        for (QAction* tool : table.Tools().MenuTools())
            tool->setEnabled(services.Tools.Has(ToolBands::NameOf(*tool)));
    };
    refresh();
    for (QMenu* menu : table.findChildren<QMenu*>()) {
        QObject::connect(menu, &QMenu::aboutToShow, &table, refresh);
        // No round step runs while a menu is down.
        QObject::connect(menu, &QMenu::aboutToShow, &table, [&table] { table.View().StopStepTimer(); });
    }
}

void RegisterShellTools(TableTools& tools) {
    tools.Register(QStringLiteral("miHAbout"), [](const TableToolContext& c) {
        frmabout about(&c.Table);
        about.exec();
    });
    const auto contents = [](const TableToolContext& c) { c.Svc.Help.ShowContents(); };
    tools.Register(QStringLiteral("miHContents"), contents);
    tools.Register(QStringLiteral("Help"), contents);
    tools.Register(QStringLiteral("exit"), [](const TableToolContext& c) { c.Table.close(); });
}

}  // namespace ovanta
