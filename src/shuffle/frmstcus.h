#pragma once

#include <QDialog>

class QTableWidget;

namespace ovanta {

class ShuffleHost;

// "OVST Shuffle Tracker - Custom Count": the point values of the cut analysis's custom count.
// Exit stores them (whole points, -67..67, in tenths) into CustomCountValues and saves the player.
class frmstcus : public QDialog {
    Q_OBJECT

  public:
    explicit frmstcus(ShuffleHost& host, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return G10; }
    // Exit: store the values and close.
    void Exit();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ShuffleHost& m_host;
    QTableWidget* G10 = nullptr;
};

}  // namespace ovanta
