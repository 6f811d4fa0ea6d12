#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/CasinoRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/TableRunState.h"
#include "settings/RuleInterplay.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QScrollBar;
class QTabBar;
class QGroupBox;
class QTabWidget;
class QWidget;

namespace ovanta {

class MessageBox;
class frmlocate;

// What an opener hands the Settings dialog.
struct SettingsRequest {
    PlayerRecord* Player = nullptr;
    // Casino mode: the rule boxes show this rule set, folders 4 to 9 are closed and OK writes
    // nothing to the names file.
    const CasinoRecord* CasinoRules = nullptr;
    bool KeepRules = false;  // with casino mode: OK takes the shown rules into the player
    int Folder = 0;          // the folder to open on
    int SeatCount = 0;       // seats of the current table, 0 before one exists
    std::string CasinoName;
    MessageBox* Messages = nullptr;
    // Writes the player's record to names.dat; false when the write failed.
    std::function<bool(const PlayerRecord&)> Save;
    std::function<void(int)> IntroduceScreen;
    // The custom bonus editor ("Define Custom Bonuses"); empty: the button is disabled.
    std::function<void(QWidget*)> DefineCustomBonuses;
    // Shows a help topic: 231 + folder for the dialog.
    std::function<void(int)> ShowHelp;
    // Shows the locator modally; empty: exec. Tests pick entries here.
    std::function<void(frmlocate&)> RunLocator;
    // The balloon button's click (flips option 165 and saves); empty: the button is hidden.
    std::function<void(QAbstractButton&)> ToggleBalloons;
    // The run's copies of the table settings (decks in play, delays); may be null.
    TableRunState* Run = nullptr;
    // The effects volume applied when the dialog closes (option 181 decides inside).
    std::function<void(std::int16_t)> SetVolume;
    // Restyles the dialog after options 186 or 187 changed; empty: nothing.
    std::function<void(QWidget&, const PlayerRecord&)> Restyle;
    // The helper's "Options" opens on TC Calc./Sound; a tournament just chosen on Tournament.
    bool HelperOptionsRequest = false;
    bool TournamentSetupRequest = false;
};

// The Settings dialog: ten folders of option boxes and table settings over the player record.
class frmenvopt : public QDialog {
    Q_OBJECT
  public:
    explicit frmenvopt(SettingsRequest request, QWidget* parent = nullptr);

    // Captions above the player's expertise are whited out; the controls stay enabled.
    void DoExpert();
    void OpenLocator();
    // OK's steps; false when a check refused and the dialog stays open.
    bool ApplyOk();

    QTabWidget* Folders() const { return m_tabs; }
    QCheckBox* OptionBox(int number) const;
    int CurrentFolder() const;
    void ShowFolder(int folder);
    // The boxes and labels in creation order, for the locator.
    const std::vector<QWidget*>& LocatorControls() const { return m_locatorControls; }
    const RuleBoard& Board() const { return m_board; }
    // The seat the Multi-Player controls show; -1 none yet.
    int CurrentSeat() const { return m_currentSeat; }
    QTabBar* SeatTabs() const { return m_seatTabs; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class SettingsFolderBuilder;
    void BuildButtons();
    void Load();
    void SyncRuleBoxes();
    void RuleBoxClicked(int n, bool ticked);
    void EnvironmentBoxClicked(int n, bool ticked);
    void ApplyPenetrationLimits();
    void ClampOtherPlayers();
    void SetExpertise(int level);
    void ClearLocatorMark();
    bool MoneyBoxLeft(QLineEdit* box);
    void LoadTournament();
    bool ApplyTournament();
    // The bars, buttons and seats of folders 4, 6, 7 and 9.
    void LoadControls();
    void ApplyControls();
    void ApplyTrueCountButtons();
    void ShowBiasValues();
    void FixedRoundsClicked(bool ticked);
    void ShowRoundsState();
    void ShowSeat();
    void StoreCurrentSeat();
    void PlayerCountClicked(int players);
    void ResetSeats();

    SettingsRequest m_request;
    PlayerRecord& m_player;
    bool m_loaded = false;
    bool m_sized = false;
    RuleBoard m_board;
    int m_locatorMark = 0;

    QTabWidget* m_tabs = nullptr;
    std::map<int, QCheckBox*> m_boxes;
    std::map<QWidget*, int> m_leastLevel;
    std::vector<QWidget*> m_locatorControls;
    QComboBox* m_hardDouble = nullptr;
    QComboBox* m_softDouble = nullptr;
    QSpinBox* m_decks = nullptr;
    QSpinBox* m_otherPlayers = nullptr;
    QSpinBox* m_burnCards = nullptr;
    QScrollBar* m_penetration = nullptr;
    QWidget* m_penetrationLabel = nullptr;
    std::array<QRadioButton*, 3> m_tournamentChoice{};
    QLineEdit* m_startMoney = nullptr;
    QLineEdit* m_handCharge = nullptr;
    QLineEdit* m_minBet = nullptr;
    QLineEdit* m_maxBet = nullptr;
    QLineEdit* m_rounds = nullptr;
    QLineEdit* m_hands = nullptr;
    QLineEdit* m_buyIn = nullptr;
    QLineEdit* m_increment = nullptr;
    QLineEdit* m_wong = nullptr;
    QLabel* m_handsLabel = nullptr;
    // Rotate Deal, Rotate First Bet, Secret Bet Allowed, Two Players Advance.
    std::array<QCheckBox*, 4> m_tournamentBoxes{};
    std::array<QRadioButton*, 4> m_expertise{};
    std::array<QScrollBar*, 5> m_speeds{};
    QScrollBar* m_errorBar = nullptr;
    std::array<QScrollBar*, 2> m_volumes{};
    std::array<QScrollBar*, 2> m_bias{};
    std::array<QLabel*, 2> m_biasLabels{};
    QCheckBox* m_fixedRounds = nullptr;
    QSpinBox* m_roundsSpin = nullptr;
    QLabel* m_penetrationCaption = nullptr;
    QSpinBox* m_accuracy = nullptr;
    std::array<QSpinBox*, 3> m_peeks{};
    std::array<QRadioButton*, 4> m_tcResolution{};
    std::array<QRadioButton*, 4> m_lastDeck{};  // "Full Deck" then opttcl(1..3)
    std::array<QRadioButton*, 3> m_remaining{};
    std::array<QRadioButton*, 3> m_division{};
    std::array<QRadioButton*, 3> m_deckEstimate{};
    std::array<QRadioButton*, 7> m_playerCount{};  // optnump(2..6)
    QTabBar* m_seatTabs = nullptr;
    std::array<QRadioButton*, 2> m_who{};
    std::array<QRadioButton*, 3> m_risk{};
    std::array<QRadioButton*, 4> m_aggression{};
    std::array<QRadioButton*, 2> m_play{};
    std::array<QRadioButton*, 3> m_bet{};
    QLineEdit* m_name = nullptr;
    std::array<QGroupBox*, 4> m_seatGroups{};  // risk, aggression, playing and betting mode
    int m_currentSeat = -1;
};

}  // namespace ovanta
