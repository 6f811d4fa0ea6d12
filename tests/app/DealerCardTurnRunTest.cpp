#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRect>

#include "Journey.h"
#include "TableDeals.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

// Counts the paints of the table's picture that showed a dealer card half turned: the first
// card's back narrowing in the free place to its right, or the hole card's back or face narrower
// than its place to the left of the first card, felt on both sides of it.
class TurnWatch : public QObject {
  public:
    TurnWatch(QWidget& canvas, const QImage& shown, const QImage& felt, const Game& game)
        : m_canvas(canvas), m_shown(shown), m_felt(felt), m_game(game) {
        canvas.installEventFilter(this);
    }
    ~TurnWatch() override { m_canvas.removeEventFilter(this); }
    int FirstCardFrames() const { return m_firstCard; }
    int HoleCardFrames() const { return m_holeCard; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The dealer's places are laid at the deal: looked at once there is a first card.
        if (watched != &m_canvas || event->type() != QEvent::Paint || m_game.Table.HandCardValues[0] == 0)
            return false;
        const QRect first = test::CardRect(m_game, 0);
        const int w = first.width();
        const int middle = first.y() + first.height() / 2;
        const auto felt = [&](int x) { return m_shown.pixel(x, middle) == m_felt.pixel(x, middle); };
        if (!felt(first.right() + 3)) ++m_firstCard;
        const int left = first.x() - w;
        if (m_game.Table.CardFaceUp[1] != 0 && felt(left + 2) && felt(first.x() - 3) && !felt(left + w / 2))
            ++m_holeCard;
        return false;
    }

  private:
    QWidget& m_canvas;
    const QImage& m_shown;
    const QImage m_felt;
    const Game& m_game;
    int m_firstCard = 0;
    int m_holeCard = 0;
};

class DealerCardTurnRun : public test::ProgramTest {};

// With Animate Cards, as a new player has it, the dealer's first card turns where a person sees it
// (its back narrows beside it, then the face opens), and so does the hole card at the dealer's
// turn (its back narrows to its middle and the face opens from there): the screen shows the
// turns' frames at the player's speed, not only the turned card.
TEST_F(DealerCardTurnRun, TheDealersCardsTurnInSight) {
    test::Journey j(m_data, m_lock, test::TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        // The new player's own speed: the fastest bar turns the cards without waits.
        p.PlayerSpeed = 10;
        ASSERT_TRUE(GetOption(p, Opt::AnimateCards));
        ASSERT_FALSE(GetOption(p, Opt::FirstDealerCardUp));
    }));
    ASSERT_TRUE(j.UntilBet());
    const TableSurfaces& surfaces = j.Run().services.Surfaces;
    TurnWatch watch(j.Canvas(), surfaces.frmtableX, test::CleanFelt(surfaces), j.TheGame());

    // 19 against the dealer's 9 and 8: the dealer turns the hole card and stands.
    ASSERT_TRUE(j.DealToDecision({10, 9}, 9, 8)) << j.State();
    EXPECT_GE(watch.FirstCardFrames(), 5) << "the first card's turn was not seen";
    ASSERT_TRUE(j.Do(test::TableAction::Stand, test::InputWay::Key));
    ASSERT_TRUE(j.UntilRoundOver()) << j.State();
    EXPECT_GE(watch.HoleCardFrames(), 5) << "the hole card's turn was not seen";
    EXPECT_EQ(j.TableShowsModel(), "");
}

}  // namespace
}  // namespace ovanta
