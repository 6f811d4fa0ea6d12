#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "shuffle/DiscardTracking.h"

namespace ovanta {

class ShoeTrackView;

// One small shoe-track picture (PicST(0) left, PicST(1) right) or the enlarged one (PicST(2)).
class ShoeTrackPicture : public QWidget {
    Q_OBJECT

  public:
    ShoeTrackPicture(ShoeTrackView& view, int index, QWidget* parent);
    void SetImage(QImage image);
    const QImage& Image() const { return m_image; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    ShoeTrackView& m_view;
    int m_index;
    QImage m_image;
};

// The table's shoe-track display: the discards at the left edge, the tracked shoe at the right,
// a 4x magnifier beside the picture under the pointer. It only paints what BuildShoeTrack says.
class ShoeTrackView : public QObject {
    Q_OBJECT

  public:
    // input: what to draw now; trackingShown: whether the pictures belong on the table at all.
    ShoeTrackView(QWidget& table, std::function<ShoeTrackInput()> input);

    // Redraws both small pictures and places them at the table's edges.
    void DrawShoeTrack();
    // Pointer over small picture 0 or 1 at row y: the magnifier follows (when it is on).
    void PointerAt(int index, int y);
    void HideMagnifier();
    // Empties both small pictures (tracking switched off).
    void ClearPictures();

    ShoeTrackPicture* Picture(int index) const { return m_pictures[static_cast<std::size_t>(index)]; }
    QWidget* MagnifierPanel() const { return m_panel; }

  protected:
    // A pointer moving over the table itself hides the magnifier.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place(int decks);

    QPointer<QWidget> m_table;
    std::function<ShoeTrackInput()> m_input;
    std::array<ShoeTrackPicture*, 3> m_pictures{};
    QWidget* m_panel = nullptr;  // PicSTH
};

// Paints boxes into a picture of the given size; colours are red + 256 green + 65536 blue.
QImage PaintTrackBoxes(int width, int height, const std::vector<TrackBox>& boxes);

}  // namespace ovanta
