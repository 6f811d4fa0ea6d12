#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// A window control's place in the table window's pixels, unrounded as the layout computes it.
struct ControlRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;
    friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

// One tool of the "Controls" band.
struct ToolState {
    int Width = 0;
    bool Visible = true;
};

// The discard-tray box members the control layout fixes; top and fill come with the tray.
struct TrayBoxPlace {
    std::int16_t Limit = 0;
    std::int16_t Width = 0;
    std::int16_t Left = 0;
};

// Every control of the table window the layout places, with fonts and tool bands.
struct ControlLayout {
    ControlRect statbox, pnlerr, PnlErrB, cmdq, cmdCam, cmdcont, cmdlimitback, cmdlimit, cmdmarker, cmderror,
        cmdTray, cmdhide, cmdcust, pnlpeek, cmdsurrender, cmdSplit, cmddouble, cmdhit, cmdstand, cmdSBet,
        cmdGoP, cmdStopP, cmdChips, cardarea;
    std::array<ControlRect, 3> pnlt1{};
    std::array<ControlRect, 8> pnltour{};
    std::array<ControlRect, 10> Panel3D1{};  // 0..7 and 9
    std::array<ControlRect, 5> pnlPeekN{};
    float TournamentBorderWidth = 0;
    int ButtonStep = 0;  // J

    TrayBoxPlace TrayBox;
    std::int16_t TableFont = 8;
    std::int16_t BetPanelFont = 10;
    float LimitFontSize = 8;
    std::uint32_t ErrorPanelBackColor = 0;
    std::uint32_t ErrorPanelForeColor = 0;

    // Tool bands.
    bool MenuToolsVisible = true;  // "File", "Options", ... of band "Menu"
    bool FoulToolEnabled = true;   // false: blank caption, disabled in both bands
    ToolState MenuTool, ActionTool, SurrenderTool, Dummy, Dummy3, Dummy2, Cards;

    // Shuffle-tracking display options of the last peek panel.
    std::array<bool, 8> TrackingOptions{};
    std::int16_t KeyCardSpan = 3;
};

// Design sizes of the controls that the layout reads back rather than sets.
struct ControlDesign {
    float LimitFrame = 3;  // t: twice the bevel plus the border of the limit-sign frame
    // Per peek panel 0..4.
    std::array<float, 5> PeekWidth{192, 192, 192, 192, 192};
    std::array<float, 5> PeekHeight{150, 150, 150, 150, 180};
};

}  // namespace ovanta
