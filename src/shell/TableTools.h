#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <map>

namespace ovanta {

struct Game;
struct Services;
class frmtable;

// What a table tool's opener is handed: the table window (parent of what it opens), the run
// state and the services.
struct TableToolContext {
    QWidget& Table;
    Game& Run;
    Services& Svc;
    // Where a tool that offers a choice answers whether one was taken; none: nobody asks.
    bool* Chosen = nullptr;
};

using TableToolOpener = std::function<void(const TableToolContext&)>;

// The openers of the table's tools by tool name, compared in lower case ("ovjournal",
// "statistics tables"...). Each subsystem registers the windows it owns; the tool bands hand a
// triggered tool to Open.
class TableTools {
  public:
    void Register(const QString& name, TableToolOpener opener);
    bool Has(const QString& name) const;
    // The opener registered under the name, empty when none; to wrap it in another.
    TableToolOpener Opener(const QString& name) const;
    // False when no opener is registered under the name.
    bool Open(const QString& name, const TableToolContext& context) const;
    // A tool that can act only now and then (the last hand once there is one): its menu entry is
    // enabled while `canAct` says so. A tool without one is enabled whenever it has an opener.
    void SetCanAct(const QString& name, std::function<bool()> canAct);
    bool CanAct(const QString& name) const;

  private:
    std::map<QString, TableToolOpener> m_openers;
    std::map<QString, std::function<bool()>> m_canAct;
};

// A tool of the table's bands with a registered opener runs it when triggered. A menu tool
// without one, or one that cannot act now, is disabled (checked each time its menu opens, so later
// registrations and the round's progress count).
void ConnectTableTools(frmtable& table, Game& game, Services& services);

// The tools the table window answers itself: the About box, help pages, the Web menu's pages,
// Exit. openPage: how an address reaches the browser (unset: the desktop's handler).
void RegisterShellTools(TableTools& tools, std::function<bool(const QUrl&)> openPage = {});

}  // namespace ovanta
