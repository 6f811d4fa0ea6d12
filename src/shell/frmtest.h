#pragma once

#include <QDialog>
#include <array>

#include "round/Shoe.h"

class QPushButton;
class QLabel;

namespace ovanta {

struct FormLook;
struct PlayerRecord;

// "Pick a Card": with Stack the Deck on, the user picks each card the dealer deals. It stays
// loaded between cards (hidden, not closed), so the chosen suit carries over to the next pick.
class frmtest : public QDialog {
    Q_OBJECT

  public:
    // screenScale: 1.25 on large-font screens, else 1.
    explicit frmtest(QWidget* parent = nullptr, double screenScale = 1.0);

    // Shows the picker modally and returns the card picked (1..52); 0 when it was closed without a
    // pick. Only the cards left in the shoe can be picked: the others' rank buttons are disabled.
    int PickCard(const PickableCards& left);
    int PickedCard() const { return m_pickedCard; }
    int SuitOffset() const { return m_suitOffset; }

    void ChooseSuit(int suit);
    void ChooseRank(int rank);
    QPushButton* RankButton(int rank) const { return m_cmdcardv[static_cast<std::size_t>(rank)]; }
    QPushButton* SuitButton(int suit) const { return m_cmdsuit[static_cast<std::size_t>(suit)]; }

  protected:
    // A click on a greyed rank: the person is told why nothing was picked.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void EnableRanks();

    std::array<QPushButton*, 4> m_cmdsuit{};
    std::array<QPushButton*, 13> m_cmdcardv{};
    int m_suitOffset = 0;
    int m_pickedCard = 0;
    PickableCards m_left{};
};

}  // namespace ovanta
