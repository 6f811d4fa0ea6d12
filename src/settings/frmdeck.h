#pragma once

#include <QDialog>

class QLabel;
class QTabBar;
class QTableWidget;

namespace ovanta {

struct Game;
struct Services;

// "Edit Deck": takes single cards of each deck out of the shoe and shows what the removals of the
// deck on the current tab do to the player's advantage. Closing saves the player.
class frmdeck : public QDialog {
    Q_OBJECT
  public:
    frmdeck(Game& game, Services& services, QWidget* parent = nullptr);

    QTabBar* Decks() const { return m_decks; }
    QTableWidget* Grid() const { return m_grid; }
    QLabel* Advantage() const { return m_advantage; }
    // A click on the grid's cell of suit row (1..4) and rank column (1..13); others do nothing.
    void ClickCell(int row, int column);
    void Reset();

    void done(int result) override;

  private:
    void ShowDeck();
    void ShowAdvantage();
    int Deck() const;

    Game& m_game;
    Services& m_services;
    QTabBar* m_decks = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_advantage = nullptr;
};

}  // namespace ovanta
