/*
 * Runs the betting step of a round, from opening the bets to closing them. StepAllowed is the
 * gate: RunBettingPhase shuts it, computer players are reseated and bet, and Close opens it again
 * and may start a queued deal. In a tournament the seats bet in turn and the walk stops at a human
 * with AwaitingBettor; its place stays in the table's BetWalk, and with PendingBetTurn at 1 the
 * next run resumes there. Waits let other handlers change the table, so the state is tested after
 * them and a disturbed step ends as Interrupted.
 */
#include "round/BettingPhase.h"

#include "engine/OptionNumbers.h"
#include "engine/StatusTexts.h"
#include "round/BettorWalk.h"
#include "round/ComputerBets.h"
#include "round/ComputerSeating.h"
#include "round/HandMoney.h"
#include "round/RoundContext.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"
#include "round/TeamPlay.h"

namespace ovanta {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Red sits in the lowest byte of a colour.
constexpr std::uint32_t kRed = 0x0000FF;

bool Ordinary(const BettingSettings& s) {
    return s.Tournament == nullptr;
}

// Runs pending events once; the epoch tells whether a handler moved the round on meanwhile.
[[nodiscard]] bool EventsMovedRoundOn(RoundContext& ctx) {
    return !WaitOn(ctx, 0.0);
}

[[nodiscard]] bool WaitMovedRoundOn(RoundContext& ctx, double seconds) {
    // The epoch is taken before the wait, so a round change made during it shows afterwards even
    // if the wait itself ran to its end.
    const RoundEpochCheck epoch(ctx.Table);
    return !ctx.Round->WaitForPlayers(seconds) || epoch.MovedOn();
}

// Team play: back-counts at this table (or fresh ones) until the count is worth sitting down.
// False when the table was given up meanwhile.
bool WalkToAGoodTable(RoundContext& ctx, BettingSettings& settings) {
    // TeamPlayActive is cleared at the end, also when hopping is not possible. A return of false
    // leaves it set, so the next run of the phase looks for a table again.
    TableModel& table = ctx.Table;
    if (TableHopPossible(settings.CountTags)) {
        ctx.View.ShowStatus(" Looking for a good table ", kWhite);
        // This writes to the caller's settings, so the new deal percentage outlasts the walk.
        settings.DealPercent = TableHopDealPercent(settings.Decks, settings.DealPercent);
        BackCountState state;
        state.WongLevel = settings.WongLevel;
        state.Decks = settings.Decks;
        state.CardsPerDeck = table.ShoeState.CardsPerDeck;
        state.Penetration = settings.DealPercent;
        for (;;) {
            // Count and cards dealt are read afresh on each turn, because the batch or shuffle of
            // the turn before has changed them.
            state.TrueCount = ctx.Counting.Count.TrueCount;
            state.CardsDealt = table.ShoeState.CardsDealt;
            const BackCountStep step = NextBackCountStep(state);
            if (step == BackCountStep::Sit || step == BackCountStep::GiveUp) break;
            if (step == BackCountStep::Shuffle) {
                if (!ctx.Round->ShuffleForFreshTable()) return false;
                // A shuffle stands for moving to another table. With BatchJustDealt false, the
                // next step is judged without a new batch behind it.
                ++state.TablesVisited;
                state.BatchJustDealt = false;
                continue;
            }
            ctx.Round->DealBackCountCards();
            ++state.BatchesDealt;
            state.BatchJustDealt = true;
            // Events run after each batch so that the player can leave; without this the loop
            // would hold the program until it found a table.
            if (EventsMovedRoundOn(ctx) || table.TableAway) return false;
        }
        ctx.View.PlaySound("drip2.wav");
        ctx.View.DrawShoeAndTray(table.ShoeState.CardsDealt, DrawMode::Show);
        ctx.View.ShowStatus("", kWhite);
        if (ctx.Options.On(Opt::TeamPlayShowsCount)) ctx.View.ShowCountPanel();
        if (Ordinary(settings) && !ctx.Options.On(Opt::AlwaysPeekAtCount))
            ctx.View.ShowStatus(kPlaceYourBets, kWhite);
    }
    table.TeamPlayActive = false;
    return true;
}

// The computer players come and go; returns false when the table was taken over meanwhile.
bool ComeAndGo(RoundContext& ctx, BettingSettings& settings) {
    TableModel& table = ctx.Table;
    // With seat selection on and coming and going off, a pending request is dropped before
    // DecideReseat can see it.
    if (settings.SeatSelectionOn && !ctx.Options.On(Opt::PlayersComeAndGo)) table.ReseatRequested = false;
    ReseatInputs in;
    in.PlayersComeAndGo = ctx.Options.On(Opt::PlayersComeAndGo);
    in.SeatSelectionOn = settings.SeatSelectionOn;
    in.ReseatRequested = table.ReseatRequested;
    in.Players = settings.Players;
    in.SelectedComputerSeats = settings.SelectedComputerSeats;
    in.ComputerSeats = CountComputerSeats(table);
    const ReseatDecision decision = DecideReseat(in, ctx.Random);
    if (decision.ClearReseatRequest) table.ReseatRequested = false;
    if (!decision.Reseat) return true;
    table.ReseatRequested = false;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        // Slots where nothing was cleared need no redraw. TableAway is tested after each drawing,
        // so a table given up meanwhile is left as it is.
        if (!ClearComputerSlot(table, hand)) continue;
        DrawHandMoney(ctx, hand, 0);
        if (table.TableAway) return false;
    }
    // This test comes after the clearing, so the computer seats can end up empty with nobody
    // seated in their place.
    if (!MaySeatComputerPlayers(settings.SeatSelectionOn, settings.Players, ctx.Options)) return true;
    if (Ordinary(settings)) {
        SeatComputerPlayers(table, decision.ToSeat, ctx.Options, ctx.Random);
    } else {
        SeatTournamentComputers(table);
    }
    return true;
}

// Ordinary play: each computer seat bets its flat amount, with a pause between players.
BettingOutcome OrdinaryBets(RoundContext& ctx, const BettingSettings& settings) {
    TableModel& table = ctx.Table;
    for (int hand = kFirstSeatHand; hand <= kLastSeatHand; ++hand) {
        // No value means that the slot places no bet here and is passed over; a value of zero is
        // still drawn and runs events, without a pause once the game has started.
        const std::optional<Money> bet = PlaceOrdinarySlotBet(table, hand, ctx.Options);
        if (!bet) continue;
        if (table.TableAway) return BettingOutcome::Interrupted;
        DrawHandMoney(ctx, hand, 0);
        // ComputerBetWait is true just around the wait, and it is cleared before the tests below
        // can return.
        table.ComputerBetWait = true;
        const bool quick = (*bet == Money() || table.ContinueRequested) && table.GameStarted;
        const bool movedOn =
            quick ? EventsMovedRoundOn(ctx) : WaitMovedRoundOn(ctx, PlayerPause(ctx, settings.PlayerDelay));
        table.ComputerBetWait = false;
        // RunBettingPhase shut StepAllowed, so finding it true here means that something else
        // opened the step during the wait.
        if (movedOn || table.StepAllowed || table.TableAway || !table.GameStarted)
            return BettingOutcome::Interrupted;
    }
    return BettingOutcome::Done;
}

bool IsRunning(RoundContext& ctx) {
    return ctx.Host.TournamentRunning();
}

// The settings' arrays count from 0, so seat 1 reads entry 0. Limits, bankrolls and count come
// from the live table, so a bet is sized on the state its seat finds when its turn comes.
TournamentBetInputs BetInputs(const RoundContext& ctx, const TournamentBetting& t, int seat) {
    const std::size_t i = static_cast<std::size_t>(seat - 1);
    TournamentBetInputs in;
    in.Seat = seat;
    in.RiskLevel = t.RiskLevel[i];
    in.Aggression = t.Aggression[i];
    in.BettingMode = t.BettingMode[i];
    in.TableMinimum = ctx.Table.TableMinimum;
    in.TableMaximum = ctx.Table.TableMaximum;
    for (std::size_t k = 0; k < 6; ++k)
        in.SeatBankrolls[k] = ctx.Table.SeatBankrolls[k];
    in.RoundStartBankroll = ctx.Table.RoundStartBankrolls[i];
    in.LastBet = ctx.Table.PreviousSeatBets[i];
    in.TrueCount = ctx.Counting.Count.TrueCount;
    in.CutCardOut = ctx.Table.CutCardOut;
    in.FixedHands = t.FixedHands;
    in.Played = t.MinutesPlayed;
    in.RoundLength = t.RoundLength;
    in.TwoPlayersAdvance = t.TwoPlayersAdvance;
    in.TournamentRound = t.TournamentRound;
    in.TwoPlayersFirstRound = t.TwoPlayersFirstRound;
    return in;
}

// Just the hands reported as cleared are redrawn.
void ClearForWalk(RoundContext& ctx) {
    for (int hand : ClearComputerBetsForWalk(ctx.Table))
        DrawHandMoney(ctx, hand, 0);
}

// The tournament's bettor walk from NextBettor on: computer seats bet, the walk stops at a human.
BettingOutcome WalkBettors(RoundContext& ctx, const BettingSettings& settings) {
    // Nothing here resets BetWalk: a fresh start sets it up first, and a resumed call goes on from
    // where the last one stopped.
    TableModel& table = ctx.Table;
    TournamentBetting& t = *settings.Tournament;
    ctx.Host.ParkHumanBankroll();
    ctx.View.ShowTurnMarker(0);
    for (;;) {
        const BettorStep step = NextBettorStep(table.BetWalk, table, table.HumanPlayers, t.RotateFirstBet);
        const int seat = SeatOfHand(step.Slot);
        switch (step.Action) {
            case BettorAction::Done:
                return BettingOutcome::Done;
            case BettorAction::Skip:
                continue;
            case BettorAction::SecondPassBegins:
                ctx.Host.ParkHumanBankroll();
                ctx.View.ShowTurnMarker(0);
                continue;
            case BettorAction::Redraw:
                DrawHandMoney(ctx, step.Slot, 0);
                continue;
            case BettorAction::StopAtHuman:
                // Opening the gate lets the phase be run again once the human has bet. Close is
                // not called on this path, so no queued deal starts from here.
                table.StepAllowed = true;
                ctx.Host.BetsClosed();
                if (table.HumanPlayers >= 2) {
                    // The value is 10 times the seat's first hand slot plus a digit: seat 3 starts
                    // at slot 18 and gives 186.
                    ctx.View.ShowTurnMarker(seat * 60 + 6);
                    ctx.Host.HandOverTurn(seat, " Bet");
                    table.ContinueRequested = false;
                    // This sends the next run into the resume branch; otherwise it would start a
                    // fresh walk and clear the computer bets already placed.
                    table.PendingBetTurn = 1;
                }
                return BettingOutcome::AwaitingBettor;
            case BettorAction::ComputerBets: {
                const TournamentBet bet = SizeTournamentBet(BetInputs(ctx, t, seat));
                // Sizing can raise this flag but not lower it; RunBettingPhase resets it each time
                // it gets past the start test.
                if (bet.EndGamePhase) table.EndGamePhase = true;
                const std::size_t i = static_cast<std::size_t>(seat - 1);
                // The choice is made before the bet is taken and drawn, and it depends on whether
                // the seat has used its secret bet already.
                table.SecretBetThisRound[i] =
                    DecideSecretBet(t.SecretBetAllowed, bet.Bet, table.SecretBetUsed[i], t.FixedHands,
                                    t.MinutesPlayed, t.RoundLength, ctx.Random);
                if (table.SecretBetThisRound[i]) table.SecretBetUsed[i] = true;
                TakeTournamentBet(table, seat, bet.Bet);
                DrawHandMoney(ctx, step.Slot, 0);
                bool movedOn = false;
                // When a deal is already queued, events run first and then a third of the pause: a
                // player delay of 3 seconds becomes 1. The shorter wait is skipped if the events
                // moved the round on.
                if (table.ContinueRequested && table.GameStarted) {
                    movedOn =
                        EventsMovedRoundOn(ctx) || !WaitOn(ctx, PlayerPause(ctx, settings.PlayerDelay) / 3.0);
                } else {
                    movedOn = WaitMovedRoundOn(ctx, PlayerPause(ctx, settings.PlayerDelay));
                }
                // The tournament itself can end during the wait, hence the extra test beside those
                // of ordinary play.
                if (movedOn || table.StepAllowed || table.TableAway || !table.GameStarted || !IsRunning(ctx))
                    return BettingOutcome::Interrupted;
                continue;
            }
        }
    }
}

// A resumed walk: the human before NextBettor must have bet within the limits.
bool HumanBetPasses(RoundContext& ctx) {
    // The walk has already moved past the human, so the slot to check is six back: a NextBettor of
    // 24 checks slot 18, seat 3, whose bet is entry 0 of HumanSeatBets.
    TableModel& table = ctx.Table;
    const int slot = table.BetWalk.NextBettor - 6;
    // Without turn-taking, before the first seat, or behind a computer seat there is no human bet
    // to check, and the walk may go on.
    if (!table.TurnTaking || slot < kFirstSeatHand ||
        table.SeatKinds.at(static_cast<std::size_t>(slot)) != SeatKind::Human)
        return true;
    const int seat = SeatOfHand(slot);
    const std::string_view text = HumanBetLimitText(table.HumanSeatBets[static_cast<std::size_t>(seat - 3)],
                                                    table.TableMinimum, table.TableMaximum);
    if (text.empty()) return true;
    ctx.View.ShowStatus(std::string(text), kRed);
    table.HandInProgress = false;
    ctx.View.ShowTurnMarker(10 * slot + 1);
    table.ContinueRequested = false;
    // The caller has just set this to 0. Setting it again, with BetWalk untouched, makes the next
    // run check the same human once more.
    table.PendingBetTurn = 1;
    table.StepAllowed = true;
    ctx.Host.BetsClosed();
    return false;
}

// The gate opens before StepRound, so a queued deal finds the betting step finished. Interrupted
// here means that this deal did not go through.
BettingOutcome Close(RoundContext& ctx) {
    ctx.Table.StepAllowed = true;
    // Closed before a queued deal runs: its checks wait with the bets closed.
    ctx.Host.BetsClosed();
    if (ctx.Table.ContinueRequested && !ctx.Round->StepRound()) return BettingOutcome::Interrupted;
    return BettingOutcome::Done;
}

}  // namespace

BettingOutcome RunBettingPhase(RoundContext& ctx, BettingSettings& settings) {
    TableModel& table = ctx.Table;
    TournamentBetting* tournament = settings.Tournament;
    if (tournament != nullptr && !IsRunning(ctx)) {
        // Nothing takes the bets before the Start: bets the table holds wait as for the deal.
        if (table.StepAllowed) ctx.Host.BetsClosed();
        return BettingOutcome::NotStarted;
    }
    table.EndGamePhase = false;
    ctx.Host.HelperIdle();
    // PlaceBetsSpoken keeps the call to one per reset, even though this part also runs when the
    // step below turns out to be under way.
    if (ctx.Host.HelperAtTable() && ctx.Options.On(Opt::UltraReal) && !table.PlaceBetsSpoken) {
        table.PlaceBetsSpoken = true;
        ctx.Host.HelperSpeak("Place your bets");
    }
    // A second call while betting is in progress ends here, before it can open the bets again or
    // disturb the walk.
    if (!table.StepAllowed) return BettingOutcome::AlreadyRunning;
    table.StepAllowed = false;
    ctx.Host.BetsOpened();
    MoveRoundTo(table, RoundPhase::Betting);

    if (tournament != nullptr) {
        ctx.View.EnableControl(TableControl::Stop, true, 0);
        if (table.PendingBetTurn == 1 && (table.TurnTaking || tournament->RotateFirstBet)) {
            // This is cleared before the check, since both HumanBetPasses and the walk may set it
            // again for a later turn.
            table.PendingBetTurn = 0;
            if (!HumanBetPasses(ctx)) return BettingOutcome::AwaitingBettor;
            const BettingOutcome walked = WalkBettors(ctx, settings);
            if (walked != BettingOutcome::Done) return walked;
            return Close(ctx);
        }
        // Humans are counted on a fresh start; a resumed walk has returned above and keeps the
        // number it began with.
        table.HumanPlayers =
            static_cast<std::int16_t>(CountHumanPlayers(tournament->SeatHuman, tournament->SeatInPlay));
        if (ApplyHumansTournamentOptions(ctx.Options, table.HumanPlayers)) ctx.View.StopStepTimer();
    }

    ctx.View.FocusDealControl();
    if (table.TeamPlayActive && !WalkToAGoodTable(ctx, settings)) return BettingOutcome::Interrupted;
    ctx.View.FocusDealControl();
    ctx.Host.ArmBettingTimer();

    // The cap is applied before ComeAndGo, which passes the number of players on to the reseating
    // decision, and it is written back to the settings.
    settings.Players = CapComputerPlayers(settings.Players, table.SeatCount, ctx.Options);
    ctx.View.ShowControl(TableControl::Marker, MarkersButtonVisible(table, tournament == nullptr), 0);
    if (!ComeAndGo(ctx, settings)) return BettingOutcome::Interrupted;

    if (tournament == nullptr) {
        const BettingOutcome placed = OrdinaryBets(ctx, settings);
        if (placed != BettingOutcome::Done) return placed;
        return Close(ctx);
    }
    // The walk is set up and the old computer bets cleared before the first seat bets. A stop at a
    // human returns below without closing, and the resume branch finishes the job.
    table.BetWalk = StartBettorWalk(table, tournament->RotateFirstBet);
    ClearForWalk(ctx);
    const BettingOutcome walked = WalkBettors(ctx, settings);
    if (walked != BettingOutcome::Done) return walked;
    return Close(ctx);
}

}  // namespace ovanta
