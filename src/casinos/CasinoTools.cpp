/*
 * Connects the casino windows to the table's tools and to User Setup. A table tool goes through
 * OpenFromTable, which builds a CasinoChain for that one visit, lets the tool open its window on
 * it, and then brings the caption and the player's file up to date. User Setup gets functions
 * stored in Services; those that open map or online windows build a chain over the setup state
 * with a follow-up of their own. RuleSetChosen is cleared before a visit and read as -1 when a
 * choice was made.
 */
#include "casinos/CasinoTools.h"

#include <QApplication>
#include <QTreeWidget>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoTree.h"
#include "casinos/CasinoTreeFill.h"
#include "casinos/MapWindows.h"
#include "casinos/frmTabscout.h"
#include "casinos/frmcasinos.h"
#include "casinos/frmflex1.h"
#include "casinos/frmsearch.h"
#include "casinos/frmupd.h"
#include "engine/CasinoApplyFollowUp.h"
#include "engine/CasinoMap.h"
#include "engine/CasinoMapHost.h"
#include "engine/CasinoRules.h"
#include "engine/TableSettings.h"
#include "game/Game.h"
#include "platform/OnlineClient.h"
#include "platform/OnlineSettings.h"
#include "shell/ProgramWhoHost.h"
#include "shell/Services.h"
#include "shell/TableTexts.h"
#include "shell/TableTools.h"

namespace ovanta {

namespace {

// ApplyCasino's follow-up at the table: the run state and the playing strategy.
class TableCasinoFollowUp final : public CasinoApplyFollowUp {
  public:
    TableCasinoFollowUp(Game& game, Services& services) : m_game(game), m_services(services) {}
    // The qualified name reaches the free function; without it the member of the same name would
    // be found instead.
    void ApplyTableSettings() override { ovanta::ApplyTableSettings(m_game.Player(), m_game.Start.Run); }
    void ReloadStrategy() override {
        // The same reload User Setup makes, with its message when the strategy did not load.
        ProgramWhoHost host(m_game, m_services);
        host.ReloadStrategy();
        // The host gathers the message during the reload, so it is asked only afterwards.
        if (!host.StrategyMessage().empty())
            m_services.Notices.ShowMessage(QString::fromStdString(host.StrategyMessage()));
    }

  private:
    Game& m_game;
    Services& m_services;
};

// The same follow-up for User Setup, whose page reloads the strategy its own way.
class SetupCasinoFollowUp final : public CasinoApplyFollowUp {
  public:
    SetupCasinoFollowUp(PlayerStartState& state, std::function<void()> reload)
        : m_state(state), m_reload(std::move(reload)) {}
    void ApplyTableSettings() override { ovanta::ApplyTableSettings(m_state.Player, m_state.Run); }
    void ReloadStrategy() override {
        // The reload may be empty, as ShowSetupOnline passes none, and calling an empty
        // std::function throws.
        if (m_reload) m_reload();
    }

  private:
    PlayerStartState& m_state;
    std::function<void()> m_reload;
};

// The online client, modal, over the chain; the service's address and time-out come from the
// settings file of the data folder.
void RunOnlineClient(CasinoChain& chain, Services& services, const CasinoToolHooks& hooks, QWidget* parent) {
    const OnlineSettings settings = LoadOnlineSettings(services.DataFolder);
    HttpsClient client(settings.TimeoutSeconds);
    // The hook gets the client before the dialog does, so its changes are in place when the dialog
    // is made.
    if (hooks.PrepareOnline) hooks.PrepareOnline(client);
    WebPageOpener pages(services.Notices, services.DataFolder);
    if (hooks.OpenPage) pages.SetUrlHandler(hooks.OpenPage);
    // An earlier choice must not be taken for one made in this dialog: OpenFromTable acts on -1
    // after the visit.
    chain.Casino().RuleSetChosen = 0;
    // Declared last and so destroyed first, before the client and the page opener it was given.
    frmTabscout dialog(chain, client, pages, settings.ServiceAddress, parent);
    chain.RunModal(dialog);
}

// Builds the hooks a chain is made with. They are needed before the chain exists, so the online
// hook holds a shared cell that the caller fills with the chain's address once it is built. The
// host's own online hook goes first; with neither that nor a cell, the hook stays empty.
CasinoChainHooks ChainHooks(Services& services, const CasinoToolHooks& hooks,
                            const std::shared_ptr<CasinoChain*>& self = {}, QWidget* parent = nullptr) {
    CasinoChainHooks chain;
    chain.ShowSettings = hooks.ShowSettings;
    chain.ShowOnlineConditions = hooks.ShowOnlineConditions;
    if (!chain.ShowOnlineConditions && self) {
        // The tool hooks are copied into the function, while `services` is held by reference and
        // must outlive the chain.
        chain.ShowOnlineConditions = [self, &services, hooks, parent] {
            // The caller empties the cell when the visit ends, so a late call does nothing.
            if (*self != nullptr) RunOnlineClient(**self, services, hooks, parent);
        };
    }
    chain.IntroduceScreen = hooks.IntroduceScreen;
    chain.RunModal = hooks.RunModal;
    chain.ShowHelp = [&services](int topic) { services.Help.ShowHelp(topic); };
    return chain;
}

// The table's map host: our sprites are plain images, so nothing is freed or rebuilt around the
// map windows; the window itself is what the host shows.
class TableMapHost final : public CasinoMapHost {
  public:
    TableMapHost(CasinoChain& chain, QWidget& parent) : m_chain(chain), m_parent(parent) {}
    void FreeSprites() override {}
    void ShowMapWindow(MapKind kind) override {
        ovanta::ShowMapWindow(m_chain, kind == MapKind::City, &m_parent);
    }
    void RebuildCards() override {}

  private:
    CasinoChain& m_chain;
    QWidget& m_parent;
};

// After a casino window of the table: the player's casino name and the caption follow a new
// choice, and the record is written.
void AfterCasinoWindow(const TableToolContext& c, std::int16_t before, bool readBack) {
    // Runs after each visit, also when nothing was chosen, so the caption is set and the player
    // saved every time.
    PlayerRecord& player = c.Run.Player();
    CasinoState& casino = c.Run.Start.Casino;
    // Reads the player's own record into the buffer again before the name is taken from it.
    // Numbers outside 1 to 9998 are left out, among them the -1 of an online casino. If the file
    // does not open, the buffer stays as it is.
    if (readBack && player.CasinoNumber >= 1 && player.CasinoNumber < 9999) {
        RecordFile file;
        if (OpenCasinoFile(file, c.Svc.DataFolder, casino)) ReadCasino(casino, file, player.CasinoNumber);
    }
    // Without the read-back the name follows only a changed number: 12 before and 12 after leaves
    // it alone. For -1 it is never taken from the buffer.
    if (player.CasinoNumber != -1 && (readBack || player.CasinoNumber != before))
        casino.CasinoName = casino.CasinoBuffer.CasinoTitle.Trimmed();
    c.Table.setWindowTitle(QString::fromStdString(
        TableCaption(casino.CasinoName, c.Run.Strategy.PlayStrategyName, player.BetStrategyName.Trimmed())));
    const PlayerFileStatus saved = SavePlayer(c.Svc.Players, player, c.Run.PlayerNumber());
    if (!saved.Ok) c.Svc.Notices.ShowMessage(QString::fromStdString(saved.Message));
}

void OpenFromTable(const TableToolContext& c, const CasinoToolHooks& hooks,
                   const std::function<void(CasinoChain&)>& open, bool readBack) {
    // The follow-up is declared before the chain that uses it, and so outlives it.
    TableCasinoFollowUp followUp(c.Run, c.Svc);
    auto self = std::make_shared<CasinoChain*>(nullptr);
    CasinoChain chain(c.Run.Start, c.Svc.Players, c.Svc.Notices, followUp, c.Svc.ProgramFolder,
                      ChainHooks(c.Svc, hooks, self, &c.Table));
    *self = &chain;
    chain.SetLook(&c.Svc.Look, &c.Svc.Balloons);
    // Noted before the window opens, since a choice made there changes the player's number.
    const std::int16_t before = c.Run.Player().CasinoNumber;
    chain.Casino().RuleSetChosen = 0;
    // The steps below count on this call returning only when the window is done.
    open(chain);
    *self = nullptr;
    // A game of the online service: the table takes its decks, penetration and strategy.
    if (c.Run.Player().CasinoNumber == -1 && chain.Casino().RuleSetChosen == -1) {
        followUp.ApplyTableSettings();
        followUp.ReloadStrategy();
    }
    AfterCasinoWindow(c, before, readBack);
}

}  // namespace

// Each handler keeps its own copy of the hooks, because it runs long after this function has
// returned. The inner functions may hold the context by reference, as OpenFromTable calls them
// before it returns.
void RegisterCasinoTools(TableTools& tools, CasinoToolHooks hooks) {
    tools.Register(QStringLiteral("select casino"), [hooks](const TableToolContext& c) {
        OpenFromTable(
            c, hooks,
            [&c](CasinoChain& chain) {
                frmcasinos dialog(chain, &c.Table);
                chain.RunModal(dialog);
            },
            false);
    });
    // The table uses map type 2 for the city maps and 3 for the state maps, unlike ShowSetupMaps,
    // where 1 stands for the city.
    for (const auto& [name, mapType] :
         {std::pair{QStringLiteral("city maps"), 2}, std::pair{QStringLiteral("state maps"), 3}}) {
        tools.Register(name, [hooks, mapType](const TableToolContext& c) {
            OpenFromTable(
                c, hooks,
                [&c, mapType](CasinoChain& chain) {
                    // ShowCasinoMap takes no type of its own, only the casino state, so the type
                    // is set there first.
                    chain.Casino().MapType = static_cast<std::int16_t>(mapType);
                    TableMapHost host(chain, c.Table);
                    ShowCasinoMap(chain.Casino(), chain.Player(), host);
                },
                false);
        });
    }
    tools.Register(QStringLiteral("tabscout load rules"), [hooks](const TableToolContext& c) {
        // OpenFromTable always passes a cell to ChainHooks, so an online hook is there even when
        // the host supplied none.
        OpenFromTable(
            c, hooks, [&c](CasinoChain& chain) { chain.Hooks().ShowOnlineConditions(); }, false);
    });
    tools.Register(QStringLiteral("edit casino"), [hooks](const TableToolContext& c) {
        // Turned away before a chain is built, so neither the caption nor the player's file is
        // touched.
        if (c.Run.Player().CasinoNumber == -1) {
            c.Svc.Notices.ShowMessage(
                QStringLiteral("You are currently using a Tabscout casino and cannot update "
                               "the Tabscout database from OV."),
                &c.Table);
            return;
        }
        OpenFromTable(
            c, hooks,
            [&c](CasinoChain& chain) {
                frmupd dialog(chain, c.Svc.DataFolder, c.Svc.TableWaits.get(), &c.Table);
                // The casino selection opens over the edit window and shares its chain. The
                // references stay good because both live until the outer RunModal returns.
                dialog.SetShowCasinos([&chain, &dialog] {
                    frmcasinos casinos(chain, &dialog);
                    chain.RunModal(casinos);
                });
                chain.RunModal(dialog);
            },
            false);
    });
    tools.Register(QStringLiteral("view casino data base"), [hooks](const TableToolContext& c) {
        OpenFromTable(
            c, hooks,
            [&c](CasinoChain& chain) {
                frmflex1 dialog(chain, c.Svc.DataFolder, &c.Table);
                chain.RunModal(dialog);
            },
            false);
    });
    tools.Register(QStringLiteral("search casino data base"), [hooks](const TableToolContext& c) {
        // The only tool that asks for the read-back, so the player's own casino is in the buffer
        // again after the search window closes.
        OpenFromTable(
            c, hooks,
            [&c](CasinoChain& chain) {
                frmsearch dialog(chain, &c.Table);
                chain.RunModal(dialog);
            },
            true);
    });
}

// The functions are stored in `services` itself and refer back to it, so it must stay at the same
// address for as long as they can be called. The tool hooks are copied into those that need them.
void ConnectCasinoSetup(Services& services, CasinoToolHooks hooks) {
    services.CasinoWindows.FillSetupTree = [&services](QTreeWidget& tree, PlayerStartState& state) {
        const CasinoFileScan scan = ScanCasinoFile(state.DataFolder, state.Casino);
        // A damaged data base is told where it is first read, naming the copy kept of it.
        if (scan.Damaged) services.Notices.ShowMessage(QString::fromStdString(scan.Message));
        // The tree is built from the records the scan did return, also after the message about a
        // damaged file.
        const CasinoTree nodes = BuildCasinoTree(scan.Records, CasinoTreeWords::UserSetup);
        FillCasinoTree(tree, nodes);
        state.Casino.CasinoCursor = nodes.RecordsRead;
        return std::optional<CasinoWindowHooks::TreeCounts>({nodes.RuleSets, nodes.Casinos});
    };
    services.CasinoWindows.ShowSetupMaps = [&services, hooks](int mapType, PlayerStartState& state,
                                                              const std::function<void()>& reloadStrategy,
                                                              QWidget* parent) {
        // As at the table, the follow-up must outlive the chain. Here it works on the setup state
        // and reloads the strategy through the page's own function.
        SetupCasinoFollowUp followUp(state, reloadStrategy);
        CasinoChain chain(state, services.Players, services.Notices, followUp, services.ProgramFolder,
                          ChainHooks(services, hooks));
        chain.SetLook(&services.Look, &services.Balloons);
        CasinoState& casino = state.Casino;
        casino.MapType = static_cast<std::int16_t>(mapType);
        casino.RuleSetChosen = 0;
        // Type 1 opens the city map; any other value opens the state map.
        ShowMapWindow(chain, mapType == 1, parent);
    };
    services.CasinoWindows.ShowSetupRules = [hooks](PlayerStartState& state) {
        // The Settings window reads the casino buffer while ShowCasinoRules is set, under the
        // casino's own name.
        CasinoState& casino = state.Casino;
        const std::string saved = casino.CasinoName;
        // The name is borrowed from the buffer for the time of the call, and both name and flag
        // are put back afterwards. This relies on ShowSettings returning only when its window has
        // closed.
        casino.CasinoName = casino.CasinoBuffer.CasinoTitle.Trimmed();
        casino.ShowCasinoRules = -1;
        if (hooks.ShowSettings) hooks.ShowSettings();
        casino.ShowCasinoRules = 0;
        casino.CasinoName = saved;
    };
    services.CasinoWindows.ShowSetupOnline = [&services, hooks](PlayerStartState& state, QWidget* parent) {
        // No reload is passed, so a choice made here applies the table settings but leaves the
        // strategy alone.
        SetupCasinoFollowUp followUp(state, {});
        CasinoChain chain(state, services.Players, services.Notices, followUp, services.ProgramFolder,
                          ChainHooks(services, hooks));
        chain.SetLook(&services.Look, &services.Balloons);
        // RuleSetChosen is not cleared here because RunOnlineClient does it.
        RunOnlineClient(chain, services, hooks, parent);
    };
}

}  // namespace ovanta
