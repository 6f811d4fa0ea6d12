#pragma once

#include <QObject>

namespace ovanta {

struct Game;
class frmtable;

// Shows the pop-in menu band "Menu2" while the pointer is in the top 28 pixels of the table
// picture or of the deal control between rounds, and hides it when the pointer moves lower. The
// band lies over the picture, so the picture stays where it is.
class MenuBandHover : public QObject {
    Q_OBJECT
  public:
    MenuBandHover(const Game& game, frmtable& table);

    // A pointer move over the table picture at y (pixels).
    void TableMoved(double y);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Move(double y, bool ultraReal);

    const Game& m_game;
    frmtable& m_table;
};

}  // namespace ovanta
