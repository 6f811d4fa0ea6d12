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

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    // While the table is being built nothing is painted.
    void SetLoading(bool loading) { m_loading = loading; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
    bool m_loading = false;
};

}  // namespace ovanta
