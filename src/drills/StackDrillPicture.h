#pragma once

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "drills/ShuffleTrackingDrill.h"

namespace ovanta {

class Waits;

// Copies a blit of the stack pictures onto the drill picture, nearest pixel for pixel.
void PaintStackBlit(QImage& target, const StackBlit& blit);
// One frame of the other player's cut: the picture cleared, both parts, the marks when last.
void PaintCutFrame(QImage& target, StackLayout layout, int cards, int cut, int gap, int width, int margin,
                   int n, bool last);

// The drill picture of the shuffle-tracking drills (piccards1): the stack of the cut drills and
// the nickname drill's card, drawn by the table's own card drawing on the drill's own table.
class StackDrillPicture {
  public:
    StackDrillPicture(const std::filesystem::path& programFolder, Waits& waits);
    ~StackDrillPicture();

    QImage piccards1;

    void Clear(QSize size);
    void DrawWhole(const StackRound& round);
    void DrawCutFrame(const StackRound& round, int n, bool last);
    // Cut Practice's yellow band and red line.
    void DrawVerdictMarks(const StackRound& round);
    // The card of a nickname round, upright, without its nickname.
    void DrawNicknameCard(int card);

  private:
    struct CardTable;
    std::unique_ptr<CardTable> m_cards;
};

// Shows the drill picture 1:1; a mouse release on it is an answer at its pixel.
class StackPictureView : public QWidget {
  public:
    explicit StackPictureView(QWidget* parent = nullptr);
    void SetImage(const QImage* image);
    std::function<void(int x, int y)> Clicked;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const QImage* m_image = nullptr;
};

}  // namespace ovanta
