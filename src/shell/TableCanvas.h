#pragma once

#include <QImage>
#include <QWidget>

namespace ovanta {

// The visible table picture frmtableX: shows the picture it is given 1:1 from its top-left
// corner. The table's controls are its children, placed in table pixels.
class TableCanvas : public QWidget {
    Q_OBJECT

  public:
    explicit TableCanvas(QWidget* parent = nullptr);

    // Shows a copy of the picture.
    void SetPicture(const QImage& picture);
    // Shows a picture owned by the drawing layer, as it is at each paint; null returns to the copy.
    void SetSource(const QImage* source);
    const QImage& Picture() const { return m_source ? *m_source : m_picture; }
    // The colour of any part of the window the picture does not cover.
    void SetFillColor(const QColor& color) {
        m_fill = color;
        update();
    }
    // While the table is being built nothing is painted.
    void SetLoading(bool loading) { m_loading = loading; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
    const QImage* m_source = nullptr;
    bool m_loading = false;
    QColor m_fill;  // invalid: nothing is filled
};

}  // namespace ovanta
