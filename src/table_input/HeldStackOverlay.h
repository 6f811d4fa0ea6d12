#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <vector>

namespace ovanta {

struct TableSurfaces;
struct ChipTable;

// The chips the mouse holds, painted over the table picture under the pointer. It draws on a copy
// of the visible table, so the back buffer never holds a chip that is not on the table, and it
// lets every mouse event through to the table.
class HeldStackOverlay : public QWidget {
    Q_OBJECT

  public:
    // One stack: the bankroll-stack index of each chip from the bottom up, and where its bottom
    // chip's top-left corner lies relative to the drawing origin.
    struct Stack {
        std::vector<int> Chips;
        QPoint Offset;
    };

    HeldStackOverlay(QWidget& table, const TableSurfaces& surfaces, const ChipTable& chips);

    // The stacks in hand, drawn with their origin at `origin` (table pixels); none hides it.
    void Show(std::vector<Stack> stacks, QPoint origin);
    void MoveTo(QPoint origin);
    void Clear();
    bool Holding() const { return !m_stacks.empty(); }
    QPoint Origin() const { return m_origin; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Bounds() const;

    const TableSurfaces& m_surfaces;
    const ChipTable& m_chips;
    std::vector<Stack> m_stacks;
    QPoint m_origin;
};

}  // namespace ovanta
