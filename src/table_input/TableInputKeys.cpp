// The table's keys, the bet box and the pop-up menus' tools.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "base/Rounding.h"
#include "engine/CardCounting.h"
#include "engine/OptionNumbers.h"
#include "game/Game.h"
#include "play/FullRound.h"
#include "round/StepTimers.h"
#include "shell/Services.h"
#include "shell/TableCanvas.h"
#include "shell/TableRound.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "table_input/TableInput.h"

namespace ovanta {

namespace {

constexpr int kEsc = 27;
constexpr auto kBetBoxLook = "background: white; color: black;";
constexpr auto kBetBoxRefusedLook = "background: #d02020; color: white;";
constexpr auto kBetBoxRefusal = "Whole dollars: type digits only";
constexpr int kF4 = 115;

// Alt, Ctrl or the logo key held with a key make another key: Alt+F4 is not F4, Alt+H not H.
bool Modified(const QKeyEvent& e) {
    return (e.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0;
}

// The Windows key number of a Qt key, as the bet box reads it.
int VirtualKeyOf(const QKeyEvent& e) {
    if (Modified(e)) return 0;
    const int key = e.key();
    const bool pad = e.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (pad ? 96 : 48) + key - Qt::Key_0;
    switch (key) {
        case Qt::Key_Escape:
            return kEsc;
        case Qt::Key_F4:
            return kF4;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return pad ? 110 : 0;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Clear:
            return 12;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_PageUp:
            return 33;
        default:
            return 0;
    }
}

// The character a key press types, as the table compares it.
int CharCodeOf(const QKeyEvent& e) {
    if (e.modifiers().testFlag(Qt::ControlModifier) && e.key() == Qt::Key_T) return 20;
    if (Modified(e)) return 0;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return 13;
    const QString text = e.text();
    if (text.size() != 1) return 0;
    const char16_t c = text.front().unicode();
    return c < 128 ? c : 0;
}

}  // namespace

bool TableInput::TableKeyPress(QKeyEvent& e) {
    // A key pressed with a modifier stays another key until its release, also when the modifier
    // is let go first.
    if (Modified(e))
        m_modifiedKey = e.key();
    else if (e.key() == m_modifiedKey && !e.isAutoRepeat())
        m_modifiedKey = 0;
    if (e.key() == Qt::Key_Escape) {
        // Esc with the bet box open closes the box, and only that: the release may reach another
        // window once the table is minimised, and the box would stay open under every later Esc.
        if (e.isAutoRepeat()) return true;
        if (m_betBox->isVisible())
            CloseBetBox();
        else
            m_table.showMinimized();
        return true;
    }
    const int c = CharCodeOf(e);
    if (c == 0) return false;
    // Keys typed into a dialog's box on the table are the box's own.
    if (QApplication::focusWidget() != nullptr && QApplication::focusWidget()->inherits("QLineEdit"))
        return false;
    // The box holds whole dollars: a character it does not take ("." on the top row, a letter)
    // would otherwise vanish and leave an amount the user did not mean.
    const bool padPoint = e.modifiers().testFlag(Qt::KeypadModifier) && (c == '.' || c == ',');
    if (m_betBox->isVisible() && c >= 32 && c != 127 && !(c >= '0' && c <= '9') && !padPoint &&
        !e.isAutoRepeat())
        RefuseBetBoxKey();
    // A held key's repeats act no more: one press, one action.
    if (!e.isAutoRepeat()) KeyPress(c);
    // Enter, "+" and the table's own keys go no further: a control that ignores them hands them to
    // its parents, and the table would see the press again.
    return c == 13 || c == '+' || m_betBox->isVisible() || IsTableKey(c);
}

bool TableInput::IsTableKey(int c) const {
    const std::array<char, 17> keys = TableKeysOf(m_game.Player().KeyMap);
    const int upper = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    return std::find(keys.begin(), keys.end(), static_cast<char>(upper)) != keys.end();
}

bool TableInput::TableKeyRelease(QKeyEvent& e) {
    const bool pressedModified = e.key() == m_modifiedKey && e.key() != 0;
    if (pressedModified && !e.isAutoRepeat()) m_modifiedKey = 0;
    const int vk = pressedModified ? 0 : VirtualKeyOf(e);
    const bool boxOpen = m_betBox->isVisible();
    // A held F4 rebets once.
    if (e.isAutoRepeat() && !boxOpen) return false;
    KeyUp(vk);
    return boxOpen;
}

void TableInput::KeyPress(int c) {
    TableModel& t = m_game.Table;
    const PlayerRecord& p = m_game.Player();
    const OptionFlags options = Options();
    // The seat keys choose for one round: a hand under way or a round ended since brings the
    // keyboard's bets back to the first seat.
    const long roundsEnded = m_play != nullptr ? m_play->RoundsEnded() : 0;
    if ((t.HandInProgress && !t.InsuranceOfferOpen) || roundsEnded != m_bettingSeatRound) m_bettingSeat = 1;
    m_bettingSeatRound = roundsEnded;
    KeyPressState s;
    s.InputBlocked = InputBlocked();
    s.GameStarted = t.GameStarted;
    s.MultipleAction = options.On(Opt::MultipleAction);
    s.KeypadBetting = options.On(Opt::KeypadBetting);
    // The hand's play stakes the typed amount; without it "+" would double the whole bet.
    s.PartialDouble = m_play != nullptr && options.On(Opt::AllowPartialDoubleDown);
    s.PartialInsurance = options.On(Opt::AllowPartialInsurance);
    s.BetBoxOpen = m_betBox->isVisible();
    s.HandInProgress = t.HandInProgress;
    s.DecisionOpen = t.InsuranceOfferOpen;
    s.HitEnabled = Open(ActionButton::Hit);
    s.StandEnabled = Open(ActionButton::Stand);
    s.SplitEnabled = Open(ActionButton::Split);
    s.DoubleEnabled = Open(ActionButton::Double);
    s.SurrenderEnabled = Open(ActionButton::Surrender);
    const QAction* foul = m_table.Tools().Tool(QStringLiteral("Controls"), QStringLiteral("Foul"));
    s.FoulEnabled = foul != nullptr && foul->isEnabled() && foul->text() != QStringLiteral(" ");
    const std::array<char, 17> keys = TableKeysOf(p.KeyMap);
    // The bet keys act on the betting hand as it was before the key: a seat entry given the same
    // key chooses the seat for the next key.
    const int betHand = t.HumanPlayers >= 2 ? TurnSeat() * 6 : BettingHand();
    for (const KeyStep step : PlanKeyPress(c, keys, s)) {
        switch (step) {
            case KeyStep::ShowFileNames:
                RunTool("ShowFileNames");
                break;
            case KeyStep::CommitBetBox:
                CommitBetBox();
                break;
            case KeyStep::Deal:
                Deal();
                break;
            case KeyStep::Hit:
                m_table.RunAction(ActionButton::Hit);
                break;
            case KeyStep::Stand:
                m_table.RunAction(ActionButton::Stand);
                break;
            case KeyStep::Split:
                m_table.RunAction(ActionButton::Split);
                break;
            case KeyStep::Double:
                m_table.RunAction(ActionButton::Double);
                break;
            case KeyStep::Surrender:
                m_table.RunAction(ActionButton::Surrender);
                break;
            case KeyStep::ErrorInfo:
                RunTool("ErrorInfo");
                break;
            case KeyStep::Pause:
                RunTool("Pause");
                break;
            case KeyStep::ChangeLimits:
                RunTool("limits");
                break;
            case KeyStep::Foul:
                RunTool("Foul");
                break;
            case KeyStep::FirstSeat:
            case KeyStep::SecondSeat:
            case KeyStep::ThirdSeat: {
                const int seat = step == KeyStep::FirstSeat ? 1 : step == KeyStep::SecondSeat ? 2 : 3;
                const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
                const int spot = spots[seat - 1];
                if (spot <= 0) break;
                m_bettingSeat = seat;
                t.SetCurrentHand(spot);
                m_table.View().ShowTurnMarker(spot * 10);
                break;
            }
            case KeyStep::OpenBetBox:
                m_table.StepTimer().stop();
                OpenBetBox(false);
                break;
            case KeyStep::OpenBetBoxPartial:
                OpenBetBox(t.InsuranceOfferOpen);
                break;
            case KeyStep::BetMinimum: {
                if (betHand <= 0 || t.Bankroll < t.TableMinimum) break;
                // No check against the maximum here: the deal checks it.
                PlaceMainBet(betHand, t.TableMinimum);
                ArmStepTimer();
                break;
            }
            case KeyStep::ClearBets: {
                if (betHand <= 0) break;
                ReturnSeatBets(betHand);
                for (int h = betHand; h < betHand + 6; ++h)
                    RedrawHand(h);
                RedrawBankroll(-1);
                break;
            }
            case KeyStep::InsureKey:
                InsureKey();
                break;
            case KeyStep::PassKey:
                PassKey();
                break;
        }
    }
}

void TableInput::InsureKey() {
    TableModel& t = m_game.Table;
    if (!t.InsuranceOfferOpen) return;
    if (t.HumanPlayers >= 2) {
        const int hand = TurnSeat() * 6;
        if (!SpotWaits(t, hand)) {
            t.DragState = DragStates::Answered;
            return;
        }
        // The money left counts in a tournament whoever's turn it is.
        if (Tournament() && t.Bankroll < t.Bets(2, hand).MulDiv(1, 2)) {
            ShowMessage("Not enough money left.", "Error", true);
            t.DragState = DragStates::Answered;
            return;
        }
        t.SetCurrentHand(hand);
        const Money stake = InsuranceStake(t.Bets(2, hand), t.BustOutOffered);
        t.Bets(5, hand) = stake;
        t.Bankroll -= stake;
        RedrawBankroll(-1);
        RedrawHand(hand, 5);
        // The checker's advice pauses; a round moved on meanwhile is answered no more.
        if (m_play && !m_play->Play().CheckPlay(5, -1)) return;
        t.DragState = DragStates::Answered;
        return;
    }
    const InsureAllResult r = InsureAllSpots(t, t.BustOutOffered, Tournament());
    if (!r.Error.empty()) {
        ShowMessage(r.Error, "Error", true);
        return;
    }
    // The stakes have left the bankroll: the panel shows so before the chips fly and while the
    // play checker's answer waits.
    if (r.Total > Money()) RedrawBankroll(-1);
    const int spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    for (int u = 0; u < 3; ++u) {
        const int s = spots[u];
        if (s <= 0) continue;
        // Each new stake flies from the bankroll to its hand's insurance place first.
        if (const Money stake = r.Stakes[static_cast<std::size_t>(u)]; stake > Money()) {
            t.SetCurrentHand(s);
            m_table.View().MoveChips(ChipPlace::Bankroll, ChipPlace::Insurance, stake, 0, 0);
        }
        RedrawHand(s, 5);
    }
    if (r.Staked && m_play) m_play->Play().CheckPlay(5, -1);
}

void TableInput::PassKey() {
    TableModel& t = m_game.Table;
    if (!t.InsuranceOfferOpen) return;
    if (t.HumanPlayers < 2 && m_play) {
        for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third}) {
            if (!t.InsuranceOfferOpen || !SpotWaits(t, s)) continue;
            t.SetCurrentHand(s);
            if (!m_play->Play().CheckPlay(7, -1)) return;
        }
    }
    t.DragState = DragStates::Answered;
}

int TableInput::BettingHand() const {
    const TableModel& t = m_game.Table;
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    return spots[std::clamp(m_bettingSeat, 1, 3) - 1];
}

void TableInput::OpenBetBox(bool holdDecision) {
    const int hand = BettingHand();
    if (hand <= 0) return;
    const TableLayout& l = m_game.Layout;
    const Point16 at = l.BetPos(hand);
    m_betBox->setGeometry(at.X, at.Y - 2 * l.ChipSize.Height, 3 * l.ChipSize.Width, l.ChipSize.Height);
    m_betBox->clear();
    m_betBox->show();
    m_betBox->raise();
    if (holdDecision) m_game.Table.DragState = DragStates::ChipsHeld;
}

void TableInput::CloseBetBox() {
    m_betBox->hide();
    m_betBox->setStyleSheet(kBetBoxLook);
    if (QToolTip::text() == QLatin1String(kBetBoxRefusal)) QToolTip::hideText();
}

void TableInput::RefuseBetBoxKey() {
    QApplication::beep();
    m_betBox->setStyleSheet(kBetBoxRefusedLook);
    QToolTip::showText(m_betBox->mapToGlobal(QPoint(0, m_betBox->height())),
                       QString::fromLatin1(kBetBoxRefusal), m_betBox, QRect(), 2500);
    QTimer::singleShot(600, m_betBox, [box = m_betBox] { box->setStyleSheet(kBetBoxLook); });
}

void TableInput::ReturnSeatBets(int firstHand) {
    TableModel& t = m_game.Table;
    for (int h = firstHand; h < firstHand + 6 && h < kHandSlots; ++h)
        for (const int kind : {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
            t.Bankroll += t.Bets(kind, h);
            t.Bets(kind, h) = Money();
        }
}

void TableInput::PlaceMainBet(int hand, Money amount) {
    TableModel& t = m_game.Table;
    t.Bets(2, hand) += amount;
    t.Bankroll -= amount;
    if (Options().On(Opt::MultipleAction))
        for (const int kind : BetsTable::kActionBetKinds) {
            t.Bets(kind + 2, hand) += amount;
            t.Bankroll -= amount;
        }
    RedrawHand(hand);
    RedrawBankroll(-1);
}

void TableInput::CommitBetBox() {
    TableModel& t = m_game.Table;
    const std::string text = m_betBox->text().toStdString();
    const auto reject = [&](const std::string& error) {
        m_services.Messages.Ask(QString(), QString::fromStdString(error), MessageBox::Buttons::Ok,
                                MessageBox::Icon::None, &m_table);
        m_betBox->clear();
    };
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    int waiting = 0;
    for (const int s : spots)
        if (waiting == 0 && SpotWaits(t, s)) waiting = s;
    if (t.InsuranceOfferOpen && waiting > 0) {
        const BetBoxVerdict v =
            CheckBetBox(text, BetBoxUse::PartialInsurance, {t.Bankroll, t.Bets(2, waiting), {}, {}});
        if (!v.Error.empty()) return reject(v.Error);
        CloseBetBox();
        t.SetCurrentHand(waiting);
        const Money stake = InsuranceStake(v.Amount, true);  // only the quarter rule applies here
        t.Bets(5, waiting) = stake;
        t.Bankroll -= stake;
        RedrawHand(waiting, 5);
        RedrawBankroll(-1);
        if (waiting == spots[0]) {
            if (!SpotWaits(t, spots[1])) t.DragState = DragStates::Answered;
            ++m_bettingSeat;
        } else {
            t.DragState = DragStates::Answered;
        }
        return;
    }
    if (m_play != nullptr && Open(ActionButton::Double)) {
        const int current = t.CurrentHand;
        const BetBoxVerdict v =
            CheckBetBox(text, BetBoxUse::PartialDouble, {t.Bankroll, t.Bets(2, current), {}, {}});
        if (!v.Error.empty()) return reject(v.Error);
        CloseBetBox();
        QApplication::processEvents();
        // The Double action stakes this amount in place of the main bet, and clears it.
        m_play->PlayState().DoubleForLessAmount = v.Amount;
        m_table.RunAction(ActionButton::Double);
        return;
    }
    const int hand = BettingHand();
    if (hand <= 0) return CloseBetBox();
    const BetBoxVerdict v =
        CheckBetBox(text, BetBoxUse::MainBet, {t.Bankroll, {}, t.TableMinimum, t.TableMaximum});
    if (!v.Error.empty()) return reject(v.Error);
    CloseBetBox();
    ReturnSeatBets(hand);
    PlaceMainBet(hand, v.Amount);
    // The next "+" goes to the user's next seat; after the last one the deal follows.
    const int next = m_bettingSeat < 3 ? spots[m_bettingSeat] : 0;
    if (next > 0 && t.SeatKinds[static_cast<std::size_t>(next)] == SeatKind::Human) {
        ++m_bettingSeat;
        return;
    }
    m_bettingSeat = 1;
    Deal();
}

void TableInput::KeyUp(int vk) {
    if (m_betBox->isVisible()) {
        QString text = m_betBox->text();
        if (vk == 8 || vk == 46 || vk == 110) {
            text.chop(1);
            m_betBox->setText(text);
            return;
        }
        if (vk == kEsc) {
            CloseBetBox();
            return;
        }
        if (const std::optional<char> digit = BetBoxDigit(vk);
            digit && static_cast<std::size_t>(text.size()) < kBetBoxDigits)
            m_betBox->setText(text + QLatin1Char(*digit));
        return;
    }
    if (vk == kF4) RunTool("Rebet");
}

void TableInput::RightRelease(double x, double y) {
    m_table.StepTimer().stop();
    TableModel& t = m_game.Table;
    const TableLayout& l = m_game.Layout;
    m_markedSlot = -1;
    if (m_game.Player().TrackingOn != 0) {
        for (int k = kCardSlots - 1; k >= 0; --k) {
            const Point16 at = l.CardPos(k);
            const auto slot = static_cast<std::size_t>(k);
            if (at.X < x && x < at.X + l.CardSize.Width && at.Y < y && y < at.Y + l.CardSize.Height &&
                t.HandCardSeen[slot] == 'Y' && t.HandCardValues[slot] > 0) {
                m_markedSlot = k;
                break;
            }
        }
    }
    ToolBands& tools = m_table.Tools();
    const auto caption = [&tools](const char* name) {
        const QAction* tool = tools.Tool(QStringLiteral("Controls"), QString::fromLatin1(name));
        return tool ? tool->text() : QString();
    };
    PopupState s;
    s.HitAwaited = caption("cmdhit") == QStringLiteral("&Hit") && Open(ActionButton::Hit);
    s.DecisionOpen = caption("cmdinsure") == QStringLiteral("&Insure") || t.InsuranceOfferOpen;
    s.GoEnabled = !Tournament() || !t.HandInProgress;
    s.HandInProgress = t.HandInProgress;
    s.StandShown = Open(ActionButton::Stand);
    s.DoubleShown = Open(ActionButton::Double);
    s.SplitShown = Open(ActionButton::Split);
    s.SurrenderShown = Open(ActionButton::Surrender);
    s.FoulShown = !caption("Foul").isEmpty() && caption("Foul") != QStringLiteral(" ");
    s.MarkedSlot = m_markedSlot;
    if (m_markedSlot >= 0) {
        const auto slot = static_cast<std::size_t>(m_markedSlot);
        s.CardRank = GetCardRank(t.HandCardCodes[slot]);
        if (m_shoeMarkAt) s.ShoeMark = m_shoeMarkAt(t.HandCardShoePos[slot]);
    }
    // The bet menu's amounts come from the attached betting strategy.
    std::vector<std::vector<BetCodeRow>> tables;
    for (const auto* plan : {&m_game.Plan.BetPlanFirst, &m_game.Plan.BetPlanSecond}) {
        std::vector<BetCodeRow> rows;
        for (const auto& row : *plan)
            rows.emplace_back(row.data() + 1, row.size() - 1);
        tables.push_back(std::move(rows));
    }
    m_betCodes = CollectBetMenuCodes(m_game.Plan.ShuffleBetCode, tables);
    const PopupPlan plan = PlanPopup(s, m_betCodes, m_game.Player().BetUnit);
    if (plan.Band == PopupBand::None) return;
    if (m_popup) m_popup->deleteLater();
    m_popup = new QMenu(&m_table);
    const char* bands[] = {"", "Pop", "PopI", "PopB", "PopM"};
    m_popup->setObjectName(QString::fromLatin1(bands[static_cast<int>(plan.Band)]));
    for (const PopupTool& tool : plan.Tools) {
        QAction* action = m_popup->addAction(QString::fromStdString(tool.Caption));
        action->setObjectName(m_popup->objectName() + QLatin1Char('.') + QString::fromStdString(tool.Name));
        const std::string name = tool.Name;
        // Queued: an entry may run a whole round with its waits, and a right click inside them
        // replaces this menu; run directly, the menu would be freed under its own click.
        connect(
            action, &QAction::triggered, this, [this, name] { RunTool(name); }, Qt::QueuedConnection);
    }
    const QPoint at = m_table.frmtableX().mapToGlobal(QPoint(RoundClampTo16(x - 45), RoundClampTo16(y + 24)));
    m_popup->popup(at);
}

}  // namespace ovanta
