#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ProgramRun.h"
#include "TableDeals.h"
#include "base/ImmediateWaits.h"
#include "drills/DrillsTools.h"
#include "drills/frmSTNick.h"
#include "drills/frmdrills.h"
#include "drills/frmstdrills.h"
#include "engine/CardNicknames.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/BetAmounts.h"
#include "round/RoundEngine.h"
#include "round/Shoe.h"
#include "round/TableView.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "support/Screenshot.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

// The face size in force, as the card drawing uses it.
QRect CardRect(const Services& s, const Game& g, int slot) {
    const Point16 at = g.Layout.CardPos(slot);
    return QRect(at.X, at.Y, s.CardFace.CardSize.Width, s.CardFace.CardSize.Height);
}

// The program as main() composes it, on the plain top table.
struct NicknameRun : test::ComposedRun {
    NicknameRun(const std::filesystem::path& data, const std::filesystem::path& lock)
        : ComposedRun(data, lock, QStringLiteral("Nick Test")) {}
    bool Start() {
        if (!StartTable()) return false;
        PlayerRecord& player = game.Player();
        SetOption(player, Opt::AnimateCards, false);
        SetOption(player, Opt::UltraReal, false);
        player.Players = 0;
        std::int16_t format = 3;
        return SwitchTableFormat(format, game, services, table).empty();
    }
    // Card code 1..52 drawn face up at slot by the table's own drawing; the picture of the card.
    QImage Draw(int slot, int card) {
        // The drawing shows a slot that holds a card in the model.
        auto& values = game.Table.HandCardValues[static_cast<std::size_t>(slot)];
        if (values == 0) values = 10;
        table.View().DrawCard(slot, card, true, CardAnimation::None);
        return services.Surfaces.frmtableX.copy(CardRect(services, game, slot));
    }
};

using TableNicknamesTest = test::ProgramTest;

// The table reads the card look from the player at every card: the next card drawn shows a
// change made since the last one.
TEST_F(TableNicknamesTest, EachCardDrawnReadsTheNicknamesAndTheCardLook) {
    NicknameRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    FillDefaultNicknamesOnce(player);
    const int user = 10 * run.game.Table.UserSpots.First;
    const int dealer = 0;
    const int cardHeight = run.services.CardFace.CardSize.Height;
    const auto lower = [cardHeight](const QImage& card) {
        return card.copy(0, 20, card.width(), cardHeight - 20);
    };

    const QImage plain = run.Draw(user, 13);  // King of Spades, "kiss"
    const QImage plainDealer = run.Draw(dealer, 13);

    player.BrandCardsWithNames = -1;
    const QImage branded = run.Draw(user, 13);
    EXPECT_NE(branded, plain);
    EXPECT_EQ(lower(branded), lower(plain));  // the name sits across the top edge only
    StoreNickname(player, 0, 12, "");
    EXPECT_EQ(run.Draw(user, 13), plain);  // an empty name prints nothing

    player.BrandCardsWithNames = 0;
    SetOption(player, Opt::NoNumbersOnCards, true);
    EXPECT_EQ(run.Draw(dealer, 13), plainDealer);  // the dealer's cards keep their numbers
    SetOption(player, Opt::NoNumbersOnCards, false);
    EXPECT_EQ(run.Draw(user, 13), plain);

    player.BlankCards = -1;
    const QImage blank = run.Draw(user, 13);
    EXPECT_NE(blank, plain);
    EXPECT_EQ(run.Draw(user, 1), blank);  // no pips, courts or numbers: every card alike
    player.BrandCardsWithNames = -1;
    EXPECT_NE(run.Draw(user, 1), blank);  // "ass"
    player.BlankCards = 0;
    player.BrandCardsWithNames = 0;
}

// A real deal with branded, numberless cards: the user's cards carry their nicknames and no
// corner numbers while the dealer's keep theirs.
TEST_F(TableNicknamesTest, ARoundIsDealtWithBrandedNumberlessCards) {
    NicknameRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    FillDefaultNicknamesOnce(player);
    player.BrandCardsWithNames = -1;
    SetOption(player, Opt::NoNumbersOnCards, true);
    SetOption(player, Opt::Insurance, false);
    SetOption(player, Opt::AnimateCards, false);
    TableModel& t = run.game.Table;
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    t.ShoeState.CardsDealt = Shoe::kForceShuffle;
    run.round->OpenPlay();
    t.Bankroll -= SetBet(t.Bets, 2, user, t.TableMinimum);
    // Fifteen against a seven: the hand stays on the table for the user to play.
    test::StackNext(t, {10, 7, 5, 12});
    QApplication::processEvents();
    run.round->DealRequested();
    QApplication::processEvents();
    ASSERT_EQ(run.round->Engine().LastOutcome(), DealOutcome::Dealt);
    const int slot = 10 * user;
    const int card = t.HandCardCodes[static_cast<std::size_t>(slot)];
    ASSERT_GE(card, 1);
    const QImage dealt = run.services.Surfaces.frmtableX.copy(CardRect(run.services, run.game, slot));
    test::SaveScreenshot(run.table, QStringLiteral("app/branded-numberless-cards"));

    // The dealt card carries its nickname across its top edge: drawn again without the name, only
    // that edge changes. The user's second card lies on top of the first, whole.
    const int second = slot + 1;
    const int secondCard = t.HandCardCodes[static_cast<std::size_t>(second)];
    ASSERT_GE(secondCard, 1);
    const QImage dealtSecond = run.services.Surfaces.frmtableX.copy(CardRect(run.services, run.game, second));
    // Drawn again as at the deal, before Stand was offered: with Stand open the numbers show.
    QPushButton* stand = frmtableProbe::Controls(run.table).cmdstand;
    ASSERT_TRUE(stand->isEnabled());
    stand->setEnabled(false);
    player.BrandCardsWithNames = 0;
    const QImage unnamed = run.Draw(second, secondCard);
    player.BrandCardsWithNames = -1;
    EXPECT_EQ(run.Draw(second, secondCard), dealtSecond);
    stand->setEnabled(true);
    const int w = dealtSecond.width();
    const int h = dealtSecond.height();
    EXPECT_NE(dealtSecond.copy(0, 0, w, 20), unnamed.copy(0, 0, w, 20));
    EXPECT_EQ(dealtSecond.copy(0, 20, w, h - 20), unnamed.copy(0, 20, w, h - 20));

    // Help's "show numbers" draws the players' cards with their numbers once, and the option stays.
    const QImage dealer = run.services.Surfaces.frmtableX.copy(CardRect(run.services, run.game, 1));
    emit run.table.Tools().ToolTriggered(QStringLiteral("Help"), QStringLiteral("Show Numbers"));
    EXPECT_TRUE(GetOption(player, Opt::NoNumbersOnCards));
    const QImage shown = run.services.Surfaces.frmtableX.copy(CardRect(run.services, run.game, slot));
    EXPECT_NE(shown, dealt);
    EXPECT_EQ(run.services.Surfaces.frmtableX.copy(CardRect(run.services, run.game, 1)), dealer);

    // Outside a hand "show numbers" draws nothing.
    t.HandInProgress = false;
    const QImage before = run.services.Surfaces.frmtableX.copy();
    emit run.table.Tools().ToolTriggered(QStringLiteral("Help"), QStringLiteral("Show Numbers"));
    EXPECT_EQ(run.services.Surfaces.frmtableX, before);
}

// The drills screen's shuffle-tracking drills open the nickname editor and take the screen back:
// the name typed there is kept, saved and printed on the next card the table draws.
TEST_F(TableNicknamesTest, TheDrillsNicknamesButtonEditsTheNamesTheTablePrints) {
    NicknameRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    PlayerRecord& player = run.game.Player();
    const int user = 10 * run.game.Table.UserSpots.First;
    const QImage plain = run.Draw(user, 13);  // King of Spades, not branded yet
    bool editorShown = false;
    // Each window steps on from inside the one below it: the screen, the drill, the editor.
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
        ASSERT_NE(screen, nullptr);
        QTimer::singleShot(0, [&] {
            auto* drill = qobject_cast<frmstdrills*>(QApplication::activeModalWidget());
            ASSERT_NE(drill, nullptr);
            ASSERT_TRUE(drill->cmdNick->isEnabled());
            QTimer::singleShot(0, [&] {
                auto* editor = qobject_cast<frmSTNick*>(QApplication::activeModalWidget());
                ASSERT_NE(editor, nullptr);
                editorShown = true;
                EXPECT_EQ(editor->GNN->item(13, 1)->text(), QStringLiteral("kiss"));  // the defaults
                editor->GNN->item(13, 1)->setText(QStringLiteral("Big Cat"));
                editor->NickOn->setChecked(true);
                editor->cmdcancel->click();
            });
            drill->cmdNick->click();
            EXPECT_EQ(QApplication::activeModalWidget(), drill);
            drill->ExitOptions->click();
        });
        screen->DrillButtons[6]->click();
        EXPECT_EQ(QApplication::activeModalWidget(), screen);
        screen->Exit->click();
    });
    RunDrills(run.game, run.services, &run.table, false);
    ASSERT_TRUE(editorShown);
    EXPECT_TRUE(run.table.isVisible());
    EXPECT_EQ(NicknameOf(player, 0, 12), "Big Cat");
    EXPECT_EQ(player.BrandCardsWithNames, -1);
    PlayerRecord saved{};
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
    EXPECT_EQ(NicknameOf(saved, 0, 12), "Big Cat");
    EXPECT_EQ(saved.BrandCardsWithNames, -1);

    const QImage branded = run.Draw(user, 13);
    const int w = plain.width();
    const int h = plain.height();
    EXPECT_NE(branded.copy(0, 0, w, 20), plain.copy(0, 0, w, 20));
    EXPECT_EQ(branded.copy(0, 20, w, h - 20), plain.copy(0, 20, w, h - 20));
}

}  // namespace
}  // namespace ovanta
