#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "drills/ChipQuestion.h"
#include "drills/FlashRound.h"

namespace ovanta {

class DrillCardImages;

// The flash card picture: the situation is drawn into the window's own image, and a drag across
// the cards is a gesture.
class FlashCardsPicture : public QWidget {
  public:
    struct Card {
        int Number = 0;  // 0: face down
        int X = 0;
        int Y = 0;
    };
    explicit FlashCardsPicture(QWidget* parent = nullptr);
    void Draw(const std::vector<Card>& cards, int cardWidth, int cardHeight);
    void Clear();
    const QImage& Image() const { return m_image; }
    // The drill's own card table ("frmflash"); without its pictures (or at another card size) the
    // cards are drawn plain.
    void SetImages(DrillCardImages* images) { m_images = images; }
    std::function<void(int answer)> Gesture;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    DrillCardImages* m_images = nullptr;
    QImage m_image;
    std::vector<Card> m_cards;
    int m_width = 67;
    int m_height = 92;
    CardGesture m_gesture;
};

// The chip picture: the stacks of a question drawn into the window's own image.
class ChipsPicture : public QWidget {
  public:
    explicit ChipsPicture(QWidget* parent = nullptr);
    void Draw(const std::vector<ChipPlacement>& chips, int chipWidth, int chipHeight);
    void Clear();
    const QImage& Image() const { return m_image; }
    // The program's chip pictures; without them (or at another chip size) the chips are drawn plain.
    void SetImages(DrillCardImages* images) { m_images = images; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    DrillCardImages* m_images = nullptr;
    QImage m_image;
};

// One card: a face (1..52) or, for 0, the back.
void PaintFlashCard(QPainter& p, const QRect& box, int number);
// One chip of a face (1 "$1" .. 6 "$1,000"); layer 0 shows the top face, 1 and 2 the edge.
void PaintDrillChip(QPainter& p, const QRect& box, int face, int layer);

}  // namespace ovanta
