#include "shell/SwitchTableFormat.h"

#include <QApplication>
#include <QPointer>

#include "engine/Options.h"
#include "game/Game.h"
#include "graphics/ControlBar.h"
#include "graphics/FeltBuild.h"
#include "graphics/FeltCanvas.h"
#include "graphics/RasterOp.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/TableCardFace.h"
#include "layout/LayoutBuild.h"
#include "layout/PlayerLayoutInputs.h"
#include "layout/SeatModel.h"
#include "layout/ShoeTrackPlaces.h"
#include "round/TableModelReset.h"
#include "round/TableView.h"
#include "shell/Services.h"
#include "shell/SizeMenu.h"
#include "shell/TableCanvas.h"
#include "shell/TableControls.h"
#include "shell/frmtable.h"
#include "shell/frmtableView.h"

namespace ovanta {

namespace {

constexpr int kTournamentFormat = 7;
constexpr int kOrdinaryPlay = 2;

// The build lays out the consistent options; the run goes on with them (the record in memory
// follows the table in force) but nothing is written here.
void KeepConsistentOptions(const LayoutInputs& requested, PlayerRecord& record) {
    const LayoutInputs consistent = MakeConsistent(requested);
    for (int n = 0; n <= kLastOption; ++n) {
        if (consistent.Option(n) != requested.Option(n)) SetOption(record, n, consistent.Option(n));
    }
    record.Players = consistent.Players;
    record.TournamentMode = consistent.TournamentMode;
}

// A tip stays on its line while tipping is allowed, a side bet in its ring while Over/Under 13 is
// on. Only on the ordinary table that draws the line and the rings, and only where the user sits
// again: a moved seat would leave them on a hand that is no longer the user's.
RebuildKeeps KeepsAtRebuild(const PlayerRecord& player, bool sameSeats) {
    const bool places =
        sameSeats && player.TournamentMode == kOrdinaryPlay && !GetOption(player, Opt::MultipleAction);
    return {places && GetOption(player, Opt::TippingAllowed), places && GetOption(player, Opt::OverUnder13)};
}

void HourglassOn() {
    if (QApplication::instance() != nullptr) QApplication::setOverrideCursor(Qt::WaitCursor);
}
void HourglassOff() {
    if (QApplication::instance() != nullptr) QApplication::restoreOverrideCursor();
}

CardSetInputs CardInputsOf(const LayoutInputs& in, const TableLayout& layout) {
    CardSetInputs cards;
    cards.SizeClass = layout.SizeClass;
    cards.TableWidth = layout.TableSize.Width;
    cards.UltraReal = layout.UltraReal;
    cards.HeadOn = in.Option(Opt::HeadOn);
    cards.HalfSizeFelt = in.Option(Opt::HalfSizeFelt);
    cards.CardSize = {layout.CardSize.Width, layout.CardSize.Height};
    return cards;
}

// The shoe and tray drawing's view of the new table.
void SetShoeTray(const LayoutInputs& in, const TableLayout& layout, const CardSetMetrics& metrics, Game& game,
                 Services& services) {
    ShoeTray& shoe = services.Shoe;
    const double scale = layout.LayoutScale(1.0);
    shoe.SizeClass = layout.SizeClass;
    shoe.LayoutScale = scale;
    shoe.DealerSide = layout.DealerSide;
    shoe.Gauge = layout.ShoeGauge;
    shoe.GaugeTextureTop = metrics.GaugeTextureTop;
    shoe.ChipWidth = layout.ChipSize.Width;
    shoe.CardSize = {layout.CardSize.Width, layout.CardSize.Height};
    shoe.cmdcontLeft = static_cast<int>(layout.Controls.cmdcont.Left);
    shoe.Options.TrayShown = in.Option(Opt::DiscardTrayShown);
    shoe.Options.SuppressCutCard = in.Option(Opt::SuppressCutCard);
    shoe.Options.HeadOn = in.Option(Opt::HeadOn);
    shoe.Options.UltraReal = layout.UltraReal;
    shoe.Options.SuppressShoe = in.Option(Opt::SuppressShoe);
    shoe.Options.SuppressTray = in.Option(Opt::SuppressDiscardTray);
    // The photo alignment read at start (adjfile.bbb) lines up the Ultra-Real shoe and tray.
    shoe.Adjust.Entries = game.Files.TrayAdjustTable;
    shoe.Box = ClassicTrayPlace(scale, layout.DealerSide, layout.TableSize.Width);
    shoe.TrayPicShown = 0;
    shoe.ShoePicShown = 0;

    LoadPhotoMasks(services.Surfaces, services.ProgramPictures, layout.SizeClass);
    LayOutTableTray(game, services, layout.TableSize.Width);
    // Only the Head-On table draws its own tray; the tiled inside is built once and kept for it.
    if (shoe.Options.HeadOn) {
        LoadTrayFill(services.Surfaces, services.DataPictures);
        if (shoe.Real.set9n.isNull()) LoadTrayInside(shoe.Real, services.DataPictures);
    } else {
        UnloadTrayInside(shoe.Real);
    }
}

void SetChips(const TableLayout& layout, const CardSetMetrics& metrics, const PlayerRecord& player,
              Services& services) {
    ChipTable& chips = services.Chips;
    chips.Options = ChipOptionsOf(player);
    SetChipMetrics(chips, metrics, layout.SizeClass, layout.LayoutScale(1.0));
    for (std::size_t k = 0; k < chips.BankPos.size(); ++k)
        chips.BankPos[k] = {layout.BankPos[k].X, layout.BankPos[k].Y};
    chips.BankTextPos = {layout.BankTextPos.X, layout.BankTextPos.Y};
    chips.BankChipsShown.fill(-1);
}

// The shoe as the pictures see it, wherever they are drawn from.
ShoeCounts ShoeCountsOf(const Game& game) {
    const PlayerRecord& player = game.Player();
    const TableModel& t = game.Table;
    const Shoe& shoe = t.ShoeState;
    ShoeCounts c;
    c.CardsDealt = shoe.CardsDealt;
    c.CardsPerDeck = shoe.CardsPerDeck;
    c.Decks = player.Decks > 0 ? player.Decks : c.Decks;
    c.DecksInPlay = game.Start.Run.DecksInPlay > 0 ? game.Start.Run.DecksInPlay : c.Decks;
    c.ShoePenetration = t.ShoePenetration;
    c.RoundsPerShoe = player.RoundsPerShoe;
    c.BurnCards = player.BurnCards;
    // The cards the gauge leaves out once the cut card has come out of the shoe.
    c.CutCardOut = t.CutCardOut ? kCutCardOut : 0;
    c.CutCardArmed = t.CutCardPending;
    c.ShuffleForced = t.ForcedShuffle;
    c.BurnShowing = t.BurnShowing;
    c.HandCardCodes = t.HandCardCodes;
    return c;
}

// The deal control's picture, in the control's own size, shown on the control; the shoe gauge
// redraws it with the cut card when the dealing reaches the cut.
void ShowControlBar(const TableLayout& layout, const CardSetMetrics& metrics, Game& game, Services& services,
                    frmtable& table) {
    TableSurfaces& surfaces = services.Surfaces;
    const QRect place = ScreenRect(layout.Controls.cmdcont);
    surfaces.cmdcont = NewBitmap(place.width(), place.height());
    surfaces.cmdcont.fill(FromColorRef(game.Player().DealControlBackColor));
    // A new bar: the next shoe drawing draws the gauge whole.
    services.Shoe.ShoeGaugeCut = -1;
    ControlBarInputs bar;
    bar.SizeClass = layout.SizeClass;
    bar.DealerSide = layout.DealerSide;
    bar.HeadOn = services.Shoe.Options.HeadOn;
    bar.UltraReal = layout.UltraReal;
    bar.SpriteY = metrics.GaugeTextureTop;
    bar.CutCardColor = FromColorRef(game.Player().CutLineColor).rgb();
    DrawControlBar(surfaces, bar);
    table.SetControlBarPicture(&surfaces.cmdcont);
    const QPointer<frmtable> window(&table);
    services.Shoe.DrawControlBar = [&surfaces, bar, window](bool cutCardDue) {
        ControlBarInputs now = bar;
        now.CutCardDue = cutCardDue;
        DrawControlBar(surfaces, now);
        if (window) window->ControlBarChanged();
    };
}

// What the card drawing reads of the player's options and speeds, apart from the table's look.
void ReadCardOptions(DrawCardOptions& o, const PlayerRecord& player) {
    o.AnimateCards = GetOption(player, Opt::AnimateCards);
    o.FirstDealerCardUp = GetOption(player, Opt::FirstDealerCardUp);
    o.PeekOnAce = GetOption(player, Opt::DealerPeeksOnAce);
    o.PeekOnTen = GetOption(player, Opt::DealerPeeksOn10);
    o.CardSounds = GetOption(player, Opt::SoundDevice);
    o.WarpedCards = GetOption(player, Opt::WarpedTensAces) && GetOption(player, Opt::HeadOn);
    o.PlayerSpeed = player.PlayerSpeed;
    o.TournamentMode = player.TournamentMode;
}

// The window's card drawing reads the table model and the layout in force; the shoe and tray
// pictures follow the model's counts.
void SetCardDrawing(const LayoutInputs& in, const CardSetMetrics& metrics, Game& game, Services& services,
                    frmtable& table) {
    if (!services.TableWaits) return;
    const PlayerRecord& player = game.Player();
    services.CardFace = FaceLayoutFrom(metrics, game.Layout.SizeClass, in.Option(Opt::UltraReal));
    services.CardDrawing = std::make_unique<DrawCardContext>(DrawCardContext{services.Surfaces,
                                                                             services.CardFace,
                                                                             game.Layout,
                                                                             game.Table,
                                                                             *services.TableWaits,
                                                                             {},
                                                                             0,
                                                                             {},
                                                                             {},
                                                                             {},
                                                                             table.ViewAdapter()});
    // The table's look is fixed by the layout; the rest is read again at every card (below).
    services.CardDrawing->Options.UltraReal = in.Option(Opt::UltraReal);
    ReadCardOptions(services.CardDrawing->Options, player);
    services.CardDrawing->Random = [&game] { return game.Random.Rnd(); };
    services.CardDrawing->PlaySound = [&table](const std::string& file) { table.PlaySoundFile(file); };
    services.CardDrawing->FaceInputs = [&game, &table, &services](int slot, int card) {
        CardFaceInputs face = TableFaceInputs(game.Player(), card, table.ActionEnabled(ActionButton::Stand));
        if (face.MarkTheCards && services.ShoeMarkAt && slot >= 0 && slot < kCardSlots)
            face.ShoeMark = services.ShoeMarkAt(game.Table.HandCardShoePos[static_cast<std::size_t>(slot)]);
        return face;
    };
    // Settings changed between rounds (speed bar, animation, sounds, peeks) reach the next card.
    table.ViewAdapter().SetCardDrawing([&services, &game] {
        DrawCardContext* cards = services.CardDrawing.get();
        if (cards != nullptr) ReadCardOptions(cards->Options, game.Player());
        return cards;
    });
    // The Ultra-Real shoe picture covers the cards beside it: they are drawn again over it.
    services.Shoe.RedrawCard = [&game, &services, &table](int slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (!services.CardDrawing || at >= game.Table.HandCardValues.size() ||
            game.Table.HandCardValues[at] == 0 || table.ViewAdapter().CardCollected(slot))
            return;
        DrawCardContext& cards = *services.CardDrawing;
        const int animation = cards.CardAnim;
        cards.CardAnim = 0;
        DrawCard(cards, slot, game.Table.HandCardCodes[at], 1);
        cards.CardAnim = animation;
    };
    table.ViewAdapter().SetDealerCardsWay([&game] {
        const PlayerRecord& p = game.Player();
        return frmtableView::DealerCardsWay{GetOption(p, Opt::DealerCardsLeftToRight),
                                            GetOption(p, Opt::HeadOn)};
    });
    table.ViewAdapter().SetChipFlight(*services.TableWaits, [&game] {
        const PlayerRecord& p = game.Player();
        ChipFlight flight;
        flight.AnimateChips = GetOption(p, Opt::AnimateChips);
        flight.PlayerSpeed = p.PlayerSpeed;
        flight.AnimSteps = game.Startup.AnimSteps;
        flight.CurrentHand = game.Table.CurrentHand;
        flight.CutCardOut = game.Table.CutCardOut ? 1 : 0;
        flight.SecondUserSeat = game.Table.UserSpots.Second;
        return flight;
    });
    table.ViewAdapter().SetShoeDrawing([&game, &services, &table](int, DrawMode mode) {
        const ShoeCounts counts = ShoeCountsOf(game);
        const int trayMode = mode == DrawMode::BackOnly ? 3 : 0;
        // The tray shows every card swept into it since the shuffle: the empty tray, then its fill.
        DrawTray(services.Surfaces, services.Shoe, counts, services.DataPictures, trayMode);
        FillTray(services.Surfaces, services.Shoe, counts, services.DataPictures, services.ProgramPictures,
                 trayMode);
        FillShoe(services.Surfaces, services.Shoe, counts, services.DataPictures, services.ProgramPictures);
        table.TableChanged(QRect(0, 0, services.Surfaces.TableWidth, services.Surfaces.TableHeight));
    });
}

// The shoe-track pictures belong to shuffle tracking; the format switch only places them.
void PlaceShoeTrackPictures(frmtable& table, const TableLayout& layout, bool alwaysVisible) {
    for (int i = 0; i < 2; ++i) {
        auto* picture = table.frmtableX().findChild<QWidget*>(QStringLiteral("PicST(%1)").arg(i));
        if (picture == nullptr) continue;
        const Rect16& r = layout.PeekZones[static_cast<std::size_t>(6 + i)];
        picture->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        picture->raise();
        picture->setVisible(alwaysVisible);
    }
}

}  // namespace

void ShowLimitSign(int pair, Game& game, frmtable& table) {
    const LimitSignLook look = MakeLimitSign(game.Player(), pair, game.Layout.DealerSide);
    game.Table.TableMinimum = look.TableMinimum;
    game.Table.TableMaximum = look.TableMaximum;
    table.ShowLimitSign(look);
}

std::string SwitchTableFormat(std::int16_t& format, Game& game, Services& services, frmtable& table,
                              const TableFormatHooks& hooks) {
    PlayerRecord& player = game.Player();
    if (table.isVisible() && table.isMinimized()) table.showNormal();
    TableView& view = table.View();
    view.HideCountPeek();

    if (format == kTournamentFormat) {
        if (hooks.TournamentSetUp) hooks.TournamentSetUp();
        // The set-up switched to the table it built; a caller storing 7 would set the tournament up
        // anew at the next start and lose the round under way.
        format = player.TableFormat;
        return {};
    }
    const int layoutFormat = format;
    if (format == 6) {
        SetOption(player, Opt::MultipleAction, true);
        format = 3;
    } else {
        SetOption(player, Opt::MultipleAction, false);
    }

    view.ShowTurnMarker(0);
    HourglassOn();
    LayoutInputs requested = LayoutInputsFromPlayer(player, player.SizeClass, layoutFormat);
    // A new format seats the table anew; the model keeps who sits where from here.
    requested.Seats = AssignSeats(requested);
    const LayoutInputs in = MakeConsistent(requested);
    TableLayout layout = game.Layout;
    TableSurfaces& surfaces = services.Surfaces;
    if (std::string error = BuildTableWithFelt(requested, layout, services.ProgramPictures, surfaces,
                                               frmtable::TableDesign());
        !error.empty()) {
        HourglassOff();
        return error;
    }
    KeepConsistentOptions(requested, player);
    const CardSetMetrics metrics = RebuildCards(surfaces, services.ProgramPictures, CardInputsOf(in, layout));
    SetShoeTray(in, layout, metrics, game, services);
    SetChips(layout, metrics, game.Player(), services);

    PlaceShoeTrackZones(layout, game.Table.DecksInPlay);
    table.ApplyLayout(layout, requested);
    PlaceShoeTrackPictures(table, layout,
                           player.TrackingDisplayFlags[PlayerRecord::kTrackPicsAlwaysShown] != 0);
    table.PlaceTray(PlaceRealTray(services.Shoe.Real.Layout, in.Option(Opt::HeadOn), layout.DealerSide,
                                  layout.TableSize.Width, layout.TableSize.Height, layout.Controls.cmdhide,
                                  layout.Controls.cmdcust),
                    &surfaces.destpic);
    services.Shoe.Real.Shown = [&table] { table.TrayChanged(); };
    // The seat boxes framed drawings of the old table, in its places; kept, the next clean-up would
    // restore the felt over whatever lies there now (the bankroll rack at another size).
    surfaces.SeatBoxes.EmptyAll();
    surfaces.frmtableX = surfaces.theback.copy();
    table.ShowSurfaces(surfaces);
    table.ViewAdapter().SetChipDrawing(&surfaces, &services.Chips);
    ShowControlBar(layout, metrics, game, services, table);
    // The empty tray and the shoe as the round left it (full at a new shoe).
    const ShoeCounts counts = ShoeCountsOf(game);
    DrawTray(surfaces, services.Shoe, counts, services.DataPictures, 0);
    // The tray with what it holds: the Ultra-Real photo and a mid-shoe Head-On tray are drawn by
    // nothing else until the next discard.
    FillTray(surfaces, services.Shoe, counts, services.DataPictures, services.ProgramPictures, 0);
    FillShoe(surfaces, services.Shoe, counts, services.DataPictures, services.ProgramPictures);

    const BetsTable stakes = game.Table.Bets;
    const bool sameSeats = requested.Seats.UserSpots == game.Table.UserSpots;
    const bool keepStakes = hooks.KeepUserStakes && sameSeats;
    ReturnBetsBeforeLayout(game.Table, KeepsAtRebuild(player, sameSeats));
    game.Layout = layout;
    TakeLayoutSeats(requested.Seats, game.Layout.SeatCount, game.Table);
    if (keepStakes) PutBackUserStakes(stakes, game.Table);
    ShowLimitSign(player.LimitChoice, game, table);
    SetCardDrawing(in, metrics, game, services, table);

    const bool surrender =
        GetOption(player, Opt::LateSurrender) || GetOption(player, Opt::EarlySurrenderVs10) ||
        GetOption(player, Opt::MacaoSurrender) || GetOption(player, Opt::SurrenderAnyNumberOfCards);
    view.ShowActionButton(ActionButton::Surrender, surrender && !GetOption(player, Opt::DiscardTrayShown));
    HourglassOff();
    MaximizeSmallScreen(game, table);
    return {};
}

void LayOutTableTray(Game& game, Services& services, int tableWidth) {
    const PlayerRecord& p = game.Player();
    RealTrayLayoutInputs tray;
    tray.LookBits = p.TableTrayLookBits;
    const int inPlay = game.Start.Run.DecksInPlay;
    tray.DecksInPlay = inPlay > 0 ? inPlay : std::max<int>(p.Decks, 1);
    tray.Decks = p.Decks;
    tray.TableWidth = tableWidth;
    tray.SavedThickness = p.TrayThickness;
    tray.CardEdgeColor = static_cast<std::uint32_t>(p.RedColor);
    SetRealTrayLayout(services.Shoe.Real, LayOutRealTray(tray));
}

void RelayEmptyHeadOnTray(Game& game, Services& services, frmtable& table) {
    LayOutTableTray(game, services, game.Layout.TableSize.Width);
    // A table built before Head-On was switched on has no Head-On tray yet: its rebuild draws it.
    if (!services.Shoe.Options.HeadOn) return;
    ShoeCounts counts = ShoeCountsOf(game);
    counts.CardsDealt = 0;
    FillTray(services.Surfaces, services.Shoe, counts, services.DataPictures, services.ProgramPictures, 0);
    table.TableChanged(QRect(0, 0, services.Surfaces.TableWidth, services.Surfaces.TableHeight));
}

void MaximizeSmallScreen(const Game& game, frmtable& table) {
    if (MaximisesOnSmallScreen(game.Player(), game.Start.MaxSizeClass, game.Start.ScreenWidth))
        table.setWindowState(table.windowState() | Qt::WindowMaximized);
}

}  // namespace ovanta
