#pragma once

#include <QDialog>
#include <map>
#include <optional>

class QLabel;
class QTabWidget;
class QToolButton;

namespace ovanta {

struct Game;
struct Services;

// What the Table Format dialog checks a choice against.
struct TableFormatScreen {
    int TableWidth = 0;             // the table picture's width; 0: the player's size class
    std::optional<bool> FullColor;  // empty: the screen's depth is at least 16 bits
};

// "Table Format": eleven table pictures on five tabs; a click on one that the table size and the
// display allow stores that format and closes. Every close writes the player's record.
class frmtabf3 : public QDialog {
    Q_OBJECT
  public:
    frmtabf3(Game& game, Services& services, QWidget* parent = nullptr, TableFormatScreen screen = {});

    QTabWidget* Tabs() const { return m_tabs; }
    QToolButton* Picture(int number) const;
    QLabel* Instruction() const { return m_text; }
    bool FormatChosen() const { return m_chosen; }
    // A click on tab1pic(number).
    void ChoosePicture(int number);

    void done(int result) override;

  private:
    bool FullColor() const;

    Game& m_game;
    Services& m_services;
    TableFormatScreen m_screen;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_text = nullptr;
    std::map<int, QToolButton*> m_pictures;
    bool m_chosen = false;
};

}  // namespace ovanta
