/*
 * Carries values between the player record and the dialog's bars, radio groups, spin boxes and
 * seat controls. LoadControls fills the controls from the record, while ApplyControls and
 * ApplyTrueCountButtons write them back. Some clicks, such as the fixed rounds box and the player
 * count, change the record at once. One set of seat controls serves six seats: m_currentSeat says
 * whose values they hold, and those must be stored before another seat is shown.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <algorithm>

#include "engine/Options.h"
#include "engine/SeatDefaults.h"
#include "engine/TableSettings.h"
#include "settings/SeatSetup.h"
#include "settings/frmenvopt.h"

namespace ovanta {

namespace {

constexpr int kEffectsDefault = 76;
constexpr int kVoiceDefault = 82;
constexpr int kPlayerSpeedDefault = 10;
constexpr int kAnimateCards = 152;

template <std::size_t N>
void Select(const std::array<QRadioButton*, N>& buttons, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return;  // a stored value outside the group selects none
    QSignalBlocker b(buttons[static_cast<std::size_t>(index)]);
    buttons[static_cast<std::size_t>(index)]->setChecked(true);
}

// Gives -1 when nothing is checked, which callers use to keep the stored value or, after adding 1,
// to store code 0.
template <std::size_t N>
int Selected(const std::array<QRadioButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void SetBar(QScrollBar* bar, int value) {
    QSignalBlocker b(bar);
    bar->setValue(value);  // the bar clamps a stored value outside its range
}

std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}

}  // namespace

void frmenvopt::LoadControls() {
    const PlayerRecord& p = m_player;
    const auto& tc = p.TrueCountSettings;
    Select(m_tcResolution, tc.Resolution);
    Select(m_division, tc.Division);
    Select(m_deckEstimate, tc.DeckEstimate);
    Select(m_remaining, tc.RemainingCards);
    SetBar(m_bias[0], p.DeckBias.SwitchPoint);
    SetBar(m_bias[1], p.DeckBias.SmallCards);
    // SetBar blocks the bars' signals, so the labels must be refreshed explicitly.
    ShowBiasValues();
    {
        QSignalBlocker b1(m_fixedRounds), b2(m_roundsSpin);
        m_fixedRounds->setChecked(p.RoundsPerShoe > 0);
        if (p.RoundsPerShoe > 0) m_roundsSpin->setValue(p.RoundsPerShoe);
    }
    ShowRoundsState();
    // A stored 0 checks button 1 rather than "Full Deck" at index 0, so an untouched group writes
    // back 1.
    Select(m_lastDeck, p.TrueCountSettings.LastDeck == 0 ? 1 : p.TrueCountSettings.LastDeck);
    {
        QSignalBlocker b(m_accuracy);
        m_accuracy->setValue(p.DeckEstimateTolerance);
    }
    for (std::size_t i = 0; i < m_peeks.size(); ++i) {
        QSignalBlocker b(m_peeks[i]);
        // The box shows the complement: a stored 3 appears as 97, and ApplyControls turns 97 back
        // into 3.
        m_peeks[i]->setValue(100 - p.DealerErrorKinds[i]);
    }
    for (std::size_t i = 0; i < 4; ++i)
        SetBar(m_speeds[i], p.DealerSpeeds[i]);
    SetBar(m_errorBar, p.DealerErrorSetting);
    // A stored 0 counts as unset and shows the default, here 76.
    SetBar(m_volumes[0], p.Volumes.Effects == 0 ? kEffectsDefault : p.Volumes.Effects);
    SetBar(m_volumes[1], p.Volumes.Voice == 0 ? kVoiceDefault : p.Volumes.Voice);
    // The bar runs opposite to the stored number: 0 becomes the default 10 and shows as 17.
    // ApplyControls passes the bar position on unconverted.
    SetBar(m_speeds[4], 27 - (p.PlayerSpeed == 0 ? kPlayerSpeedDefault : p.PlayerSpeed));
    // Without a current seat, ShowSeat's store step does nothing, so leftover control contents
    // can't overwrite the record.
    m_currentSeat = -1;
    ShowSeat();
}

void frmenvopt::ShowBiasValues() {
    m_biasLabels[0]->setText(QString::number(m_bias[0]->value()));
    m_biasLabels[1]->setText(QString::number(m_bias[1]->value()) + QStringLiteral("%"));
}

// Unticking writes 0, which means penetration by percent, so the earlier count is lost: with 8
// stored, unticking and ticking again gives 5.
void frmenvopt::FixedRoundsClicked(bool ticked) {
    if (ticked) {
        if (m_player.RoundsPerShoe == 0) m_player.RoundsPerShoe = 5;
        QSignalBlocker b(m_roundsSpin);
        m_roundsSpin->setValue(m_player.RoundsPerShoe);
    } else {
        m_player.RoundsPerShoe = 0;
    }
    ShowRoundsState();
}

// Reads the check box, not the record, so the box must be set before this is called.
void frmenvopt::ShowRoundsState() {
    const bool byRounds = m_fixedRounds->isChecked();
    m_roundsSpin->setVisible(byRounds);
    m_penetration->setEnabled(!byRounds);
    for (const int n : {102, 143})
        if (QCheckBox* box = OptionBox(n)) box->setEnabled(!byRounds);
    m_penetrationLabel->setVisible(!byRounds);
    if (m_penetrationCaption)
        m_penetrationCaption->setText(byRounds ? QStringLiteral("Penetration by Rounds")
                                               : QStringLiteral("Penetration by Percent"));
}

void frmenvopt::ApplyTrueCountButtons() {
    auto& tc = m_player.TrueCountSettings;
    // An index of -1 means no button is checked, and the stored value then stays.
    if (const int r = Selected(m_tcResolution); r >= 0) tc.Resolution = I16(r);
    if (const int l = Selected(m_lastDeck); l >= 1) tc.LastDeck = I16(l);  // "Full Deck" stores nothing
    if (const int d = Selected(m_division); d >= 0) tc.Division = I16(d);
    if (const int e = Selected(m_deckEstimate); e >= 0) tc.DeckEstimate = I16(e);
    if (const int c = Selected(m_remaining); c >= 0) tc.RemainingCards = I16(c);
    if (m_fixedRounds->isChecked()) m_player.RoundsPerShoe = I16(m_roundsSpin->value());
    m_player.DeckBias.SwitchPoint = I16(m_bias[0]->value());
    m_player.DeckBias.SmallCards = I16(m_bias[1]->value());
    const std::array<bool, 6> inPlay = SeatsTakingPart(m_player.TournamentPlayers);
    // Seats in play are stored as -1, the others as 0.
    for (std::size_t s = 0; s < inPlay.size(); ++s)
        m_player.SeatEnabled[s] = inPlay[s] ? -1 : 0;
}

// OK's table settings: the controls into the record, the delays derived, the run's copies.
void frmenvopt::ApplyControls() {
    // Edits to the visible seat live only in the controls until it is stored, so this must happen
    // on OK too.
    StoreCurrentSeat();
    TableSettingsControls c;
    c.optdecks = I16(m_decks->value());
    c.optdealpercent = I16(m_penetration->value());
    for (std::size_t i = 0; i < 5; ++i)
        c.optspeed[i] = I16(m_speeds[i]->value());
    c.opterrspeed = I16(m_errorBar->value());
    c.optplayers = I16(m_otherPlayers->value());
    c.optburn = I16(m_burnCards->value());
    // Stands in when the opener gave no run state; what is written to it is dropped on return.
    TableRunState scratch;
    TableRunState& run = m_request.Run ? *m_request.Run : scratch;
    ApplyTableSettings(c, m_player, run);
    // This overload gets no controls and works from the record as the call above left it.
    ApplyTableSettings(m_player, run);
    m_player.DeckEstimateTolerance = I16(m_accuracy->value());
    m_player.Volumes.Effects = I16(m_volumes[0]->value());
    m_player.Volumes.Voice = I16(m_volumes[1]->value());
    for (std::size_t i = 0; i < m_peeks.size(); ++i)
        m_player.DealerErrorKinds[i] = I16(100 - m_peeks[i]->value());
}

void frmenvopt::ShowSeat() {
    // A zero play code for the first seat marks the seats as never set up.
    if (m_player.SeatPlayers.Play[0] == 0) SetSeatDefaults(m_player);
    // Must run before m_currentSeat changes, or the old seat's values would land in the new seat.
    StoreCurrentSeat();
    m_currentSeat = m_seatTabs->currentIndex() + 1;
    const SeatValues v = ReadSeat(m_player, m_currentSeat);
    // A code of 0 (or one out of range) selects no button of its group.
    auto clear = [](auto& buttons) {
        for (QRadioButton* b : buttons) {
            QSignalBlocker block(b);
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity
            // is lifted for the moment.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    };
    clear(m_who);
    clear(m_play);
    clear(m_risk);
    clear(m_aggression);
    clear(m_bet);
    // Codes start at 1 and buttons at 0: code 3 checks button 2, and code 0 gives -1, which
    // selects none.
    Select(m_play, v.Play - 1);
    Select(m_bet, v.Bet - 1);
    Select(m_aggression, v.Aggression - 1);
    Select(m_risk, v.Risk - 1);
    Select(m_who, v.Who - 1);
    for (QGroupBox* g : m_seatGroups)
        g->setVisible(v.Who != 2);
    m_name->setText(QString::fromStdString(v.Name));
    const int players = std::clamp<int>(m_player.TournamentPlayers, 2, 6);
    // PlayerCountClicked jumps to the third tab, so calling it on every pass would make the other
    // seats unreachable. The clamp keeps the index on the buttons for 2 to 6.
    if (!m_playerCount[static_cast<std::size_t>(players)]->isChecked()) {
        m_playerCount[static_cast<std::size_t>(players)]->setChecked(true);
        PlayerCountClicked(players);
    }
    m_who[1]->setVisible(SeatOffersHuman(m_currentSeat));
    m_who[0]->setVisible(SeatOffersComputer(m_currentSeat));
}

void frmenvopt::StoreCurrentSeat() {
    if (m_currentSeat < 1) return;
    SeatValues v;
    v.Play = Selected(m_play) + 1;
    v.Bet = Selected(m_bet) + 1;
    v.Aggression = Selected(m_aggression) + 1;
    v.Risk = Selected(m_risk) + 1;
    v.Who = Selected(m_who) + 1;
    v.Name = m_name->text().toStdString();
    StoreSeat(m_player, m_currentSeat, v);
}

void frmenvopt::PlayerCountClicked(int players) {
    m_player.TournamentPlayers = I16(players);
    const std::array<bool, 6> inPlay = SeatsTakingPart(players);
    for (int s = 0; s < 6; ++s)
        m_seatTabs->setTabEnabled(s, inPlay[static_cast<std::size_t>(s)]);
    // Index 2 is seat 3, as ShowSeat adds 1 to the tab index.
    m_seatTabs->setCurrentIndex(2);
}

void frmenvopt::ResetSeats() {
    SetSeatDefaults(m_player);
    // Keeps ShowSeat from storing the old control contents over the fresh defaults.
    m_currentSeat = -1;
    m_playerCount[5]->setChecked(true);
    {
        // Silences the tab change, so the seat is shown once, by the call below.
        QSignalBlocker b(m_seatTabs);
        PlayerCountClicked(5);
    }
    ShowSeat();
}

// Accepting and rejecting both end here, and the result isn't consulted: either way the record's
// effects volume is applied and option 152 is switched on.
void frmenvopt::done(int result) {
    if (m_request.SetVolume) m_request.SetVolume(m_player.Volumes.Effects);
    SetOption(m_player, kAnimateCards, true);
    QDialog::done(result);
}

}  // namespace ovanta
