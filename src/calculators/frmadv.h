/*
 * Declares a dialog that keeps its what-if choices in its own AdvantageBoxes, with check boxes
 * found by option number and seven figure fields found by column.
 */
#pragma once

#include <QDialog>
#include <map>

#include "calculators/AdvantageModel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ovanta {

struct Game;
struct Services;

// "Basic Strategy Advantage Calculator": what-if rules, never written back to the player.
class frmadv : public QDialog {
    Q_OBJECT
  public:
    frmadv(Game& game, Services& services, QWidget* parent = nullptr);

    // An option without a box makes at() throw std::out_of_range; Figure does no such check, so
    // its column must be 0 to 6.
    QCheckBox& Box(int option) { return *m_boxes.at(option); }
    QLineEdit& Figure(int column) { return *m_figures[column]; }
    const AdvantageBoxes& Boxes() const { return m_state; }

  private:
    void BoxClicked(int option, bool checked);
    void Show();

    Game& m_game;
    Services& m_services;
    AdvantageBoxes m_state{};
    std::map<int, QCheckBox*> m_boxes;
    std::array<QLineEdit*, 7> m_figures{};
    QPushButton* m_balloon = nullptr;
};

}  // namespace ovanta
