#pragma once

#include <QMainWindow>

namespace ovanta {

// The table window: the program's main window, open for the whole run.
class frmtable : public QMainWindow {
    Q_OBJECT

  public:
    // The window's size at the smallest screen class, in design pixels.
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 480;

    explicit frmtable(QWidget* parent = nullptr);
};

}  // namespace ovanta
