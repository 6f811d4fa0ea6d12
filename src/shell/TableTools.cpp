#include "shell/TableTools.h"

#include "shell/Services.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"

namespace ovanta {

void TableTools::Register(const QString& name, TableToolOpener opener) {
    m_openers[name] = std::move(opener);
}

bool TableTools::Has(const QString& name) const {
    return m_openers.contains(name);
}

bool TableTools::Open(const QString& name, const TableToolContext& context) const {
    const auto found = m_openers.find(name);
    if (found == m_openers.end() || !found->second) return false;
    found->second(context);
    return true;
}

void ConnectTableTools(frmtable& table, Game& game, Services& services) {
    QObject::connect(&table.Tools(), &ToolBands::ToolTriggered, &table,
                     [&table, &game, &services](const QString&, const QString& name) {
                         services.Tools.Open(name, TableToolContext{table, game, services});
                     });
}

}  // namespace ovanta
