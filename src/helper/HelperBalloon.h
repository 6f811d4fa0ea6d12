#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace ovanta {

// The helper's speech balloon: a rounded note with a tail towards the figure.
class HelperBalloon : public QWidget {
    Q_OBJECT

  public:
    explicit HelperBalloon(QWidget* parent = nullptr);

    // The text, wrapped to the full width.
    void SetText(const QString& text);
    QString Text() const { return m_text; }
    // The full width, and the smallest it narrows to where a dialog leaves less room.
    static int FullWidth();
    static int LeastWidth();
    // The height that holds the text wrapped to `width`; SetWidth takes that size.
    int HeightAt(int width) const;
    void SetWidth(int width);
    // Whether the whole text, wrapped, lies inside the area it is drawn in.
    bool HoldsItsText() const;
    // The tail points down to the figure below, or up when the balloon stands under it, at `x` from
    // the left edge.
    void SetTail(bool down, int x);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRectF Body() const;
    QRectF TextArea() const;
    static int TextWidth(int width);
    QPainterPath Shape() const;
    void Reshape();

    QString m_text;
    bool m_tailDown = true;
    int m_tailX = -1;  // at 62% of the width until placed
};

}  // namespace ovanta
