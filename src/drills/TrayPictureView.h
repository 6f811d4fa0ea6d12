#pragma once

#include <QImage>
#include <QWidget>

namespace ovanta {

// A tray picture (destpic): shows what was copied onto it, scaled to its size, on the grey.
class TrayPictureView : public QWidget {
  public:
    explicit TrayPictureView(QWidget* parent = nullptr);
    void SetImage(QImage image);
    const QImage& Image() const { return m_image; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
};

}  // namespace ovanta
