#pragma once

#include <QDialog>
#include <functional>

#include "stats/LogDialogRules.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ovanta {

struct Game;
struct Services;

// "New Trip/Session": starts a new trip (a Trips row under the typed name) or a new session, and
// edits the starting bankroll and the keep-bankroll and new-session switches of the player.
class frmNewTrip : public QDialog {
    Q_OBJECT
  public:
    frmNewTrip(Game& game, Services& services, QWidget* parent,
               std::function<void(int)> introduceScreen = {});

    // None until a start button succeeded.
    NewTripChoice Choice() const { return m_choice; }

    void StartTrip();
    void StartSession();
    // The check made when the bankroll box loses the focus; false for text that is no number.
    bool CheckStartMoneyBox();

    QLineEdit* TripNameBox() const { return TripName; }
    QLineEdit* StartMoneyBox() const { return StartMoney; }
    QCheckBox* KeepBox(int i) const { return optKeep[i]; }
    QCheckBox* AlwaysBox() const { return optAll; }

  protected:
    void done(int result) override;

  private:
    Game& m_game;
    Services& m_services;
    NewTripChoice m_choice = NewTripChoice::None;

    QLineEdit* TripName = nullptr;
    QLineEdit* StartMoney = nullptr;
    QCheckBox* optKeep[2] = {};
    QCheckBox* optAll = nullptr;
    QPushButton* cmdNew[2] = {};
    QPushButton* cmdExit = nullptr;
};

// The table's start of a new session: the dialog in ordinary play, a new session number in a
// tournament; then the bankroll back to the starting money unless kept, the player saved and the
// session's first row written. `resetBankroll` is the table's own reset of money and bets.
// Returns the answer (None: nothing was started).
NewTripChoice StartNewSession(Game& game, Services& services, QWidget* parent,
                              const std::function<void()>& resetBankroll,
                              const std::function<void(int)>& introduceScreen = {});

}  // namespace ovanta
