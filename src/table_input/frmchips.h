#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace ovanta {

struct ChipTable;
struct TableSurfaces;

// One tournament seat in the chip standings; chips 0 or less leave the row empty.
struct SeatStanding {
    QString Name;
    std::int64_t Chips = 0;  // whole chips, as the seat's board shows them
};

// "Show Bankrolls": each tournament seat's name beside its chips drawn as bankroll stacks.
// "&Show Table" hides the window and play returns to the table.
class frmchips : public QDialog {
    Q_OBJECT

  public:
    explicit frmchips(QWidget* parent = nullptr);

    // Draws the standings with the table's chip sprites; the chip table's rack places and drawn
    // counts are put back as they were.
    void Fill(const std::array<SeatStanding, 6>& seats, ChipTable& chips, TableSurfaces& surfaces,
              double screenScale);

    QLabel* pnlplayer(int index) const { return m_players.at(static_cast<std::size_t>(index)); }
    QLabel* picchips() const { return m_picture; }
    QPushButton* cmdTable() const { return m_table; }
    const QImage& Picture() const { return m_chips; }

  private:
    std::array<QLabel*, 6> m_players{};
    QLabel* m_picture = nullptr;
    QPushButton* m_table = nullptr;
    QImage m_chips;
};

}  // namespace ovanta
