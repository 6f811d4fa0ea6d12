#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "settings/SeatChoices.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace ovanta {

struct Game;
struct Services;

// "Seat Selection": who sits at each seat of the table (the user, a computer player or nobody),
// and option 105. OK stores the choice; every close stores option 105 and saves the player.
class frmSeats : public QDialog {
    Q_OBJECT
  public:
    frmSeats(Game& game, Services& services, QWidget* parent = nullptr,
             std::function<void(int)> introduceScreen = {});

    // optd(i): seat i / 3 + 1, kind i % 3.
    QRadioButton* Button(int index) const;
    QGroupBox* Panel(int seat) const;
    QCheckBox* ComeAndGo() const { return m_comeAndGo; }
    const SeatChoices::SeatScreen& Screen() const { return m_screen; }
    // OK's checks and store; false when refused (the dialog stays open).
    bool ApplyOk();

    void done(int result) override;

  private:
    SeatChoices::Choices Shown() const;

    Game& m_game;
    Services& m_services;
    SeatChoices::SeatScreen m_screen;
    std::array<QGroupBox*, SeatChoices::kSeats + 1> m_panels{};
    std::array<QRadioButton*, 3 * SeatChoices::kSeats> m_buttons{};
    QCheckBox* m_comeAndGo = nullptr;
};

}  // namespace ovanta
