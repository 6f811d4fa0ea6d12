#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "layout/ControlLayout.h"
#include "shell/TableCanvas.h"

namespace ovanta {

// The layout's unrounded place on the screen: each edge rounded half to even.
QRect ScreenRect(const ControlRect& place);
// The window's name of a member of a control array: "pnltour(3)".
QString IndexedName(const char* name, int index);
void SetFontSize(QWidget* control, double points);
// An accuracy panel's colours (0xBBGGRR). One way for the layout and the checkers alike: a style
// sheet would hide a later palette.
void ColorAccuracyPanel(QLabel* panel, std::uint32_t back, std::uint32_t fore);

// The table window's controls that the layout places (all but the peek panels), created on the
// table picture with the window's own names and placed from a ControlLayout.
class TableControls {
  public:
    explicit TableControls(QWidget& canvas);

    // Places, sizes, shows or hides every control and sets its font and colours.
    void Place(const ControlLayout& layout, bool tournament);

    // Every control with the place the layout gives it, for the window and for checks.
    std::vector<std::pair<QWidget*, const ControlRect*>> Placements(const ControlLayout& layout) const;

    QLabel* statbox = nullptr;
    QLabel* pnlerr = nullptr;
    QLabel* PnlErrB = nullptr;
    QLabel* cmdq = nullptr;
    QLabel* cmdCam = nullptr;
    TableCanvas* cmdcont = nullptr;  // shows the deal control's picture
    QFrame* cmdlimitback = nullptr;
    QLabel* cmdlimit = nullptr;
    QLabel* cmdmarker = nullptr;
    QPushButton* cmderror = nullptr;
    QLabel* cmdTray = nullptr;
    QPushButton* cmdhide = nullptr;
    QPushButton* cmdcust = nullptr;
    QPushButton* cmdsurrender = nullptr;
    QPushButton* cmdSplit = nullptr;
    QPushButton* cmddouble = nullptr;
    QPushButton* cmdhit = nullptr;
    QPushButton* cmdstand = nullptr;
    QLabel* cmdSBet = nullptr;
    std::array<QFrame*, 3> pnlt1{};
    std::array<QLabel*, 8> pnltour{};
    std::array<QLabel*, 10> Panel3D1{};  // 0..7 and 9; 8 is not a control of the window
    QFrame* cmdGoP = nullptr;
    QPushButton* cmdGo = nullptr;
    QFrame* cmdStopP = nullptr;
    QPushButton* cmdStop = nullptr;
    QFrame* cmdChips = nullptr;  // inside pnlt1(2): the seats' buttons and "Click for all"
    std::array<QPushButton*, 6> cmdChips2{};
    QPushButton* cmdChipsx = nullptr;
    QLabel* cardarea = nullptr;
    // The Head-On tray: its panel and the picture in it, placed by the tray layout.
    QFrame* picBox = nullptr;
    TableCanvas* destpic = nullptr;

  private:
    QWidget& m_canvas;
};

}  // namespace ovanta
