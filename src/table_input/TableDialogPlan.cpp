/*
 * Compares the player record after a table dialog with a snapshot taken before it, brings options
 * that depend on each other into agreement, and returns flags telling the table what to do next.
 * TakeTableSnapshot has to run before the dialog can write to the record; its result then goes to
 * PlanTableDialog. Corrections are written straight into the record, so later conditions read
 * options that earlier steps have already changed, and the order of the steps is part of the
 * result. Nothing is drawn, dealt or saved here.
 */
#include "table_input/TableDialogPlan.h"

#include <algorithm>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

// The TournamentMode value that means no tournament; the planner treats every other value as one.
constexpr int kOrdinaryPlay = 2;
constexpr std::int32_t kGreenFelt = 0x008000;  // RGB(0, 128, 0) as 0xBBGGRR
constexpr std::int32_t kRedText = 0x0000FF;    // RGB(255, 0, 0)

void AllOff(PlayerRecord& player, std::initializer_list<int> options) {
    for (const int n : options)
        SetOption(player, n, false);
}

bool AnyOn(const PlayerRecord& player, std::initializer_list<int> options) {
    return std::any_of(options.begin(), options.end(), [&](int n) { return GetOption(player, n); });
}

// Meaningful only for numbers listed in kOptions: the snapshot answers false for an unlisted one,
// so such an option would count as changed whenever it is on.
bool Changed(const PlayerRecord& player, const TableSnapshot& before, int n) {
    return GetOption(player, n) != before.Option(n);
}

bool AnyChanged(const PlayerRecord& player, const TableSnapshot& before, std::initializer_list<int> options) {
    return std::any_of(options.begin(), options.end(), [&](int n) { return Changed(player, before, n); });
}

}  // namespace

// The place of a number in kOptions is its index in Options: 20 stands third, so it reads
// Options[2]. An unlisted number gives false instead of an error.
bool TableSnapshot::Option(int n) const {
    const auto* found = std::find(kOptions.begin(), kOptions.end(), n);
    return found != kOptions.end() && Options.at(static_cast<std::size_t>(found - kOptions.begin()));
}

TableSnapshot TakeTableSnapshot(const PlayerRecord& player, int code) {
    TableSnapshot s;
    s.Decks = player.Decks;
    // Two deck counts are kept because they answer different questions. With 6 decks and code 8,
    // Decks stays 6 and RebuildDecks becomes -1: the rebuild test fires, while the shuffle test
    // still sees unchanged decks.
    s.RebuildDecks = code == TableDialogCode::Drills || code == TableDialogCode::TrackingChanged
                         ? std::int16_t{-1}
                         : player.Decks;
    s.CasinoNumber = player.CasinoNumber;
    s.TournamentMode = player.TournamentMode;
    s.TournamentPlayers = player.TournamentPlayers;
    for (std::size_t i = 0; i < TableSnapshot::kOptions.size(); ++i)
        s.Options[i] = GetOption(player, TableSnapshot::kOptions[i]);
    return s;
}

// PlanTableDialog applies this to Seven and 1/2 as well. The player count is only capped, never
// raised: 6 becomes 4, 3 stays 3.
void ApplyMultipleActionRestrictions(PlayerRecord& player) {
    AllOff(player, {Opt::TippingAllowed, Opt::DealerErrors, Opt::CardsDealtFaceDown, Opt::DealerPeeksOn10,
                    Opt::DealerPeeksOnAce, Opt::TippingOnDoubleAndSplit, Opt::DoubleExposure,
                    Opt::TenUpExposesHoleCard, Opt::OverUnder13, Opt::RoyalMatch, Opt::TwentyOneMadness,
                    Opt::Super7s, Opt::RedBlack, Opt::BustOut, 136});
    if (player.Players > 4) player.Players = 4;
}

// Clearing Multiple Action and the tournament mode here also keeps PlanTableDialog out of its
// later branches for both.
void ApplyHeadOnRestrictions(PlayerRecord& player) {
    AllOff(player,
           {Opt::DealerErrors, Opt::MultipleAction, Opt::DealerCardsLeftToRight, Opt::PlayersComeAndGo,
            Opt::PlayButtons, Opt::TippingAllowed, Opt::TippingOnDoubleAndSplit});
    player.TournamentMode = kOrdinaryPlay;
}

TableDialogPlan PlanTableDialog(PlayerRecord& p, const TableSnapshot& before, const TableDialogFacts& facts) {
    TableDialogPlan plan;
    // Comes before every deck comparison. If the table had 6 decks and the dialog chose 8, the
    // record is back at 6 here and no shuffle falls due.
    if (facts.TablePictureWidth != 1024 && GetOption(p, Opt::HeadOn) && p.Decks > 6) {
        p.Decks = 6;
        plan.DecksReducedForHeadOn = true;
    }
    // Set ahead of the tournament return below, so a casino change is still reported when a
    // tournament starts in the same dialog.
    plan.CheckpointRow = GetOption(p, Opt::LogAllHands) && p.CasinoNumber != before.CasinoNumber;
    if (GetOption(p, Opt::HeadOn) && GetOption(p, Opt::WarpedTensAces)) {
        // The Head-On table of warped cards: the green felt, its texts red.
        p.FeltColor = kGreenFelt;
        p.MoneyTextColor = kRedText;
    }
    if (GetOption(p, Opt::SevenAndAHalf)) SetOption(p, Opt::AnimateCards, false);
    // Not final: the Multiple Action restrictions and Super 7's further down can switch both peeks
    // off again.
    if (GetOption(p, Opt::DoubleExposure)) {
        SetOption(p, Opt::DealerPeeksOn10, true);
        SetOption(p, Opt::DealerPeeksOnAce, true);
    }
    // Has to precede the tournament test: it puts the mode back to ordinary play, so a Head-On
    // table never reaches the tournament set-up.
    if (GetOption(p, Opt::HeadOn)) {
        plan.HeadOnTray = true;
        ApplyHeadOnRestrictions(p);
    }
    // Both halves are needed: an unchanged tournament goes on to the full comparison, and so does
    // a return to ordinary play. The early return leaves the remaining flags false and the option
    // rules below unapplied.
    if (p.TournamentMode != before.TournamentMode && p.TournamentMode != kOrdinaryPlay) {
        SetOption(p, Opt::UltraReal, false);
        plan.SmallerTableSize = facts.SizeClass == 3;
        plan.SetupTournament = true;
        return plan;
    }

    if (GetOption(p, Opt::MultipleAction) || GetOption(p, Opt::SevenAndAHalf))
        ApplyMultipleActionRestrictions(p);
    if (GetOption(p, Opt::MultipleAction)) {
        SetOption(p, Opt::UltraReal, false);
        plan.SmallerTableSize = facts.SizeClass == 3;
    }
    // Leaving the game is recognised from the snapshot; insurance and ties then get fixed values,
    // not the ones they had earlier.
    if (GetOption(p, Opt::SevenAndAHalf)) {
        SetOption(p, Opt::Insurance, false);
        SetOption(p, Opt::LateSurrender, true);
        SetOption(p, Opt::DealerWinsTies, true);
    } else if (before.Option(Opt::SevenAndAHalf)) {
        SetOption(p, Opt::Insurance, true);
        SetOption(p, Opt::DealerWinsTies, false);
    }
    // Runs after the Double Exposure step above, so with both options on, the peeks end up off.
    if (GetOption(p, Opt::Super7s)) AllOff(p, {Opt::DealerPeeksOn10, Opt::DealerPeeksOnAce});
    if (GetOption(p, Opt::DoubleExposure)) AllOff(p, {Opt::Insurance, Opt::InsureBlackjackOnly});
    plan.StartSessionLog = GetOption(p, Opt::LogAllHands) && !before.Option(Opt::LogAllHands);
    if (p.TournamentMode != kOrdinaryPlay) AllOff(p, {Opt::TeamPlay, Opt::TeamPlayShowsCount});
    plan.TeamPlayOn = AnyOn(p, {Opt::TeamPlay, Opt::TeamPlayShowsCount});

    // The comparison comes after the option rules, so it also catches changes the rules made. A
    // tournament already running rebuilds after every dialog because of the last term.
    const bool firstRebuild =
        (GetOption(p, Opt::DiscardTrayShown) && GetOption(p, Opt::UltraReal) && p.Decks < before.Decks) ||
        (Changed(p, before, Opt::MultipleAction1Or2Bets) && GetOption(p, Opt::MultipleAction)) ||
        AnyChanged(
            p, before,
            {Opt::OneHumanPlayer, Opt::DiscardTrayShown, Opt::HelperHidden, Opt::DealerCardsLeftToRight,
             Opt::HalfSizeFelt, Opt::MarbleBackground, Opt::MultipleAction, Opt::BustOut, Opt::Insurance}) ||
        p.Decks != before.RebuildDecks || p.TournamentPlayers != before.TournamentPlayers ||
        p.TournamentMode != kOrdinaryPlay;
    if (firstRebuild) {
        // Multiple Action is in the list above, so switching it off always reaches this branch and
        // the format reset cannot be missed.
        plan.ResetFormat = before.Option(Opt::MultipleAction) && !GetOption(p, Opt::MultipleAction);
        plan.Rebuild = true;
    }
    if (AnyOn(p, {Opt::RedBlack, Opt::TwentyOneMadness, Opt::RoyalMatch, Opt::Super7s, Opt::OverUnder13,
                  Opt::MultipleAction}))
        SetOption(p, Opt::CardsDealtFaceDown, false);
    // A second set of reasons, tried only when the first found none, which keeps the rebuild to a
    // single request.
    if (!plan.Rebuild &&
        (AnyChanged(p, before,
                    {Opt::TwentyOneMadness, Opt::TippingAllowed, Opt::RedBlack, Opt::RoyalMatch, Opt::Super7s,
                     Opt::OverUnder13}) ||
         facts.Code == TableDialogCode::Seats ||
         // the Ultra-Real felt prints the blackjack payout and the soft-17 rule
         (AnyChanged(p, before, {Opt::DealerHitsSoft17, Opt::BlackjackPays2To1, Opt::BlackjackPays6To5}) &&
          GetOption(p, Opt::UltraReal))))
        plan.Rebuild = true;

    plan.ShowPlayButtons = GetOption(p, Opt::PlayButtons);
    // The dealer-error switch follows its four kinds before the Foul button reads it, so the
    // button matches the errors in force now rather than after the next dialog.
    SetOption(p, Opt::DealerErrors,
              AnyOn(p, {Opt::InsurancePayoffErrors, Opt::BlackjackPayoffErrors, Opt::NoPayoffOnWin,
                        Opt::BustOn21OrLess}));
    plan.FoulShown = GetOption(p, Opt::DealerErrors);
    // Uses the true deck count, not RebuildDecks. Drills with 6 decks before and after give a
    // rebuild, no shuffle and a kept shoe; going from 6 to 8 gives a shuffle and no kept shoe.
    plan.ShuffleDue = p.Decks != before.Decks;
    plan.KeepShoe = facts.Code == TableDialogCode::Drills && !plan.ShuffleDue;
    plan.SurrenderShown = !GetOption(p, Opt::DiscardTrayShown) &&
                          AnyOn(p, {Opt::LateSurrender, Opt::EarlySurrender, Opt::EarlySurrenderVs10,
                                    Opt::MacaoSurrender, Opt::SurrenderAnyNumberOfCards});
    return plan;
}

}  // namespace ovanta
