#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "calculators/TrueCountCalc.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace ovanta {

struct Game;
struct Services;

// "True Count Calculator": the player's true-count settings, applied to the live count at every
// click and saved when the window closes.
class frmtccalc : public QDialog {
    Q_OBJECT
  public:
    // The five groups in the record's order of the window: resolution, last deck, division,
    // deck estimate, remaining cards.
    enum Group { Resolution, LastDeck, Division, DeckEstimate, RemainingCards };

    // check: the play checker's state at the table (the last checked decision and its error).
    frmtccalc(Game& game, Services& services, const PlayCheckState& check, std::function<void()> hideHelper,
              QWidget* parent = nullptr);

    // The option box of the group that stands for value; null where the group has none.
    QRadioButton* Box(Group group, int value) const;
    QString Act1() const;
    QString Act2() const;
    QString Act3() const;
    QString Remaining() const;
    const QLabel& CountLine(int line) const { return *m_counts[static_cast<std::size_t>(line)]; }
    const PlayerRecord::TrueCountSettingsGroup& OpeningSettings() const { return m_opening; }

    void done(int result) override;

  private:
    void RecalcTrueCount();
    void Reset();
    void SelectBoxes(const PlayerRecord::TrueCountSettingsGroup& settings);
    PlayerRecord::TrueCountSettingsGroup Chosen() const;

    Game& m_game;
    Services& m_services;
    const PlayCheckState& m_check;
    PlayerRecord::TrueCountSettingsGroup m_opening{};
    bool m_busy = true;
    bool m_saved = false;
    std::array<QButtonGroup*, 5> m_groups{};
    QLabel* m_act1 = nullptr;
    QLabel* m_act2 = nullptr;
    QLabel* m_act3 = nullptr;
    QLabel* m_rem1 = nullptr;
    std::array<QLabel*, 8> m_counts{};
};

}  // namespace ovanta
