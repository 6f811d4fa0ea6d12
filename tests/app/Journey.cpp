/*
 * Drives the running table program as a person would, by keys, clicks, strokes and chip drags, and
 * checks the picture and the money against the model. Start brings up the program for a table
 * family; after that a journey bets, registers a wished deal, starts the deal, and waits for a
 * phase through Until, which keeps the event loop turning. A wish lies in m_dealWish until the
 * round host reaches the point just before the cards, where StackWishedDeal moves the shoe's
 * cards. Watch adds a timer that looks at the table inside the program's own waits, and the answer
 * set by AnswerInsurance is given from there. The drawing checks rest on m_felt, the picture of
 * the clean table.
 */
#include "Journey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>

#include "SetupWalk.h"
#include "TableDeals.h"
#include "base/Format.h"
#include "base/Random.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/TableSettings.h"
#include "graphics/ChipDrawing.h"
#include "graphics/ChipSplit.h"
#include "graphics/HandMoneyDrawing.h"
#include "play/TablePlay.h"
#include "round/DealOrder.h"
#include "round/HandMoney.h"
#include "round/OptionFlags.h"
#include "round/RoundEngine.h"
#include "shell/TableControls.h"
#include "shell/TableRound.h"
#include "shell/ToolBands.h"
#include "shell/frmtableView.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/frmtableProbe.h"
#include "table_input/ChipDrag.h"
#include "table_input/TableCommands.h"
#include "table_input/TableInput.h"
#include "table_input/TableRoundHost.h"

namespace ovanta::test {

namespace {

// The table's own round host; the deal's last look before its cards (after the Over/Under check)
// stacks the journey's wished deal.
class WishingHost final : public TableRoundHost {
  public:
    WishingHost(Game& game, Services& services, frmtable& table, Helper* helper, std::function<void()> wish)
        : TableRoundHost(game, services, table, helper), m_wish(std::move(wish)) {}
    void OverUnderChecked() override {
        // The base's own work comes first, so the wish sees the bets and the shoe as that work
        // leaves them.
        TableRoundHost::OverUnderChecked();
        m_wish();
    }

  private:
    // Must hold a target, since calling an empty std::function throws; the Journey constructor
    // hands in a lambda.
    std::function<void()> m_wish;
};

// User Setup's table picture of each family and the screen it is offered on: the classic tables
// only on screens up to 1024 wide.
struct FamilyChoice {
    const char* Name;
    int Picture;
    QSize Screen;
    int Expertise = 3;  // Maven
};
const QSize kClassicScreen(1024, 768);
FamilyChoice ChoiceOf(TableFamily family) {
    switch (family) {
        case TableFamily::UltraReal:
            return {"ultra-real", 9, kTestScreen};
        case TableFamily::DealerAtTop:
            return {"dealer-at-top", 3, kClassicScreen};
        case TableFamily::DealerAtSide:
            return {"dealer-at-side", 1, kClassicScreen};
        case TableFamily::MultipleAction:
            return {"multiple-action", 6, kClassicScreen};
        case TableFamily::Tournament:
            return {"tournament", 7, kClassicScreen};
        case TableFamily::UltraRealFiveSeats:
            return {"ultra-real-five-seats", 10, QSize(1280, 1024), 1};
    }
    // Reached by a value outside the enum; it falls back to the ultra-real picture and screen.
    return {"?", 9, kTestScreen};
}

int ValueOfCode(int code) {
    // Codes run in blocks of 13 starting from 1, and ten and the three faces all count 10. Code 1
    // gives 1 (an ace), code 13 gives 13 cut to 10, and code 14 starts the next block with 1
    // again. The code must be positive, which PlaceCards checks before it calls.
    return std::min((code - 1) % 13 + 1, 10);
}

// The first hand of the user's spot `spot` (0..2), 0 when the user has no such seat.
int SpotHand(const TableModel& t, int spot) {
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    return spot >= 0 && spot < 3 ? spots[spot] : 0;
}

// The user's seats' first hands.
std::vector<int> UserSpotList(const TableModel& t) {
    std::vector<int> spots;
    for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third})
        if (s > 0) spots.push_back(s);
    return spots;
}

// Puts cards of the values asked at the shoe positions asked (offsets from the next card), the
// other cards keeping their order as far as they can.
void PlaceCards(TableModel& t, const std::map<int, int>& wanted) {
    // The map hands out offsets in rising order and each search starts at its own place, so a
    // place already filled is not disturbed by a later one. With 20 cards dealt and {0: 10, 1: 1}
    // wanted, a ten is swapped into position 20, then an ace sought from position 21 on. If no
    // card of the value is left, the place keeps the card it has.
    auto& shoe = t.ShoeState.ShoeCards;
    const int next = t.ShoeState.CardsDealt;
    for (const auto& [offset, value] : wanted) {
        const auto at = static_cast<std::size_t>(next + offset);
        // Later offsets are larger still, so nothing after this one could fit in the shoe either.
        if (at >= shoe.size()) return;
        for (std::size_t k = at; k < shoe.size(); ++k) {
            if (shoe[k] <= 0 || ValueOfCode(shoe[k]) != value) continue;
            // A later wanted place gives up its card only to be filled again later.
            std::swap(shoe[at], shoe[k]);
            break;
        }
    }
}

// The deal about to start shuffles before its first card, which would shuffle a wished deal away: a
// shoe due, a shuffle asked for, or the cut card out.
bool ShufflesBeforeTheDeal(const TableModel& t, const PlayerRecord& p) {
    // StackSpots asks this when the wish is made and StackWishedDeal asks again at the deal,
    // because the shoe's state can change in between.
    return t.ShoeState.ShuffleDue() || t.ShuffleRequested ||
           (t.CutCardOut && !GetOption(p, Opt::DelayShuffle));
}

}  // namespace

// Pixels of `box` where the visible table differs from what `expected` shows, against the pixels
// either of them draws over the clean felt; a box with nothing drawn in either has no share.
double MismatchShare(const QImage& visible, const QImage& expected, const QImage& felt, QRect box) {
    // Clipped to the visible picture alone, so the other two images must be at least as large. A
    // box wholly outside becomes empty and gives 0.0, which callers take as a match.
    box &= visible.rect();
    int drawn = 0;
    int wrong = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb v = visible.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const QRgb f = felt.pixel(x, y);
            // Plain felt in both pictures says nothing about the drawing; counting it would water
            // down the share. A pixel drawn in just one of the two still counts as drawn and as
            // wrong. With 200 drawn pixels of which 30 differ the share is 0.15, over the callers'
            // limit of 0.1.
            if (v == f && e == f) continue;
            ++drawn;
            if (v != e) ++wrong;
        }
    return drawn == 0 ? 0.0 : static_cast<double>(wrong) / drawn;
}

// Looks down the one pixel column at place.x() for runs of gold rows and returns the middle of the
// run nearest to place.y(). When two are equally near, the upper one is kept; when the column has
// no gold, place itself comes back.
QPoint GoldLineNear(const QImage& felt, QPoint place, int gap) {
    const auto gold = [&felt, &place](int y) {
        const QColor c = felt.pixelColor(place.x(), y);
        return c.red() > 170 && c.green() > 130 && c.blue() < 110 && c.red() - c.blue() > 90;
    };
    QPoint best = place;
    int bestDistance = std::numeric_limits<int>::max();
    for (int y = 0; y < felt.height(); ++y) {
        if (!gold(y)) continue;
        // Gold rows at most gap apart are joined into one run, so a line drawn as two strokes has
        // a single middle. With gap 4 and gold at rows 100, 101, 104 and 105, last moves to 101,
        // 104 and 105, and the middle is (100 + 105) / 2 = 102.
        int last = y;
        for (int next = y + 1; next < felt.height() && next <= last + gap; ++next)
            if (gold(next)) last = next;
        const int middle = (y + last) / 2;
        if (std::abs(middle - place.y()) < bestDistance) {
            bestDistance = std::abs(middle - place.y());
            best = QPoint(place.x(), middle);
        }
        // The next pass starts below the run; otherwise its lower rows would be taken as shorter
        // runs with other middles.
        y = last;
    }
    return best;
}

const char* FamilyName(TableFamily family) {
    return ChoiceOf(family).Name;
}

const char* WayName(InputWay way) {
    switch (way) {
        case InputWay::Key:
            return "key";
        case InputWay::BarButton:
            return "bottom-bar button";
        case InputWay::TableButton:
            return "table button";
        case InputWay::Stroke:
            return "stroke";
        case InputWay::RightMenu:
            return "right-click menu";
        case InputWay::ChipDrag:
            return "chips by mouse";
    }
    return "?";
}

const char* ActionName(TableAction action) {
    // Indexed by the enum's number, so the names must keep the order of TableAction, as must the
    // key, bar and menu tables in Do.
    static const char* const names[] = {"deal",   "hit",  "stand", "double",     "split", "surrender",
                                        "insure", "pass", "rebet", "clear bets", "foul",  "?"};
    return names[static_cast<int>(action)];
}

// Draws into scratch what the model's money calls for and compares the visible table with it. Both
// scratch and chips are changed on the way, so the caller passes copies. An empty string means
// everything matched; otherwise the text names the first fault.
std::string LabelsAndBankrollShowModel(const TableModel& t, const TableLayout& l, const QImage& visible,
                                       const QImage& felt, TableSurfaces& scratch, ChipTable& chips) {
    for (int seat = 1; seat <= 7; ++seat) {
        const std::int16_t kind = t.SeatKinds[static_cast<std::size_t>(FirstHandOfSeat(seat))];
        // Computer players' seats and empty ones are passed over: just the human's labels are
        // compared.
        if (kind != SeatKind::Human && kind != SeatKind::HumanSplit) continue;
        const Money money = SeatMoneyOnTable(t, seat);
        // No money, no text.
        if (money > Money())
            DrawSeatMoney(scratch, chips, l, seat, money);
        else
            EraseSeatMoney(scratch, chips, l, seat);
        const Point16 bet = l.BetPos(FirstHandOfSeat(seat));
        // The strip where the label stands, one chip's height below the bet's position. For chips
        // 40 wide and 30 high it starts 10 left of and 30 below that position and measures 88 by
        // 19, by whole-number division.
        const QRect box(bet.X - chips.ChipSize.Width / 4, bet.Y + chips.ChipSize.Height,
                        chips.ChipSize.Width * 22 / 10, chips.ChipSize.Height * 65 / 100);
        if (MismatchShare(visible, scratch.frmtableX, felt, box) > 0.1)
            return "seat " + std::to_string(seat) + "'s label does not show " +
                   FormatNumber(money, "$##,##0.00");
    }
    // Every rack stack drawn afresh.
    chips.BankChipsShown.fill(-1);
    DrawBankroll(scratch, chips, t.Bankroll, t.TableMinimum, -1, 0);
    const QRect strip(chips.BankTextPos.X - 3 * chips.ChipSize.Width, chips.BankTextPos.Y,
                      chips.ChipSize.Width * 54 / 10, chips.ChipSize.Height * 6 / 10);
    if (MismatchShare(visible, scratch.frmtableX, felt, strip) > 0.1)
        return "the bankroll does not show " + FormatNumber(t.Bankroll, "$##,##0.00");
    return {};
}

// Goes from cards to labels and bankroll to rack stacks and returns the first fault as text, or an
// empty string. The felt must be the clean picture of the table as it is now seated, since the
// comparisons are measured against it.
std::string TableShowsModel(const Game& game, const Services& services, const QImage& felt) {
    const TableModel& t = game.Table;
    const TableSurfaces& surfaces = services.Surfaces;
    const QImage& visible = surfaces.frmtableX;
    const TableLayout& l = game.Layout;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        // A value of 0 is a slot with no card. This direction alone is checked: a card in the
        // model must cover at least half its place, while a card drawn for an empty slot is not
        // noticed here.
        if (t.HandCardValues[static_cast<std::size_t>(slot)] == 0) continue;
        const Point16 at = l.CardPos(slot);
        const QRect place(at.X, at.Y, l.CardSize.Width, l.CardSize.Height);
        if (ShareOffFelt(visible, felt, place) < 0.5)
            return "card slot " + std::to_string(slot) + " is not drawn";
    }
    // The labels as the drawing would show them for the model's money, on a scratch copy.
    TableSurfaces scratch = surfaces;
    // A copy, because the label check resets BankChipsShown and draws with it; the running
    // program's record of its drawn stacks must stay as it was.
    ChipTable chips = services.Chips;
    if (std::string fault = LabelsAndBankrollShowModel(t, l, visible, felt, scratch, chips); !fault.empty())
        return fault;
    for (std::size_t k = 0; k < 7; ++k) {
        // The counts are those in the copy after DrawBankroll has run on it. An empty stack still
        // gets a box one chip high, so chips left drawn there are found.
        const int count = std::max(chips.BankChipCounts[k], 1);
        // Chips pile upwards by ChipStep. Five chips with a step of 3 start 12 pixels above
        // BankPos, and the box is 12 pixels higher than one chip. The expected picture is read
        // from scratch.theback, not from scratch.frmtableX as for the labels.
        const QRect stack(chips.BankPos[k].X, chips.BankPos[k].Y - (count - 1) * chips.ChipStep,
                          chips.ChipSize.Width, chips.ChipSize.Height + (count - 1) * chips.ChipStep);
        if (MismatchShare(visible, scratch.theback, felt, stack) > 0.1)
            return "the rack's stack " + std::to_string(k) + " does not show " +
                   std::to_string(chips.BankChipCounts[k]) + " chips";
    }
    return {};
}

// Turns a sentence into letters and digits alone, as a test name needs: whatever else stands
// between words is dropped and the next character is made upper case. "the dealer's ace, up"
// becomes "TheDealerSAceUp", the apostrophe also starting a new word.
std::string SentenceTestName(const char* sentence) {
    std::string name;
    bool upper = true;
    for (const char* c = sentence; *c != '\0'; ++c) {
        // The cast matters: the character functions are undefined for a negative char, as a byte
        // beyond ASCII may be.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

// An empty screen means the family's own size. The callbacks handed to m_run capture this and are
// kept for later calls, so the journey must stay at its address while the program runs.
Journey::Journey(const std::filesystem::path& data, const std::filesystem::path& lock, TableFamily family,
                 const WholeProgram::Choose& choose, QSize screen)
    : m_family(family),
      m_screen(screen.isEmpty() ? ChoiceOf(family).Screen : screen),
      m_run(
          data, lock,
          [family](frmwho& who) {
              const FamilyChoice choice = ChoiceOf(family);
              WalkNewUser(who, QStringLiteral("Journey"), choice.Picture, {}, {}, choice.Expertise);
          },
          nullptr,
          [this, choose](ProgramChoices& choices) {
              // The caller's choices come first, so a RoundHost it sets is replaced by the wishing
              // one, on which stacked deals depend.
              if (choose) choose(choices);
              choices.RoundHost = [this](Game& g, Services& s, frmtable& t, Helper* h) {
                  return std::make_unique<WishingHost>(g, s, t, h, [this] {
                      StackWishedDeal();
                      if (m_atTheDeal) m_atTheDeal();
                  });
              };
          },
          {m_screen}) {}

Journey::~Journey() = default;

void Journey::Watch() {
    // Starts the records of a new stretch. A second call clears the maxima and keeps the timer
    // already running, so there are never two looking at once.
    m_mostCards = m_mostHands = 0;
    m_mostInsurance = Money();
    if (m_watch == nullptr) {
        // The round's steps run inside the program's waits: a timer looks in there.
        m_watch = new QTimer(&m_run.table);
        // The timer belongs to the table widget, which deletes it. Without Watch nothing calls
        // Look, so an answer set by AnswerInsurance would not be given.
        QObject::connect(m_watch, &QTimer::timeout, m_watch, [this] { Look(); });
        m_watch->start(1);
    }
    Look();
}

void Journey::Look() {
    const TableModel& t = m_run.game.Table;
    // Maxima are kept because a round may clear its cards and bets before the test gets control
    // back; a look afterwards would find nothing.
    m_mostCards = std::max(m_mostCards, UserCards());
    m_mostHands = std::max(m_mostHands, UserHands());
    // Insurance is followed on the user's first spot alone, unlike cards and hands, which are
    // summed over the spots.
    if (t.UserSpots.First > 0) m_mostInsurance = std::max(m_mostInsurance, t.Bets(5, t.UserSpots.First));
    // The answer given as a person gives it, once the question shows and nothing moves; the way's
    // own waits run the table on, and this look with it.
    if (m_answer && t.InsuranceOfferOpen && !m_askedClock.isValid()) m_askedClock.start();
    if (m_answer && !m_answering && t.InsuranceOfferOpen && m_askedClock.elapsed() >= m_answerAfter &&
        !m_run.table.ViewAdapter().FlyingStack().ChipsMoving &&
        QApplication::activeModalWidget() == nullptr) {
        // Do turns the event loop, so the timer calls Look again before Do returns. This flag and
        // the emptied m_answer both keep the nested call from giving the answer twice; action and
        // way are copied out before the reset.
        m_answering = true;
        const auto [action, way] = *m_answer;
        m_answer.reset();
        // Started before the input, so m_closedAfter includes the time the stroke or click itself
        // takes.
        m_answerClock.start();
        // 0 means not yet given, 1 that the input was made, -1 that the way could not make it.
        // While Do runs the value is still 0, so a question closing under the input is recorded
        // just after Do returns.
        m_answerGiven = Do(action, way) ? 1 : -1;
        m_answering = false;
    }
    if (m_answerGiven == 1 && m_closedAfter < 0 && !t.InsuranceOfferOpen)
        m_closedAfter = m_answerClock.elapsed();
}

void Journey::AnswerInsurance(TableAction action, InputWay way, int afterMs) {
    // Only arms the answer; Look gives it. The clock is made invalid so that it starts at the
    // first look that finds the question open: with 5000 the input begins at the first look at
    // least five seconds after that one, once no chips move and no dialog is up.
    m_answer = std::make_pair(action, way);
    m_answerAfter = afterMs;
    m_askedClock.invalidate();
    m_answerGiven = 0;
    m_closedAfter = -1;
}

std::size_t Journey::MessagesShown() const {
    return m_run.services.Messages.ShownBoxes().size();
}

std::string Journey::LastMessage() const {
    const auto& shown = m_run.services.Messages.ShownBoxes();
    return shown.empty() ? std::string() : shown.back().text.toStdString();
}

TableModel& Journey::Table() {
    return m_run.game.Table;
}

PlayerRecord& Journey::Player() {
    return m_run.game.Player();
}

QWidget& Journey::Canvas() {
    return m_run.table.frmtableX();
}

bool Journey::Start(const std::function<void(PlayerRecord&)>& choose) {
    // Comes before the settings below, which are written to the record of the player this run has
    // set up.
    if (!m_run.Start()) return false;
    // The fastest speeds of the Settings' bars; the waits themselves stay real.
    PlayerRecord& player = Player();
    player.DealerSpeeds = {100, 100, 100, 100};
    player.PlayerSpeed = 2;
    // A journey bets and deals by its own hand: a dealer who deals by himself once the fastest bar's
    // betting time ends would race its steps on a slow machine. His own journeys turn him on.
    SetOption(player, Opt::DealerDoesntWaitForBet, false);
    // Runs after the defaults, so the caller's values win: a test that sets PlayerSpeed to 10 here
    // replaces the 2 above. The record is then carried into the run by ApplyTableSettings, which
    // is why later edits of the record alone are not made here.
    if (choose) choose(player);
    ApplyTableSettings(player, m_run.game.Start.Run);
    m_run.Activate();
    // The platform's screen is not the one the family is offered on: a table maximised on a small
    // screen takes that screen's area, as its window system gives it, before a person aims at it.
    Settle(200);
    if (m_run.table.isMaximized()) {
        m_run.table.setGeometry(QRect(QPoint(0, 0), m_screen));
        Settle(200);
    }
    // The keyboard's keys go to the active window: a person has the table in front.
    m_run.table.activateWindow();
    // The result is not used: a table that does not get the focus is recorded as a test failure by
    // Until, and Start goes on.
    Until([this] { return QGuiApplication::focusWindow() == m_run.table.windowHandle(); }, 5000,
          "the table in front");
    m_felt = CleanFelt(m_run.services.Surfaces);
    if (m_family == TableFamily::Tournament) {
        // User Setup's tournament table opens on a fixed-hands tournament waiting for its Go
        // button: the journey's choices seat it anew, as its settings do, and a person clicks Go.
        PlayerRecord& p = Player();
        if (p.TournamentMode != 1) return false;
        // Must be set before the two setup calls below, which seat the tournament from the record.
        p.RoundLength = 10;
        m_run.program.Commands().SeatTournament();
        m_run.program.Commands().SetupTournament();
        // Taken again after the new seating, so that later comparisons do not use the picture from
        // before it.
        m_felt = CleanFelt(m_run.services.Surfaces);
        QPushButton* go = m_run.table.GoButton();
        if (go == nullptr ||
            !Until([go] { return go->isVisible() && go->isEnabled(); }, 10000, "the Go button"))
            return false;
        SystemInput::Click(*go, go->rect().center());
        return Until([this] { return Table().GameStarted; }, 10000, "the tournament started");
    }
    return Table().GameStarted;
}

// --- Points ---

Money Journey::ChipOfStack(int stack) const {
    // Rack stacks and chip values are numbered in opposite directions: stack 0 reads ChipValue[6]
    // and stack 6 reads ChipValue[0]. The stack must be 0 to 6.
    return m_run.services.Chips.ChipValue[static_cast<std::size_t>(6 - stack)];
}

// The first stack that has chips and whose single chip already meets the table minimum, so one
// drag makes a valid bet. At a minimum of 10 a full stack of 5s is passed over. When none
// qualifies the answer is 0, even if that stack is empty.
int Journey::BetStack() const {
    const ChipTable& chips = m_run.services.Chips;
    for (int k = 0; k < 7; ++k)
        if (chips.BankChipCounts[static_cast<std::size_t>(k)] > 0 &&
            ChipOfStack(k) >= m_run.game.Table.TableMinimum)
            return k;
    return 0;
}

QPoint Journey::RackTop(int stack) const {
    const TableLayout& l = m_run.game.Layout;
    const int count = std::max(1, m_run.services.Chips.BankChipCounts[static_cast<std::size_t>(stack)]);
    const Point16 rack = l.BankPos[static_cast<std::size_t>(stack)];
    // The grip is two pixels below the top edge of the uppermost chip. Four chips with a step of 3
    // give rack.Y - 9 + 2, that is 7 above the stack's base position.
    return {rack.X + l.ChipSize.Width / 2, rack.Y - (count - 1) * l.ChipStep + 2};
}

QPoint Journey::Circle(int spot) const {
    const TableLayout& l = m_run.game.Layout;
    // SpotHand gives 0 for a spot the user does not have, so BetByMouse rules that out before it
    // asks for the circle.
    const Point16 circle = l.BetPos(SpotHand(m_run.game.Table, spot));
    return {circle.X + l.ChipSize.Width * 3 / 2, circle.Y + l.ChipSize.Height / 2};
}

QPoint Journey::BetTop() const {
    const TableLayout& l = m_run.game.Layout;
    const TableModel& t = m_run.game.Table;
    const Point16 circle = l.BetPos(t.UserSpots.First);
    const ChipTable& chips = m_run.services.Chips;
    // The height is worked out from the amount bet, since the pile's chips are not listed in the
    // model; at least one chip is assumed.
    const int height =
        std::max(1, CountChips(t.Bets(2, t.UserSpots.First), chips.ChipValue, chips.Options.TwoFiftyChips));
    return {circle.X + l.ChipSize.Width * 19 / 10, circle.Y - (height - 1) * l.ChipStep + 2};
}

QPoint Journey::InsuranceLine() const {
    const TableLayout& l = m_run.game.Layout;
    const int first = m_run.game.Table.UserSpots.First;
    const int seat = SeatOfHand(first);
    // Card slots are numbered ten to a hand, so 10 * first is the hand's first card. The place
    // lies one chip's width right of it, at the seat's bet height plus one chip.
    const QPoint place(l.CardPos(10 * first).X + l.ChipSize.Width,
                       l.SeatBetY[static_cast<std::size_t>(seat - 1)] + l.ChipSize.Height);
    // The other felts' insurance pictures are not lines to aim at.
    if (m_family != TableFamily::UltraReal && m_family != TableFamily::UltraRealFiveSeats) return place;
    // The layout's place is only near the line; the drop point is read from the felt's own gold.
    // Parts of the line up to a third of a chip's height apart count as one, and at least 4
    // pixels.
    return GoldLineNear(m_felt, place, std::max(4, l.ChipSize.Height / 3));
}

QPoint Journey::OpenFelt() const {
    const TableLayout& l = m_run.game.Layout;
    QWidget& canvas = m_run.table.frmtableX();
    const int w = l.TableSize.Width;
    const int h = l.TableSize.Height;
    // Nearest the middle of the table's upper half where no control lies and the rack is far.
    QPoint best(w / 2, h / 3);
    int bestDistance = -1;
    for (int y = h / 6; y < h * 2 / 3; y += h / 24)
        for (int x = w / 5; x < w * 4 / 5; x += w / 20) {
            const QPoint p(x, y);
            // The second rack test, 80 pixels lower, keeps the end of a downward stroke off the
            // rack too, as StrokeDown travels 60 pixels from here.
            if (canvas.childAt(p) != nullptr || OverChipRack(l, x, y) || OverChipRack(l, x, y + 80)) continue;
            const int d = (p - QPoint(w / 2, h / 3)).manhattanLength();
            if (bestDistance < 0 || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
    // When no grid point qualifies, this is still the starting guess in the middle, a third of the
    // way down.
    return best;
}

QToolButton* Journey::BarButton(const QString& name) const {
    ToolBands& tools = m_run.table.Tools();
    // A null result covers both a missing tool and a button that is hidden; whether it is enabled
    // is left to ClickBar.
    QAction* tool = tools.Tool(QStringLiteral("Controls"), name);
    if (tool == nullptr) return nullptr;
    auto* button = qobject_cast<QToolButton*>(tools.ControlsBar()->widgetForAction(tool));
    return button != nullptr && button->isVisible() ? button : nullptr;
}

QPushButton* Journey::TableButton(TableAction action) const {
    TableControls& c = frmtableProbe::Controls(m_run.table);
    switch (action) {
        case TableAction::Hit:
            return c.cmdhit;
        case TableAction::Stand:
            return c.cmdstand;
        case TableAction::Double:
            return c.cmddouble;
        case TableAction::Split:
            return c.cmdSplit;
        case TableAction::Surrender:
            return c.cmdsurrender;
        case TableAction::Foul:
            return c.cmderror;
        default:
            // Insure, Pass, Rebet and ClearBets end here, and Do reports them as not possible this
            // way. Deal and ErrorInfo have controls of their own and are handled in Do before this
            // is asked.
            return nullptr;
    }
}

// --- Input ---

// Keys go to the window in front: the table again once a dialog of its own has closed, as a window
// manager gives it back (the offscreen platform has none).
void Journey::NewFelt() {
    // Call it when the table's clean picture has changed since Start: TableShowsModel and
    // InsuranceLine both read m_felt.
    m_felt = CleanFelt(m_run.services.Surfaces);
}

void Journey::Front() {
    // An open dialog or menu is meant to get the keys, so the table is not brought in front of it.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
    if (QApplication::activeWindow() == &m_run.table) return;
    m_run.table.activateWindow();
    if (!QTest::qWaitForWindowActive(&m_run.table)) ADD_FAILURE() << "the table is not active";
}

void Journey::Tap(QChar key) {
    Front();
    SystemInput::Tap(key);
}

void Journey::Hold(QChar key, int ms) {
    Front();
    SystemInput::Hold(key, ms);
}

void Journey::ClickCanvas(QPoint at, Qt::MouseButton button) {
    SystemInput::Click(Canvas(), at, button);
}

void Journey::Drag(QPoint from, QPoint to) {
    SystemInput::Drag(Canvas(), from, to, m_dragSteps, m_dragStepMs);
}

void Journey::StrokeDown() {
    const QPoint from = OpenFelt();
    SystemInput::Drag(Canvas(), from, from + QPoint(4, 60), m_strokeSteps, m_strokeStepMs);
}

void Journey::StrokeSideways() {
    // 80 pixels across and 4 down, against StrokeDown's 4 across and 60 down: the small sideways
    // or downward drift is that of a hand, with the main direction still plain.
    const QPoint from = OpenFelt();
    SystemInput::Drag(Canvas(), from, from + QPoint(80, 4), m_strokeSteps, m_strokeStepMs);
}

bool Journey::ClickBar(const QString& name) {
    QToolButton* button = BarButton(name);
    if (button == nullptr || !button->isEnabled()) return false;
    SystemInput::Click(*button, button->rect().center());
    return true;
}

bool Journey::ChooseFromMenu(const QString& name) {
    // The click must land on bare felt, since a control or the rack would take it instead. The
    // menu is then found as the active popup, not by name.
    SystemInput::Click(Canvas(), OpenFelt(), Qt::RightButton);
    QMenu* menu = nullptr;
    if (!Until(
            [&menu] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr && menu->isVisible();
            },
            5000, "the right-click menu"))
        return false;
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName().endsWith(QLatin1Char('.') + name, Qt::CaseInsensitive) &&
            action->isVisible())
            entry = action;
    if (entry == nullptr || !entry->isEnabled()) {
        // Closed before giving up, as an open popup would keep taking the keys and clicks that
        // follow.
        menu->close();
        return false;
    }
    SystemInput::Click(*menu, menu->actionGeometry(entry).center());
    return true;
}

// True means that the input was made, not that the game acted on it; callers wait for the effect
// with Until. False means that this way has no such action, or that its control is hidden or
// disabled.
bool Journey::Do(TableAction action, InputWay way) {
    switch (way) {
        case InputWay::Key: {
            // One key per TableAction in enum order. Rebet's place holds 0 because it uses F4 and
            // returns before the table is read.
            static const char keys[] = {'g', 'h', 's', 'd', 'p', 'r', 'y', 'n', 0, '0', 'f', '?'};
            if (action == TableAction::Rebet) {
                Front();
                SystemInput::TapKey(Qt::Key_F4);
                return true;
            }
            Tap(QChar::fromLatin1(keys[static_cast<int>(action)]));
            return true;
        }
        case InputWay::BarButton: {
            // Between rounds Hit and Stand stand for Deal and Rebet.
            static const char* const tools[] = {
                "cmdhit",    "cmdhit", "cmdstand", "cmddouble", "cmdsplit", "cmdsurrender",
                "cmdinsure", "",       "cmdstand", "",          "Foul",     ""};
            const char* tool = tools[static_cast<int>(action)];
            // An empty name marks an action without a bar button, and ClickBar is then not tried.
            return *tool != 0 && ClickBar(QString::fromLatin1(tool));
        }
        case InputWay::TableButton: {
            if (action == TableAction::Deal) {
                QWidget* deal = m_run.table.DealControl();
                if (deal != nullptr && deal->isVisible()) {
                    SystemInput::Click(*deal, deal->rect().center());
                    return true;
                }
                // Without a visible deal control only a table with the UltraReal option can still
                // be dealt by mouse.
                if (!GetOption(Player(), Opt::UltraReal)) return false;
                // The Ultra-Real table deals from its corner.
                const ScaleFraction& s = m_run.game.Layout.LayoutScale;
                // The two divisions are cut to whole pixels before the shift. Where s returns its
                // argument unchanged, 734 / 1.6 gives 458 and 194 / 1.6 gives 121, so the click
                // lands at (478, 101).
                ClickCanvas(QPoint(static_cast<int>(s(734) / 1.6) + 20, static_cast<int>(s(194) / 1.6) - 20));
                return true;
            }
            if (action == TableAction::ErrorInfo) {
                // The "?" beside the accuracy box.
                QLabel* question = frmtableProbe::Controls(m_run.table).cmdq;
                if (question == nullptr || !question->isVisible()) return false;
                SystemInput::Click(*question, question->rect().center());
                return true;
            }
            QPushButton* button = TableButton(action);
            if (button == nullptr || !button->isVisible() || !button->isEnabled()) return false;
            SystemInput::Click(*button, button->rect().center());
            return true;
        }
        case InputWay::Stroke:
            // Hit and Insure are the same stroke, as are Stand and Pass; the table decides by
            // whether the insurance question is open when it comes.
            switch (action) {
                case TableAction::Hit:
                case TableAction::Insure:
                    StrokeDown();
                    return true;
                case TableAction::Stand:
                case TableAction::Pass:
                    StrokeSideways();
                    return true;
                default:
                    return false;
            }
        case InputWay::RightMenu: {
            // Unlike the bar, the menu has entries of its own for deal and pass; Rebet still goes
            // through cmdstand.
            static const char* const entries[] = {
                "deal",      "cmdhit", "cmdstand", "cmddouble", "cmdsplit", "cmdsurrender",
                "cmdinsure", "pass",   "cmdstand", "",          "foul",     ""};
            const char* entry = entries[static_cast<int>(action)];
            return *entry != 0 && ChooseFromMenu(QString::fromLatin1(entry));
        }
        case InputWay::ChipDrag:
            switch (action) {
                case TableAction::Double:
                case TableAction::Split:
                    // The stake taken off the rack and set down on the hand.
                    Drag(RackTop(BetStack()), Circle());
                    return true;
                case TableAction::Insure:
                    Drag(RackTop(BetStack()), InsuranceLine());
                    return true;
                case TableAction::Surrender: {
                    // A click on the hand's chips.
                    const TableLayout& l = m_run.game.Layout;
                    // Uses the hand now in play, which after a split or on a second spot is not
                    // the first spot's hand.
                    const Point16 bet = l.BetPos(Table().CurrentHand);
                    ClickCanvas(QPoint(bet.X + l.ChipSize.Width * 3 / 2, bet.Y + l.ChipSize.Height / 2));
                    return true;
                }
                case TableAction::ClearBets: {
                    // The bet carried home to the rack.
                    const TableLayout& l = m_run.game.Layout;
                    const Point16 rack = l.BankPos[static_cast<std::size_t>(BetStack())];
                    // Aims at the middle of the stack's lowest chip, so the drop falls on the rack
                    // whatever the stack's height.
                    Drag(BetTop(), QPoint(rack.X + l.ChipSize.Width / 2, rack.Y + l.ChipSize.Height / 2));
                    return true;
                }
                default:
                    return false;
            }
    }
    return false;
}

// --- Bets and the shoe ---

bool Journey::BetByMouse(int spot) {
    // Drags one chip to each place the bet needs and returns true once they lie there. A missing
    // spot or a bet not taken gives false, as does a change in the user's total money.
    TableModel& t = Table();
    const TableLayout& l = m_run.game.Layout;
    const int first = SpotHand(t, spot);
    if (first <= 0) return false;
    // The main bet, and at a Multiple Action table the second place too, which it requires.
    std::vector<std::pair<QPoint, int>> places{{Circle(spot), 2}};
    // The second place sits in the circle's column but takes its height from the seat's action
    // positions, index 1.
    if (GetOption(Player(), Opt::MultipleAction)) {
        const Point16 circle = l.BetPos(first);
        places.emplace_back(
            QPoint(circle.X + l.ChipSize.Width * 3 / 2,
                   l.ActionBetPos[static_cast<std::size_t>(SeatOfHand(first))][1] + l.ChipSize.Height / 2),
            BetsTable::kActionBetKinds[0] + 2);
    }
    for (const auto& [place, kind] : places) {
        const Money before = MoneyOfUser();
        // The wait below compares with this earlier amount, so the method also works when chips
        // already lie on the place.
        const Money bet = t.Bets(kind, first);
        Drag(RackTop(BetStack()), place);
        // The kind is copied into the lambda because a structured binding cannot be captured by
        // reference before C++20.
        if (!Until([&, kind = kind] { return t.Bets(kind, first) > bet && Quiet(); }, 5000,
                   "the bet on its place"))
            return false;
        // Bankroll, bets and held chips together must come out the same: a chip of 25 takes a
        // bankroll of 1000 to 975 and the bet from 0 to 25, and the sum stays 1000.
        if (MoneyOfUser() != before) {
            ADD_FAILURE() << "the bet by mouse did not conserve money: " << State();
            return false;
        }
    }
    return true;
}

// Values are those of ValueOfCode, 1 for an ace and 10 for tens and faces. The user's cards are
// given in the order the hand gets them, and 0 for the dealer's up or hole card leaves that card
// as the shoe has it.
bool Journey::StackDeal(std::vector<int> userCards, int dealerUp, int dealerHole) {
    return StackSpots({std::move(userCards)}, dealerUp, dealerHole);
}

bool Journey::DealToDecision(std::vector<int> userCards, int dealerUp, int dealerHole) {
    // The bet comes before the wish and the wish before the key, because the wish is used up by
    // the next deal. UntilDecision does not accept an open insurance question, so true means a
    // playing decision.
    if (!BetByMouse()) {
        ADD_FAILURE() << "no bet by mouse: " << State();
        return false;
    }
    if (!StackDeal(std::move(userCards), dealerUp, dealerHole)) {
        ADD_FAILURE() << "the shoe is due for a shuffle: the cards cannot be stacked";
        return false;
    }
    Tap('g');
    return UntilDecision();
}

bool Journey::StackSpots(std::vector<std::vector<int>> spotCards, int dealerUp, int dealerHole) {
    if (ShufflesBeforeTheDeal(Table(), Player())) return false;
    // The shoe is not touched yet. A wish not yet dealt is replaced whole, including its computer
    // and after cards.
    m_dealWish = DealWish{std::move(spotCards), dealerUp, dealerHole, {}, {}};
    return true;
}

void Journey::StackComputer(std::vector<int> cards, std::vector<int> after) {
    // Has an effect only after StackDeal or StackSpots and before the deal; with no wish waiting
    // the cards are dropped without a failure.
    if (!m_dealWish) return;
    m_dealWish->Computer = std::move(cards);
    m_dealWish->After = std::move(after);
}

// Puts the wished cards where the deal about to start takes them: the bets are final here.
void Journey::StackWishedDeal() {
    if (!m_dealWish) return;
    const DealWish wish = *m_dealWish;
    // Used for one deal only: without the reset the next round would be stacked as well.
    m_dealWish.reset();
    TableModel& t = Table();
    const PlayerRecord& p = Player();
    const OptionFlags options = OptionFlags::FromRecord(p);
    // A second check, as play since the wish may have made a shuffle due; cards placed now would
    // be shuffled away, so the test fails here rather than later on strange cards.
    if (ShufflesBeforeTheDeal(t, p)) {
        ADD_FAILURE() << "the shoe is shuffled at the deal: the wished cards are lost";
        return;
    }
    const DealPlan plan = NextDealPlan(m_run.game);
    // A burnt card takes offset 0, which moves every wished card back by one.
    int offset = BurnBeforeRound(options, t.ShoeState.CardsDealt, p.BurnCards) ? 1 : 0;
    std::map<int, int> wanted;
    m_computerHand = 0;
    // Picks the first computer player's hand in dealing order, among hands numbered 6 and up; it
    // stays 0 when there is none, and the computer's cards are then left out.
    for (const DealStep& step : plan.Steps)
        if (m_computerHand == 0 && step.Slot >= 60 &&
            t.SeatKinds[static_cast<std::size_t>(step.Slot / 10)] == SeatKind::Computer)
            m_computerHand = step.Slot / 10;
    // Each step of the plan takes one card, so its index plus the burn is the shoe offset. For the
    // wish {10, 6}, up 1, hole 7, with the user at hand 12, no burn and steps for slots 120, 0,
    // 121, 1, the map becomes {0: 10, 1: 1, 2: 6, 3: 7}.
    for (const DealStep& step : plan.Steps) {
        if (step.Slot == 0 && wish.Up > 0) wanted[offset] = wish.Up;
        for (std::size_t k = 0; k < wish.Computer.size(); ++k)
            if (m_computerHand > 0 && step.Slot == 10 * m_computerHand + static_cast<int>(k))
                wanted[offset] = wish.Computer[k];
        if (step.Slot == 1 && wish.Hole > 0) wanted[offset] = wish.Hole;
        for (std::size_t spot = 0; spot < wish.Spots.size(); ++spot) {
            const int user = SpotHand(t, static_cast<int>(spot));
            const std::vector<int>& cards = wish.Spots[spot];
            for (std::size_t k = 0; k < cards.size(); ++k)
                if (user > 0 && step.Slot == 10 * user + static_cast<int>(k)) wanted[offset] = cards[k];
        }
        ++offset;
    }
    // The offset now stands just past the dealt cards, so these are the first ones drawn in play.
    for (const int card : wish.After)
        wanted[offset++] = card;
    PlaceCards(t, wanted);
}

// Acts at once on the cards next to leave the shoe, for use within a hand; a deal or shuffle
// coming first would use them up or mix them.
void Journey::StackNext(const std::vector<int>& values) {
    std::map<int, int> wanted;
    for (std::size_t k = 0; k < values.size(); ++k)
        wanted[static_cast<int>(k)] = values[k];
    PlaceCards(Table(), wanted);
}

// --- Waits ---

bool Journey::Quiet() const {
    // Nothing is under way: no chips flying, no drag in progress, no table wait running and no
    // dialog open. Input made earlier than this could meet a table still busy with the last step.
    const TableModel& t = m_run.game.Table;
    return !m_run.table.ViewAdapter().FlyingStack().ChipsMoving &&
           (t.DragState == DragStates::Idle || t.DragState == DragStates::Answered) &&
           m_run.services.TableWaits->Depth() == 0 && QApplication::activeModalWidget() == nullptr;
}

bool Journey::Until(const std::function<bool()>& ready, int ms, const char* what) {
    // The bound only ends a journey that hangs; a busy two-core machine under ASan runs the
    // table's steps several times slower than the bound's author saw.
    constexpr int kPatience = 3;
    // The condition is tested before the clock, so one already true returns at once without
    // running any events. The real limit is three times ms: 5000 allows 15 seconds before the
    // failure and the picture.
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > std::int64_t{ms} * kPatience) {
            ADD_FAILURE() << "no " << what << " within " << std::int64_t{ms} * kPatience
                          << " ms: " << State();
            Picture(QStringLiteral("fault-%1").arg(QString::fromLatin1(FamilyName(m_family))));
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
    return true;
}

bool Journey::UntilBet(int ms) {
    const TableModel& t = Table();
    // Mode 2 is the one treated as no tournament; there a pending bet turn means that others are
    // still betting and the wait goes on.
    const bool tournament = Player().TournamentMode != 2;
    return Until(
        [&] {
            // A tournament's betting walk keeps its turn pending while it waits for the user's bet.
            return t.Phase == RoundPhase::Betting && !t.HandInProgress && !t.ComputerBetWait &&
                   (t.PendingBetTurn == 0 || tournament) && Quiet();
        },
        ms, "betting phase");
}

bool Journey::UntilDecision(int ms) {
    const TableModel& t = Table();
    return Until([&] { return t.UserToPlay && t.HandInProgress && !t.InsuranceOfferOpen && Quiet(); }, ms,
                 "decision of the user");
}

bool Journey::UntilInsurance(int ms) {
    const TableModel& t = Table();
    return Until(
        [&] {
            // Quiet would be too strict here, as it also demands that no table wait is running;
            // the question counts as shown even inside one.
            return t.InsuranceOfferOpen && !m_run.table.ViewAdapter().FlyingStack().ChipsMoving &&
                   QApplication::activeModalWidget() == nullptr;
        },
        ms, "insurance question");
}

bool Journey::UntilRoundOver(int ms) {
    const TableModel& t = Table();
    // Also true before a deal has begun, so a caller that has just pressed Deal must first see the
    // round start, by RoundEpoch for instance.
    return Until([&] { return t.Phase == RoundPhase::Betting && !t.HandInProgress && Quiet(); }, ms,
                 "end of the round");
}

void Journey::Settle(int ms) {
    SystemInput::Settle(ms);
}

// --- Checks ---

std::string Journey::TableShowsModel() {
    return test::TableShowsModel(m_run.game, m_run.services, m_felt);
}

Money Journey::MoneyOfUser() const {
    const TableModel& t = m_run.game.Table;
    // Adds up the money wherever it can lie: the bankroll, every kind of bet on the six hand slots
    // from each spot's first, and the chips held by the mouse. A drag cut short in mid-air
    // therefore does not look like lost money.
    Money money = t.Bankroll;
    for (const int spot : UserSpotList(t))
        for (int hand = spot; hand < spot + 6 && hand < kHandSlots; ++hand)
            for (int kind = 0; kind < BetsTable::kKinds; ++kind)
                money += t.Bets(kind, hand);
    // The const_cast serves only to reach Input from a const method; the held chips are read and
    // not changed.
    const HeldChipsState& held = const_cast<Program&>(m_run.program).Input().Held();
    if (held.HeldFrom != HeldSource::Nothing) money += held.HeldValue;
    return money;
}

int Journey::UserCards() const {
    const TableModel& t = m_run.game.Table;
    // Counts over all the user's spots and split hands together, so a split pair with one new card
    // on each hand gives 4.
    int cards = 0;
    for (const int spot : UserSpotList(t))
        for (int hand = spot; hand < spot + 6 && hand < kHandSlots; ++hand)
            for (int k = 0; k < 10; ++k)
                if (t.HandCardValues[static_cast<std::size_t>(10 * hand + k)] > 0) ++cards;
    return cards;
}

int Journey::UserHands() const {
    const TableModel& t = m_run.game.Table;
    int hands = 0;
    for (const int spot : UserSpotList(t))
        for (int hand = spot; hand < spot + 6 && hand < kHandSlots; ++hand)
            if (t.HandHasCards(hand)) ++hands;
    return hands;
}

std::string Journey::State() {
    const TableModel& t = Table();
    // Nonzero bets alone are listed, as hand/kind:amount: 25 of kind 2 on hand 12 reads
    // "12/2:25.00".
    std::string bets;
    for (const int spot : UserSpotList(t))
        for (int hand = spot; hand < spot + 6 && hand < kHandSlots; ++hand)
            for (int kind = 0; kind < BetsTable::kKinds; ++kind)
                if (t.Bets(kind, hand) != Money())
                    bets += " " + std::to_string(hand) + "/" + std::to_string(kind) + ":" +
                            FormatNumber(t.Bets(kind, hand), "0.00");
    std::string cards;
    // Shows the first hand of each spot; cards on split hands are not in the text.
    for (const int spot : UserSpotList(t))
        for (int k = 0; k < 10; ++k)
            if (const int v = t.HandCardValues[static_cast<std::size_t>(10 * spot + k)]; v > 0)
                cards += " " + std::to_string(v);
    QWidget* modal = QApplication::activeModalWidget();
    return std::string(FamilyName(m_family)) + ": bankroll " + FormatNumber(t.Bankroll, "0.00") +
           ", bets (hand/kind:amount)" + bets + ", user's cards" + cards + ", dealer up " +
           std::to_string(t.HandCardValues[0]) + ", phase " + std::to_string(static_cast<int>(t.Phase)) +
           ", hand in progress " + std::to_string(t.HandInProgress) + ", user to play " +
           std::to_string(t.UserToPlay) + ", insurance open " + std::to_string(t.InsuranceOfferOpen) +
           ", drag " + std::to_string(t.DragState) + ", waits " +
           std::to_string(m_run.services.TableWaits->Depth()) + ", modal " +
           (modal ? modal->windowTitle().toStdString() : std::string("none")) + ", input paused " +
           std::to_string(m_run.program.Commands().InputPaused()) + ", checker pause " +
           std::to_string(m_run.program.Play().CheckState().CheckerPause) + ", action busy " +
           std::to_string(m_run.program.Play().Round().Play().State().ActionBusy) + ", focus " +
           (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
}

void Journey::Picture(const QString& name) {
    SaveScreenshot(m_run.table, QStringLiteral("journeys/%1").arg(name));
}

// Runs one bet and deal and returns an empty string on success, or the first fault as text. A wait
// that runs out has also been recorded as a test failure by Until.
std::string Journey::TakesABetAndDeals() {
    TableModel& t = Table();
    if (!UntilBet()) return "no betting phase: " + State();
    if (!BetByMouse()) return "the bet by mouse was not taken: " + State();
    if (std::string fault = TableShowsModel(); !fault.empty()) return fault + " after the bet";
    // Must be read before the deal is pressed: a changed epoch is what tells the new round from
    // the betting phase before it.
    const std::uint32_t epoch = t.RoundEpoch;
    // A round with no decision for the user (a blackjack) may run and end inside the program's own
    // waits: a timer looks in there.
    bool dealt = false;
    QTimer look;
    // Once true, dealt stays true, so a round that starts and finishes between two tests of the
    // condition below is still seen.
    QObject::connect(&look, &QTimer::timeout, [&] { dealt = dealt || t.HandInProgress; });
    look.start(1);
    if (!Do(TableAction::Deal, InputWay::TableButton)) return "no deal control: " + State();
    if (!Until([&] { return t.RoundEpoch != epoch && (dealt || t.HandInProgress); }, 20000, "deal"))
        return "no deal";
    look.stop();
    // The user's decision, or the round's end when the hand needs none.
    if (!Until(
            [&] {
                // Three ends are accepted: a playing decision on a quiet table, an open insurance
                // question, or a round already over. The picture is then checked once more against
                // the model.
                return (t.UserToPlay && t.HandInProgress && Quiet()) || t.InsuranceOfferOpen ||
                       !t.HandInProgress;
            },
            60000, "decision after the deal"))
        return "the dealt round did not come to the user: " + State();
    return TableShowsModel();
}

}  // namespace ovanta::test
