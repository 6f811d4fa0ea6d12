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

    void SetText(const QString& text);
    QString Text() const { return m_text; }
    // The tail points down to the figure below, or up when the balloon stands under it.
    void SetTailDown(bool down);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRectF Body() const;
    QPainterPath Shape() const;
    void Reshape();

    QString m_text;
    bool m_tailDown = true;
};

}  // namespace ovanta
