/*
 * Connects the shuffle tracker to the table, the peek panel and the shuffle windows. The
 * constructor fills an environment of callbacks through which the tracker shows messages, saves
 * the player, redraws and opens windows, then lends the tracker to the round. Redrawing first
 * copies tracker state into the game's peek data and then updates the view. The shuffle window is
 * opened from a table tool; when it closes, the code compares tracking state and deck counts to
 * decide whether the game starts a fresh shoe, changes decks or stops tracking.
 */
#include "shuffle/ShuffleTableWiring.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "engine/OptionNumbers.h"
#include "engine/PlayerFile.h"
#include "engine/ShuffleFiles.h"
#include "game/Game.h"
#include "round/RoundContext.h"
#include "shell/Services.h"
#include "shell/TableCanvas.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"
#include "shuffle/PlayerShuffleSettings.h"
#include "shuffle/ProgramShuffleHost.h"
#include "shuffle/ShoeTrackView.h"
#include "shuffle/TableShuffleTracker.h"
#include "shuffle/frmstcut.h"
#include "shuffle/frmstdef.h"
#include "shuffle/frmstrip.h"

namespace ovanta {

namespace {
// The first three are positions shared by the opts(n) check boxes and the player's
// TrackingDisplayFlags, so both must keep the same order.
constexpr int kShowTens = 0;
constexpr int kShowAces = 1;
constexpr int kShowMarked = 6;
constexpr int kTrackingChanged = 100;
}  // namespace

TableShuffleTracking::TableShuffleTracking(Game& game, Services& services, frmtable& table,
                                           RoundContext& round, ShuffleTableHooks hooks)
    : m_game(game), m_services(services), m_hooks(std::move(hooks)), m_round(round) {
    // The environment and its callbacks refer to the game, services, table and round by reference,
    // so those must outlive the tracker.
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
    env.ShuffleLoaded = [&game](const ShuffleRecord& shuffle) { game.CurrentShuffle = shuffle; };
    env.CountTags = [&game] {
        return std::vector<std::int16_t>(game.Strategy.CountTags.begin(), game.Strategy.CountTags.end());
    };
    env.AnimateShuffle = [this, &table](const ShuffleRecord& shuffle, std::span<const std::int16_t> amounts,
                                        int played, int unplayed) {
        EditorTableRun run{.Shuffle = shuffle, .PlayedCards = played, .UnplayedCards = unplayed};
        // Copies no more than the smaller of the two sizes, so a shorter span leaves the remaining
        // step amounts at their initial values.
        std::copy_n(amounts.begin(), std::min(amounts.size(), run.StepAmounts.size()),
                    run.StepAmounts.begin());
        ProgramShuffleHost host(m_game, m_services, m_hooks.HideHelper);
        frmstdef editor(host, std::move(run), &table);
        editor.exec();
    };
    env.RealCut = [this, &table](const ShuffleRecord& shuffle, std::vector<std::int16_t>& cards,
                                 std::vector<std::int16_t>& marks) { RealCut(shuffle, cards, marks, table); };
    m_tracker = std::make_unique<TableShuffleTracker>(std::move(env));
    // The round only borrows the tracker; m_tracker keeps ownership.
    round.Tracking = m_tracker.get();
    m_view = new ShoeTrackView(table.frmtableX(), [this] { return m_tracker->TrackInput(); });
    ConnectPeekPanel(table);
    // The peek panels read the tracked discards' tags and segment rows as they are when shown.
    table.AddPeekRefresh([this, alive = std::weak_ptr<bool>(m_alive)] {
        // The weak pointer does not prolong the life of m_alive. Once it has expired, a refresh
        // from the table returns without touching this object.
        if (!alive.expired()) UpdatePeekData();
    });
}

TableShuffleTracking::~TableShuffleTracking() = default;

// The peek data is refreshed even when there is no view to draw.
void TableShuffleTracking::DrawShoeTrack() {
    UpdatePeekData();
    if (m_view != nullptr) m_view->DrawShoeTrack();
}

void TableShuffleTracking::UpdatePeekData() {
    PeekPanelData& peek = m_game.Peek;
    const PlayerRecord& p = m_game.Player();
    const std::vector<std::int16_t> tags(m_game.Strategy.CountTags.begin(), m_game.Strategy.CountTags.end());
    peek.DiscardTagTenths.clear();
    for (std::int16_t code : m_tracker->Discards().Cards())
        peek.DiscardTagTenths.push_back(static_cast<std::int16_t>(CardCountTag(code, tags)));
    peek.SegmentSize = static_cast<std::int16_t>(SegmentSizeOf(p));
    peek.BurnCards = p.BurnCards;
    peek.BurnCardsShown = m_round.Options.On(Opt::DealerShowsBurnCards);
    // Only a tracked shuffle sets the cards-left grid's segment rows; other shuffles leave them.
    const std::vector<double>& counts = m_tracker->SegmentCountsOfShoe();
    if (counts.empty()) return;
    // When the player's hidden-row entry is nonzero this list stays empty, and moving it into the
    // peek data clears the rows. Otherwise each count is rounded to tenths: 2.34 becomes 23 and
    // -1.26 becomes -13.
    std::vector<std::int32_t> tenths;
    if (p.HiddenStatRows.at(PlayerRecord::HiddenStatRowIndex(0, 16)) == 0)
        for (double count : counts)
            tenths.push_back(static_cast<std::int32_t>(std::lround(count * 10)));
    peek.ShoeSegmentTenths = std::move(tenths);
}

// Finds the controls by object name; those the table does not have are skipped. The connections
// use m_view as their context, so Qt drops them when the view is destroyed.
void TableShuffleTracking::ConnectPeekPanel(frmtable& table) {
    std::array<QCheckBox*, 8> opts{};
    for (int i = 0; i < 8; ++i)
        opts[static_cast<std::size_t>(i)] = table.findChild<QCheckBox*>(QStringLiteral("opts(%1)").arg(i));
    for (int i = 0; i < 8; ++i) {
        QCheckBox* box = opts[static_cast<std::size_t>(i)];
        if (box == nullptr) continue;
        QObject::connect(box, &QCheckBox::toggled, m_view, [this, i, opts](bool on) {
            PlayerRecord& p = m_game.Player();
            // Flags are stored as -1 for on and 0 for off.
            p.TrackingDisplayFlags[static_cast<std::size_t>(i)] = on ? -1 : 0;
            // Marks and values do not colour the pictures together.
            const auto uncheck = [&](int k) {
                if (QCheckBox* other = opts[static_cast<std::size_t>(k)];
                    other != nullptr && other->isChecked())
                    other->setChecked(false);
            };
            // Unchecking another box fires its own toggled handler, which clears that box's flag,
            // saves and redraws. The nested call has `on` false, so it unchecks nothing further.
            // Checking box 6 while 0 and 1 are on therefore runs this handler three times in all.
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
            // Changes the record in memory only; this handler neither saves nor redraws.
            m_game.Player().KeyCardSpan = static_cast<std::int16_t>(value);
        });
}

// Starts from the ordinary analysis input, then points the cards and marks at the caller's own
// vectors instead of the member copies, so the window works on the shoe being cut. Both vectors
// must stay alive until the window has closed.
void TableShuffleTracking::RealCut(const ShuffleRecord& shuffle, std::vector<std::int16_t>& cards,
                                   std::vector<std::int16_t>& marks, QWidget& over) {
    CutWindowInput input = CutAnalysisInput();
    input.RealCut = true;
    input.ShoeCards = &cards;
    input.ShoeMarks = &marks;
    // Slot 1 is the start step, which keeps its decks in Amount and its penetration in Amount2.
    input.ShuffleDecks = ShuffleRecord::At(shuffle.Amount, 1);
    input.Penetration = ShuffleRecord::At(shuffle.Amount2, 1);
    QApplication::processEvents();
    ProgramShuffleHost host(m_game, m_services, m_hooks.HideHelper);
    frmstcut window(host, input, &over);
    if (m_hooks.RunModal)
        m_hooks.RunModal(window);
    else
        window.exec();
}

CutWindowInput TableShuffleTracking::CutAnalysisInput() {
    const StrategyState& strategy = m_game.Strategy;
    // The input carries pointers, so the copies live in members to outlast this call. A later call
    // overwrites them, which also changes what an earlier input points to.
    m_analysisCards = m_game.Table.ShoeState.ShoeCards;
    m_analysisMarks = m_tracker->ShoeMarks();
    CutWindowInput input;
    input.ShoeCards = &m_analysisCards;
    input.ShoeMarks = &m_analysisMarks;
    // Keeps the deck count within 1..8; a table value of 0 becomes 1.
    input.DecksInPlay = std::clamp<int>(m_game.Table.DecksInPlay, 1, 8);
    input.SevenAndAHalf = m_round.Options.On(Opt::SevenAndAHalf);
    input.CountTags = strategy.CountTags;
    input.ShoeImbalance = strategy.Pivot;
    return input;
}

void TableShuffleTracking::OpenShuffleWindow(QWidget& over) {
    PlayerRecord& p = m_game.Player();
    // Read before the window opens, because the player record can change while it is shown; the
    // comparison with `isOn` below depends on the old value.
    const bool wasOn = p.TrackingOn != 0;
    QApplication::processEvents();
    ProgramShuffleHost host(m_game, m_services, m_hooks.HideHelper);
    host.RenameShuffle = m_hooks.RenameShuffle;
    host.FileNamesShown = m_hooks.ShowFileNames;
    host.Reports = m_services.Reports;
    host.RunModal = m_hooks.RunModal;
    host.CutAnalysisInput = [this] { return CutAnalysisInput(); };
    int shuffleDecks = p.Decks;
    QString shuffleName;
    {
        // The scope destroys the window before the redraw and any further question, so everything
        // needed from its shuffle is copied out first.
        frmstrip window(host, &over);
        window.exec();
        shuffleDecks = ShuffleRecord::At(window.CurrentShuffle().Amount, 1);
        shuffleName = QString::fromStdString(window.CurrentShuffle().ShuffleName.Trimmed());
        m_game.CurrentShuffle = window.CurrentShuffle();
    }
    DrawShoeTrack();
    m_tracker->ClearFirstShuffleShown();
    const bool isOn = p.TrackingOn != 0;
    if (!wasOn && isOn) m_tracker->StartRandomShoe();
    bool decksChanged = false;
    if (isOn && shuffleDecks != p.Decks) {
        // The tracked shuffle is for another deck count: the game changes only when the user says
        // so; otherwise tracking goes off and the game keeps its decks.
        const bool fits = shuffleDecks >= 1 && shuffleDecks <= 8;
        const QString text = QStringLiteral("The shuffle \"%1\" is for %2 decks; this game deals %3 decks.")
                                 .arg(shuffleName)
                                 .arg(shuffleDecks)
                                 .arg(p.Decks);
        // A deck count outside 1..8 skips the question and goes straight to the branch that turns
        // tracking off.
        if (fits && m_services.Messages.Confirm(
                        QStringLiteral("Number of Decks"),
                        text + QStringLiteral("\n\nDeal %1 decks from now on?").arg(shuffleDecks), &over)) {
            // The player record and the run's start state both receive the new count, so they
            // agree when the fresh shoe is started below.
            p.Decks = static_cast<std::int16_t>(shuffleDecks);
            m_game.Start.Run.DecksInPlay = static_cast<std::int16_t>(shuffleDecks);
            p.PlayZoneOn = 0;
            decksChanged = true;
            SavePlayer(m_services.Players, p, m_game.PlayerNumber());
            m_services.Notices.ShowMessage(QStringLiteral("Number of decks changed. Cards randomized."),
                                           &over);
        } else {
            p.TrackingOn = 0;
            SavePlayer(m_services.Players, p, m_game.PlayerNumber());
            m_services.Notices.ShowMessage(
                text + QStringLiteral(
                           " Shuffle tracking is off; choose a shuffle for %1 decks to track this game.")
                           .arg(p.Decks),
                &over);
            // The table hook is called only if tracking was on before the window opened. The early
            // return then skips the fresh-shoe step below, and the game keeps its decks.
            if (wasOn && m_hooks.ApplyTableDialog) m_hooks.ApplyTableDialog(kTrackingChanged);
            m_view->ClearPictures();
            return;
        }
    }
    // Reached when tracking has just been switched on or the deck count was changed. With tracking
    // on before and after and the decks unchanged, the current shoe is left alone.
    if (isOn && (decksChanged || wasOn != isOn)) {
        m_tracker->StartRandomShoe();
        if (m_hooks.ApplyTableDialog) m_hooks.ApplyTableDialog(kTrackingChanged);
        // A pending cut card would refer to the shoe that has just been replaced.
        m_game.Table.CutCardPending = false;
    }
    if (!isOn) m_view->ClearPictures();
}

// The registered tool keeps a reference to `tracking`, which must therefore exist for as long as
// the tool can be invoked.
void RegisterShuffleTools(TableTools& tools, TableShuffleTracking& tracking) {
    tools.Register(QStringLiteral("ovshuffle"),
                   [&tracking](const TableToolContext& c) { tracking.OpenShuffleWindow(c.Table); });
}

}  // namespace ovanta
