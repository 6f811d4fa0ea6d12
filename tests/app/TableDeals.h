#pragma once

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Random.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "graphics/SurfaceOps.h"
#include "graphics/TableSurfaces.h"
#include "round/BetAmounts.h"
#include "round/DealOrder.h"
#include "round/ShoeRules.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/frmtest.h"

namespace ovanta::test {

// The order the deal about to start hands out its cards in, as the table plans it from the bets on
// it now (no peek flips drawn).
inline DealPlan NextDealPlan(const Game& game) {
    const TableModel& t = game.Table;
    const PlayerRecord& p = game.Player();
    DealPlanInputs in;
    in.SeatCount = t.SeatCount;
    in.DealerAtTop = game.Layout.DealerSide == 0;
    in.Tournament = p.TournamentMode != 2;
    in.RotateDeal = p.RotateDeal != 0;
    in.DealRotation = t.DealRotation;
    RandomEngine random(1);
    return PlanInitialDeal(t, OptionFlags::FromRecord(p), in, {}, random);
}

// Share of `box` where the visible table differs from the clean felt.
inline double ShareOffFelt(const QImage& visible, const QImage& felt, QRect box) {
    box &= visible.rect();
    if (box.isEmpty()) return 0.0;
    int covered = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (visible.pixel(x, y) != felt.pixel(x, y)) ++covered;
    return static_cast<double>(covered) / (box.width() * box.height());
}

// The table's back picture with nothing on the felt.
inline QImage CleanFelt(const TableSurfaces& surfaces) {
    TableSurfaces clean = surfaces;
    RestoreFelt(clean, 0, 0, clean.theback.width(), clean.theback.height());
    return clean.theback.copy();
}

// Where the layout puts a card slot's card on the table.
inline QRect CardRect(const Game& g, int slot) {
    const Point16 at = g.Layout.CardPos(slot);
    return QRect(at.X, at.Y, g.Layout.CardSize.Width, g.Layout.CardSize.Height);
}

// The next cards out of the shoe, in dealing order. A card whose every copy is dealt already is
// stood in for by one of its rank in another suit: skipping it would shift every later card onto
// another hand.
inline void StackNext(TableModel& t, const std::vector<int>& cards) {
    auto& shoe = t.ShoeState.ShoeCards;
    auto next = shoe.begin() + t.ShoeState.CardsDealt;
    for (int card : cards) {
        auto it = std::find(next, shoe.end(), static_cast<std::int16_t>(card));
        if (it == shoe.end())
            it = std::find_if(next, shoe.end(), [&](std::int16_t c) {
                return c > 0 && GetCardRank(c) == GetCardRank(static_cast<std::int16_t>(card));
            });
        if (it == shoe.end()) continue;
        std::iter_swap(next, it);
        ++next;
    }
}

// The seven-seat table with the dealer at the top, no computer players, no insurance offer, no
// card animation and no warning on errors.
inline bool PlainTopTable(Game& game, Services& services, frmtable& table) {
    PlayerRecord& player = game.Player();
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::AnimateCards, false);
    SetOption(player, Opt::WarningOnStrategyError, false);
    player.Players = 0;
    std::int16_t format = 3;
    return SwitchTableFormat(format, game, services, table).empty();
}

// Everything on the user's circle back in the bankroll.
inline void ReturnUserStakes(TableModel& t, int user) {
    for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
        t.Bankroll += t.Bets(kind, user);
        t.Bets(kind, user) = Money();
    }
}

// The user's circle holds a main bet of `bet` alone, taken from the bankroll.
inline void StakeUser(TableModel& t, int user, Money bet) {
    ReturnUserStakes(t, user);
    t.Bankroll -= SetBet(t.Bets, 2, user, bet);
}

// A fresh shoe and a computer player beside the user, both betting: the computer $10, the user the
// table minimum. Returns the computer's hand.
inline int SeatComputerBesideUser(TableRound& round, TableModel& t, int user) {
    const int computer = user == 6 ? 12 : 6;
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    round.OpenPlay();
    t.SeatKinds[static_cast<std::size_t>(computer)] = SeatKind::Computer;
    SetBet(t.Bets, 2, computer, Money::FromWhole(10));
    t.Bankroll -= SetBet(t.Bets, 2, user, t.TableMinimum);
    return computer;
}

// A hand the user alone plays, checked and warned, its cards taken from the card picker: no
// computer players, burn cards or insurance, a fresh shoe and a $10 bet on the first user seat.
// Returns that seat (0 when there is none).
inline int PrepareWarnedPickedHand(Game& game, TableRound& round) {
    PlayerRecord& player = game.Player();
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::AnimateCards, false);
    SetOption(player, Opt::WarningOnStrategyError, true);
    SetOption(player, Opt::StackTheDeck, true);
    player.Players = 0;
    player.BurnCards = 0;
    SetOption(player, Opt::BurnCardBeforeEachRound, false);
    TableModel& t = game.Table;
    const int user = t.UserSpots.First;
    if (user <= 0) return 0;
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    round.OpenPlay();
    StakeUser(t, user, Money::FromWhole(10));
    return user;
}

// Answers the card picker while a deal runs: the first card in suit 1, then the ranks in turn,
// over and over. Counts the cards picked.
class PickerAnswers {
  public:
    PickerAnswers(QObject& context, std::vector<int> ranks) : m_context(context), m_ranks(std::move(ranks)) {
        Next();
    }
    int Picked() const { return *m_picked; }

  private:
    void Next() {
        QTimer::singleShot(0, &m_context, [this, picked = m_picked] {
            auto* picker = qobject_cast<frmtest*>(QApplication::activeModalWidget());
            if (picker == nullptr) return;
            if (*picked == 0) picker->ChooseSuit(1);
            const int rank = m_ranks[static_cast<std::size_t>(*picked) % m_ranks.size()];
            ++*picked;
            Next();
            picker->ChooseRank(rank - 1);
        });
    }
    QObject& m_context;
    std::vector<int> m_ranks;
    std::shared_ptr<int> m_picked = std::make_shared<int>(0);
};

}  // namespace ovanta::test
