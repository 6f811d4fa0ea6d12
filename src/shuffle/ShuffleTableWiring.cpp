#include "shuffle/ShuffleTableWiring.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "round/RoundContext.h"
#include "shell/Services.h"
#include "shell/TableCanvas.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"
#include "shuffle/ProgramShuffleHost.h"
#include "shuffle/ShoeTrackView.h"
#include "shuffle/ShuffleFiles.h"
#include "shuffle/TableShuffleTracker.h"
#include "shuffle/frmstrip.h"

namespace ovanta {

namespace {
constexpr int kShowTens = 0;
constexpr int kShowAces = 1;
constexpr int kShowMarked = 6;
constexpr int kTrackingChanged = 100;
}  // namespace

TableShuffleTracking::TableShuffleTracking(Game& game, Services& services, frmtable& table,
                                           RoundContext& round, ShuffleTableHooks hooks)
    : m_game(game), m_services(services), m_hooks(std::move(hooks)) {
    TableTrackingEnvironment env{.Player = game.Player(),
                                 .Table = game.Table,
                                 .DataFolder = services.DataFolder,
                                 .Random = game.Random};
    env.ShowMessage = [&services](const std::string& text) {
        services.Notices.ShowMessage(QString::fromStdString(text));
    };
    env.SavePlayer = [&game, &services] { SavePlayer(services.Players, game.Player(), game.PlayerNumber()); };
    env.SlotMarked = m_hooks.SlotMarked;
    env.Option = [&round](int n) { return round.Options.On(n); };
    env.DrawShoeTrack = [this] { DrawShoeTrack(); };
    env.CountTags = [&game] {
        return std::vector<std::int16_t>(game.Strategy.CountTags.begin(), game.Strategy.CountTags.end());
    };
    m_tracker = std::make_unique<TableShuffleTracker>(std::move(env));
    round.Tracking = &m_tracker->Hooks();
    m_view = new ShoeTrackView(table.frmtableX(), [this] { return m_tracker->TrackInput(); });
    ConnectPeekPanel(table);
}

TableShuffleTracking::~TableShuffleTracking() = default;

void TableShuffleTracking::DrawShoeTrack() {
    if (m_view != nullptr) m_view->DrawShoeTrack();
}

void TableShuffleTracking::ConnectPeekPanel(frmtable& table) {
    std::array<QCheckBox*, 8> opts{};
    for (int i = 0; i < 8; ++i)
        opts[static_cast<std::size_t>(i)] = table.findChild<QCheckBox*>(QStringLiteral("opts(%1)").arg(i));
    for (int i = 0; i < 8; ++i) {
        QCheckBox* box = opts[static_cast<std::size_t>(i)];
        if (box == nullptr) continue;
        QObject::connect(box, &QCheckBox::toggled, m_view, [this, i, opts](bool on) {
            PlayerRecord& p = m_game.Player();
            p.TrackingDisplayFlags[static_cast<std::size_t>(i)] = on ? -1 : 0;
            // Marks and values do not colour the pictures together.
            const auto uncheck = [&](int k) {
                if (QCheckBox* other = opts[static_cast<std::size_t>(k)];
                    other != nullptr && other->isChecked())
                    other->setChecked(false);
            };
            if (on && i == kShowMarked) {
                uncheck(kShowTens);
                uncheck(kShowAces);
            }
            if (on && (i == kShowTens || i == kShowAces)) uncheck(kShowMarked);
            SavePlayer(m_services.Players, p, m_game.PlayerNumber());
            DrawShoeTrack();
        });
    }
    if (auto* keys = table.findChild<QSpinBox*>(QStringLiteral("SPKeys(1)")))
        QObject::connect(keys, &QSpinBox::valueChanged, m_view, [this](int value) {
            m_game.Player().KeyCardSpan = static_cast<std::int16_t>(value);
        });
}

void TableShuffleTracking::OpenShuffleWindow(QWidget& over) {
    PlayerRecord& p = m_game.Player();
    const bool wasOn = p.TrackingOn != 0;
    QApplication::processEvents();
    ProgramShuffleHost host(m_game, m_services, m_hooks.HideHelper);
    host.RenameShuffle = m_hooks.RenameShuffle;
    host.Reports = m_services.Reports;
    int shuffleDecks = p.Decks;
    {
        frmstrip window(host, &over);
        window.exec();
        shuffleDecks = ShuffleRecord::At(window.CurrentShuffle().Amount, 1);
    }
    DrawShoeTrack();
    const bool isOn = p.TrackingOn != 0;
    if (!wasOn && isOn) m_tracker->StartRandomShoe();
    if (isOn && (shuffleDecks != p.Decks || wasOn != isOn)) {
        if (shuffleDecks != p.Decks && shuffleDecks >= 1 && shuffleDecks <= 8) {
            p.Decks = static_cast<std::int16_t>(shuffleDecks);
            m_game.Start.Run.DecksInPlay = static_cast<std::int16_t>(shuffleDecks);
            p.PlayZoneOn = 0;
            SavePlayer(m_services.Players, p, m_game.PlayerNumber());
            m_services.Notices.ShowMessage(QStringLiteral("Number of decks changed. Cards randomized."),
                                           &over);
        }
        m_tracker->StartRandomShoe();
        if (m_hooks.ApplyTableDialog) m_hooks.ApplyTableDialog(kTrackingChanged);
        m_game.Table.CutCardPending = false;
    }
    if (!isOn) m_view->ClearPictures();
}

void RegisterShuffleTools(TableTools& tools, TableShuffleTracking& tracking) {
    tools.Register(QStringLiteral("ovshuffle"),
                   [&tracking](const TableToolContext& c) { tracking.OpenShuffleWindow(c.Table); });
}

}  // namespace ovanta
