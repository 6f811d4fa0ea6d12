/*
 * Places the table window's buttons, panels, signs, fonts and tool widths, and the peek panels
 * with their hover zones. LayoutControls builds a fresh ControlLayout from design sizes, applies
 * the dealer side, then lets the options override single controls, so later steps win. It stores
 * the result in the TableLayout as a whole. PlacePeekPanels then reads the accuracy panel from
 * there, along with the bank text place and the window's inner size, so it must run afterwards.
 */
#include "layout/ControlPlacement.h"

#include "base/Rounding.h"
#include "layout/PhotoPlaces.h"

namespace ovanta {

namespace {

namespace O = Opt;

void SetFonts(const LayoutInputs& in, const TableLayout& t, ControlLayout& c) {
    int table = 8;
    int bet = 10;
    // Only these exact widths get larger fonts; any other width keeps 8 and 10.
    switch (t.TableSize.Width) {
        case 800:
            table = 10;
            bet = 12;
            break;
        case 1024:
            table = 12;
            bet = 15;
            break;
        case 1280:
            table = 15;
            bet = 15;
            break;
        default:
            break;
    }
    // Quarters let a screen scale of 4 leave the size unchanged. At 5, a table font of 12 becomes
    // 15, while 10 gives 12.5 and rounds to the even 12.
    c.TableFont = ClampTo16(DivideRoundHalfEven(table * in.ScreenScaleQuarters, 4));
    c.BetPanelFont = ClampTo16(DivideRoundHalfEven(bet * in.ScreenScaleQuarters, 4));
    // The Ultra-Real size stays fractional: 6 at five quarters is 7.5.
    c.LimitFontSize = in.Option(O::UltraReal) ? 6.0f * static_cast<float>(in.ScreenScaleQuarters) / 4.0f
                                              : static_cast<float>(c.TableFont);
    c.ErrorPanelBackColor = in.Option(O::UltraReal) ? ColorRef(128, 0, 0) : 0;
    c.ErrorPanelForeColor = ColorRef(255, 255, 255);
}

void TournamentBoards(const LayoutInputs& in, const TableLayout& t, ControlLayout& c) {
    const ScaleFraction s = t.LayoutScale;
    const float w = t.TableSize.Width;
    const float h = t.TableSize.Height;
    auto f = [&](double v) { return static_cast<float>(s(v)); };
    // Mode 2 stands for no tournament; any other value shows the boards.
    const bool tournament = in.TournamentMode != 2;
    for (auto* group : {&c.pnlt1[0], &c.pnlt1[1], &c.pnlt1[2], &c.cmdGoP, &c.cmdStopP})
        group->Visible = tournament;
    for (auto& p : c.pnltour)
        p.Visible = tournament;
    for (auto& p : c.Panel3D1)
        p.Visible = tournament;
    c.Panel3D1[8].Visible = false;  // not a control of the window
    c.MenuToolsVisible = !tournament;
    // The boards keep zero sizes here, which does no harm while they are hidden.
    if (!tournament) return;

    c.TournamentBorderWidth = f(1);
    c.pnlt1[0] = {w - f(160), f(29), f(160), f(72), true};
    c.pnlt1[1] = {0, f(29), f(160), f(72), true};
    // With six players the first board moves to the bottom left. This must happen before the boxes
    // below are placed, because they are anchored to it.
    if (in.TournamentPlayers == 6) {
        c.pnlt1[0].Top = h - c.pnlt1[0].Height;
        c.pnlt1[0].Left = 0;
    }
    c.pnltour[6] = {f(124), f(51), f(30), f(19), true};
    c.pnltour[7] = {f(124), f(74), f(30), f(19), true};
    // Two columns of three boxes: k = 4 falls in the second column and second row, at design
    // offset (100, 25) from the board's corner.
    for (int k = 0; k < 6; ++k) {
        const float dx = k < 3 ? f(24) : f(100);
        const float dy = f(5 + 20 * (k % 3));
        c.pnltour[static_cast<std::size_t>(k)] = {c.pnlt1[0].Left + dx, c.pnlt1[0].Top + dy, f(54), f(19),
                                                  true};
    }
    for (int k = 0; k < 8; ++k) {
        const ControlRect& v = c.pnltour[static_cast<std::size_t>(k)];
        // Each label ends where its box begins. Labels 6 and 7 are wider, so the next statement
        // gives them their own left edge: 71 + 50 ends just short of the boxes at 124.
        c.Panel3D1[static_cast<std::size_t>(k)] = {v.Left - f(19), v.Top, k >= 6 ? f(50) : f(19), v.Height,
                                                   true};
    }
    c.Panel3D1[6].Left = c.Panel3D1[7].Left = f(71);
    c.Panel3D1[9] = {f(3), f(32), f(146), f(19), true};
    c.cmdStopP = {f(4), f(74), f(65), f(19), true};
    c.cmdGoP = {f(4), f(50), f(65), f(19), true};
    if (!in.Option(O::SuppressChipCount)) {
        c.pnlt1[2].Visible = false;
        return;
    }
    // Copies the first board's final place, including the six-player move, so this third board
    // covers it exactly.
    c.pnlt1[2] = c.pnlt1[0];
    // cmdChips lies inside pnlt1(2): its place is relative to the panel.
    c.cmdChips.Width = f(148);
    c.cmdChips.Height = f(36);
    // At scale 1 the 148 by 36 control in a 160 by 72 panel lands at (6, 22). In size class 0 the
    // top becomes 72 - 36 - 3 = 33 instead.
    c.cmdChips.Left = (c.pnlt1[2].Width - c.cmdChips.Width) / 2;
    c.cmdChips.Top = (c.pnlt1[2].Height - c.cmdChips.Height) / 2 + 4;
    if (t.SizeClass == 0) c.cmdChips.Top = c.pnlt1[2].Height - c.cmdChips.Height - 3;
}

// Stacks the action buttons in one column from the top, at the table edge opposite the dealer. It
// needs the button step and widths from DesignControls.
void ActionButtonsSide(const TableLayout& t, ControlLayout& c) {
    const float j = static_cast<float>(c.ButtonStep);
    const float x =
        t.DealerSide == 2 ? 0.0f : static_cast<float>(Round16(t.TableSize.Width - c.cmdstand.Width));
    ControlRect* column[] = {&c.cmdsurrender, &c.cmdSplit, &c.cmddouble, &c.cmdhit, &c.cmdstand};
    for (int i = 0; i < 5; ++i) {
        column[i]->Left = x;
        column[i]->Top = static_cast<float>(i) * j;
    }
}

// Places most controls as for a left dealer; LayoutControls mirrors those for a right dealer
// afterwards. Only the accuracy panel and action buttons already look at the side here.
void DealerAtSide(const TableLayout& t, const ControlDesign& d, ControlLayout& c) {
    const ScaleFraction s = t.LayoutScale;
    auto f = [&](double v) { return static_cast<float>(s(v)); };
    const float w = t.TableSize.Width;
    const float h = t.TableSize.Height;
    c.cmdlimitback = {0, h - f(70), f(70), f(70), true};
    // The sign sits inside its frame: with LimitFrame 3 at scale 1 it is 64 by 57, 10 below the
    // top of the back panel.
    c.cmdlimit = {d.LimitFrame, c.cmdlimitback.Top + f(10), f(70) - 2 * d.LimitFrame,
                  f(63) - 2 * d.LimitFrame, true};
    c.cmdCam.Left = c.cmdCam.Top = 0;
    c.cmdcont = {0, 0, f(160), f(29), true};
    c.statbox.Top = h / 2 - f(40);
    c.pnlerr.Left = t.DealerSide == 2 ? f(110) : w - f(170);
    ActionButtonsSide(t, c);
    c.cmdmarker.Left = w - f(82);
    c.cmdmarker.Top = h - f(40);
}

// Needs the sizes and tops of cmdq and cmdCam to be set already. The branches overlap on purpose:
// Head-On is applied after Multiple Action and so decides the place of statbox when both are on.
void DealerAtTop(const LayoutInputs& in, const TableLayout& t, const ControlDesign& d, ControlLayout& c) {
    const ScaleFraction s = t.LayoutScale;
    auto f = [&](double v) { return static_cast<float>(s(v)); };
    const float w = t.TableSize.Width;
    const float h = t.TableSize.Height;
    const bool headOn = in.Option(O::HeadOn);
    if (headOn) {
        // Head-On uses fixed pixels, not scaled design units.
        c.cmdlimitback = {319, 414, 163, 80, true};
        c.cmdlimit = {329, 419, 142, 70, true};
    } else {
        c.cmdlimit.Left = d.LimitFrame;
        c.cmdlimit.Top = f(7);
        c.cmdlimit.Height = f(15);
        // Ultra-Real skips this, so the width taken two lines below is provisional; LayoutControls
        // replaces both rectangles near its end.
        if (!in.Option(O::UltraReal)) c.cmdlimitback = {0, 0, f(160), f(29), true};
        c.cmdlimit.Width = c.cmdlimitback.Width - 2 * d.LimitFrame;
    }
    c.cmdCam.Top = c.cmdq.Top;
    c.cmdCam.Left = (w - c.cmdCam.Width) / 2;
    c.cmdcont = {w - f(160), 0, f(160), f(29), true};
    c.statbox.Top = h / 2 - f(64);
    if (in.Option(O::MultipleAction)) {
        c.statbox.Top = c.cmdlimitback.Height;
        c.statbox.Left = 0;
        c.statbox.Width = c.cmdlimitback.Width;
    }
    if (headOn) {
        c.statbox.Top = c.cmdlimitback.Top + c.cmdlimitback.Height + 6;
        c.statbox.Left = c.cmdlimitback.Left;
        c.statbox.Width = c.cmdlimitback.Width;
        // On narrow tables the limit sign moves to the top left. statbox has already taken its
        // left edge and width from the old place and keeps them.
        if (w < 1024) {
            c.statbox.Top = h - f(60);
            c.cmdlimitback.Left = 2;
            c.cmdlimitback.Top = 0;
            c.cmdlimitback.Width = 146;
            c.cmdlimit = {c.cmdlimitback.Left + 5, c.cmdlimitback.Top + 5,
                          c.cmdlimitback.Width - 2 * d.LimitFrame, c.cmdlimitback.Height - 2 * d.LimitFrame,
                          true};
        }
    }
    const float j = static_cast<float>(c.ButtonStep);
    auto place = [](ControlRect& r, float left, float top) {
        r.Left = left;
        r.Top = top;
    };
    // Two rows at the bottom left, each button two steps wide. With a step of 24 and table height
    // 480 the rows start at y 432 and 456, and the columns at x 0, 48 and 96.
    place(c.cmdsurrender, 0, h - 2 * j);
    place(c.cmdstand, 2 * j, h - 2 * j);
    place(c.cmdhit, 0, h - j);
    place(c.cmdSplit, 2 * j, h - j);
    place(c.cmddouble, 4 * j, h - j);
    // The lower row ends at six steps, so 6.7 leaves a small gap: 144 against 160.8 for a step of
    // 24.
    place(c.cmdSBet, static_cast<float>(6.7 * c.ButtonStep), h - j);
    c.cmdmarker.Left = w - f(88);
    c.cmdmarker.Top = h - f(40);
    if (in.Option(O::UltraReal)) {
        c.pnlerr.Left = 0;
        c.PnlErrB.Left = 0;
    } else {
        c.pnlerr.Left = f(200);
    }
    // Overrides both choices above, so it has to come after them and after statbox is final.
    if (w < 1024 && headOn) c.pnlerr.Left = c.statbox.Left;
}

// Sets the widths in plain pixels per size class. The Dummy tools take up more width as the window
// grows; class 0 hides them, and class 1 hides only Dummy2.
void ToolBands(const TableLayout& t, ControlLayout& c) {
    c.MenuTool = {69, true};
    c.ActionTool = {49, true};
    c.SurrenderTool = {51, true};
    c.Dummy = c.Dummy3 = c.Dummy2 = c.Cards = {0, true};
    switch (t.SizeClass) {
        case 0:
            c.MenuTool.Width = 55;
            c.ActionTool.Width = 39;
            c.SurrenderTool.Width = 46;
            c.Dummy.Visible = c.Dummy3.Visible = c.Dummy2.Visible = c.Cards.Visible = false;
            break;
        case 1:
            c.Dummy.Width = 7;
            c.Dummy3.Width = 13;
            c.Dummy2.Visible = false;
            break;
        case 2:
            c.Dummy.Width = 36;
            c.Dummy3.Width = 98;
            c.Dummy2.Width = 102;
            break;
        default:
            c.Dummy.Width = 86;
            c.Dummy3.Width = 198;
            c.Dummy2.Width = 208;
            break;
    }
}

// The design state: sizes the rules do not set. Action buttons are two button steps wide.
ControlLayout DesignControls(const TableLayout& t) {
    ControlLayout c;
    const ScaleFraction s = t.LayoutScale;
    auto f = [&](double v) { return static_cast<float>(s(v)); };
    // The step is rounded once here, and every button size and place is a multiple of it, so
    // neighbouring buttons meet without gaps.
    c.ButtonStep = Round16(s(24));
    const float j = static_cast<float>(c.ButtonStep);
    for (ControlRect* b :
         {&c.cmdsurrender, &c.cmdSplit, &c.cmddouble, &c.cmdhit, &c.cmdstand, &c.cmderror, &c.cmdSBet}) {
        b->Width = 2 * j;
        b->Height = j;
    }
    c.cmdsurrender.Visible = false;  // shown by the format switch when surrender is offered
    c.cmderror.Visible = false;      // the dealer-error options show it
    c.cmdSBet.Visible = false;       // the tournament shows it
    c.cmdmarker.Visible = false;     // the betting phase shows it when the money runs short
    c.cmdmarker.Height = f(24);
    c.statbox.Width = f(240);
    c.statbox.Left = (t.TableSize.Width - c.statbox.Width) / 2;
    c.PnlErrB.Visible = false;
    c.cmdChips.Visible = true;
    return c;
}

}  // namespace

void LayoutControls(const LayoutInputs& in, const ControlDesign& d, TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    auto f = [&](double v) { return static_cast<float>(s(v)); };
    const float w = t.TableSize.Width;
    const float h = t.TableSize.Height;
    // Starts from defaults on each call, so nothing from an earlier layout survives, including
    // peek panels placed before.
    ControlLayout c = DesignControls(t);

    SetFonts(in, t, c);
    c.cardarea.Left = c.cardarea.Top = 0;
    TournamentBoards(in, t, c);

    c.cmdmarker.Width = f(72);
    c.pnlerr.Height = c.PnlErrB.Height = f(24);
    c.pnlerr.Width = c.PnlErrB.Width = f(70);
    c.cmdq.Height = 24;
    c.cmdq.Width = 27;
    c.pnlpeek.Height = f(146);
    c.pnlpeek.Width = f(171);
    c.statbox.Height = f(30);

    c.pnlerr.Top = h - f(24);
    c.PnlErrB.Top = h - f(48);
    // The accuracy panel grows with the scale while this button stays 24 pixels high, so it is
    // pushed down further in each larger class. The table is indexed by SizeClass, which must be 0
    // to 3.
    static constexpr float kQuestionDrop[4] = {0, 3, 7, 12};
    c.cmdq.Top = c.pnlerr.Top + kQuestionDrop[t.SizeClass];

    c.TrayBox = {Round16(s(84)), Round16(s(70)), 0};

    c.cmdCam.Height = 24;
    c.cmdCam.Width = 27;
    c.cmdhide.Width = c.cmdcust.Width = 70;
    c.cmdhide.Height = c.cmdcust.Height = 23;
    c.cmdhide.Visible = c.cmdcust.Visible = false;

    if (t.DealerSide > 0)
        DealerAtSide(t, d, c);
    else
        DealerAtTop(in, t, d, c);

    // Mirrors what DealerAtSide placed for a left dealer. The limit sign follows its back panel,
    // so the panel's left edge is set first.
    if (t.DealerSide == 2) {
        c.cmdlimitback.Left = w - c.cmdlimitback.Width;
        c.cmdlimit.Left = c.cmdlimitback.Left + d.LimitFrame;
        c.cmdCam.Left = w - c.cmdCam.Width;
        c.cmdcont.Left = w - c.cmdcont.Width;
        c.cmdmarker.Left = f(10);
    }
    // Waits until the dealer-side step has settled the accuracy panel, since the button stands
    // directly to its right.
    c.cmdq.Left = c.pnlerr.Left + c.pnlerr.Width;
    // At a tournament the bankroll text names whose turn it is, left of the amount where the
    // centred "C" would stand: it goes left of the accuracy panel instead.
    if (t.DealerSide == 0 && in.TournamentMode != 2) c.cmdCam.Left = c.pnlerr.Left - c.cmdCam.Width - 1;

    // With the tray shown, the limit sign moves to the top corner away from the dealer, and the
    // tray stays on the dealer's side: left 0 for a left dealer, otherwise flush with the right
    // edge.
    if (t.DealerSide > 0 && in.Option(O::DiscardTrayShown)) {
        c.cmdlimitback.Width = f(70);
        c.cmdlimitback.Height = c.cmdlimitback.Width;
        c.cmdlimitback.Top = 0;
        c.cmdlimitback.Left = w - c.cmdlimitback.Width;
        c.cmdlimit.Width = f(70) - 2 * d.LimitFrame;
        c.cmdlimit.Height = f(63) - 2 * d.LimitFrame;
        c.cmdlimit.Top = c.cmdlimitback.Top + f(10);
        if (t.DealerSide == 2) {
            c.cmdlimitback.Left = 0;
            c.TrayBox.Left = ClampTo16(t.TableSize.Width - c.TrayBox.Width);
        }
        c.cmdlimit.Left = c.cmdlimitback.Left + d.LimitFrame;
        // The button lines up with the sign's outer edge. The sign's top is 0 here, so its height
        // is also its bottom.
        c.cmderror.Left = t.DealerSide == 1 ? w - c.cmderror.Width : 0;
        c.cmderror.Top = c.cmdlimitback.Height;
    }
    c.FoulToolEnabled = in.Option(O::DealerErrors);

    if (in.Option(O::HeadOn)) {
        c.cmdTray = {342, 362, c.pnlerr.Width, c.cmdTray.Height, true};
        if (w < 1024) c.cmdTray = {5, 517, 100, c.cmdTray.Height, true};
    } else {
        c.cmdTray.Visible = false;
    }
    // Reads the final top of statbox, which the dealer-side step and its options have set by now.
    c.pnlpeek.Top = in.Option(O::HeadOn) ? 0 : c.statbox.Top;
    c.pnlpeek.Left = in.Option(O::MultipleAction) ? 0 : (w - f(171)) / 2;

    if (in.Option(O::UltraReal)) {
        // Fixed pixels replace the provisional sign, with a 6 pixel margin all round: 6 + 68 + 6 =
        // 80, and in class 1 6 + 59 + 6 = 71. Visibility carries over.
        c.cmdlimit = {6, 6, 68, 68, c.cmdlimit.Visible};
        c.cmdlimitback = {0, 0, 80, 80, c.cmdlimitback.Visible};
        if (t.SizeClass == 1) {
            c.cmdlimit.Width = c.cmdlimit.Height = 59;
            c.cmdlimitback.Width = c.cmdlimitback.Height = 71;
        }
    }
    // The Foul button stands right under the limit sign at its edge, never over it.
    if (!(t.DealerSide > 0 && in.Option(O::DiscardTrayShown))) {
        // Comes after the Ultra-Real sizes, because it uses the sign's final bottom: 80 there, or
        // 71 in class 1. The tray case is left out, having placed the button already.
        c.cmderror.Left = c.cmdlimitback.Left;
        c.cmderror.Top = c.cmdlimitback.Top + c.cmdlimitback.Height;
    }
    // Last word on this button, overriding the centred and tournament places. It needs the final
    // place of cmdq.
    if (in.Option(O::HeadOn)) c.cmdCam.Left = c.cmdq.Left + c.cmdq.Width + 1;
    ToolBands(t, c);
    t.Controls = c;
}

// Places the five peek panels, all hidden at first, and derives the hover zones from them. Panel 3
// goes the other way round: its zone is worked out first and the panel takes the zone's corner.
void PlacePeekPanels(const LayoutInputs& in, const ControlDesign& d, TableLayout& t) {
    ControlLayout& c = t.Controls;
    const ScaleFraction s = t.LayoutScale;
    auto f = [&](double v) { return static_cast<float>(s(v)); };
    const float w = t.WindowInnerSize.Width;
    const float innerH = t.WindowInnerSize.Height;
    for (std::size_t n = 0; n < 5; ++n)
        c.pnlPeekN[n] = {0, 0, d.PeekWidth[n], d.PeekHeight[n], false};
    const float w0 = d.PeekWidth[0];
    const float h0 = d.PeekHeight[0];
    const float w2 = d.PeekWidth[2];
    const float h2 = d.PeekHeight[2];
    const float bx = t.BankTextPos.X;
    const float by = t.BankTextPos.Y;
    const float chipW = t.ChipSize.Width;
    const bool ultraReal = in.Option(O::UltraReal);
    auto move = [](ControlRect& r, float left, float top) {
        r.Left = left;
        r.Top = top;
    };
    const ControlRect& err = c.pnlerr;
    // Its bottom-right corner on the accuracy panel's; the realistic tables put that panel at the
    // left edge, where the grid would open past the table's edge and cut its labels off. Its hover
    // zone stays where the corner puts it, over the accuracy panel.
    float gridLeft = err.Left + err.Width - w2;
    // With the accuracy panel at x 0, 70 wide, and a 192 wide grid, gridLeft is -122. The panel is
    // held at 0, while the unclamped value is kept for the zone, which then spans -122 to 70.
    move(c.pnlPeekN[2], std::max(0.0f, gridLeft), err.Top + err.Height - h2);
    // Uses panel 0's size for the offset, so the panel hangs above the bank text and reaches 1.8
    // chip widths past its left.
    move(c.pnlPeekN[1], bx - w0 + 1.8f * chipW, by - h0 + f(15));
    if (t.DealerSide == 0) {
        if (ultraReal)
            move(c.pnlPeekN[0], w - 0.9f * w0 * f(1), f(12));
        else if (t.SizeClass > 0)
            move(c.pnlPeekN[0], w - 0.7f * w0 * f(1), 0);
        else
            move(c.pnlPeekN[0], w - w0 - 4, 0);
    } else if (t.DealerSide == 1) {
        move(c.pnlPeekN[0], 0, 0);
        if (t.SizeClass == 0) move(c.pnlPeekN[1], w - w0 - 4, by - h0 + 17);
    } else {
        move(c.pnlPeekN[0], t.SizeClass > 0 ? w - 0.7f * w0 * f(1) : w - w0 - 4, 0);
        // A right dealer sends this panel to the left edge, replacing the place set before the
        // branches.
        move(c.pnlPeekN[1], 0, by - h0 + f(15));
        if (t.SizeClass == 0) {
            move(c.pnlPeekN[2], 0, err.Top + err.Height - h2);
            // Here the panel really stands at the left edge, so its zone must start there too.
            gridLeft = 0;
        }
    }
    // Sits in the corner of the window's inner area, which can be taller than the table.
    move(c.pnlPeekN[4], w - d.PeekWidth[4], innerH - d.PeekHeight[4]);

    for (std::size_t i = 0; i < 8; ++i)
        c.TrackingOptions[i] = in.TrackingDisplayFlags[i] != 0;
    // A stored 0 counts as not set and gives 3.
    c.KeyCardSpan = in.KeyCardSpan == 0 ? std::int16_t{3} : in.KeyCardSpan;

    // Zones start as copies of the panels. Those of panels 0 and 4 stay so, while 1, 2 and 3 are
    // adjusted below, which is why this loop must run first.
    for (std::size_t n = 0; n < 5; ++n) {
        const ControlRect& p = c.pnlPeekN[n];
        t.PeekZones[n] = {Round16(p.Left), Round16(p.Left + p.Width), Round16(p.Top),
                          Round16(p.Top + p.Height)};
    }
    t.PeekZones[2].Left = Round16(gridLeft);
    t.PeekZones[2].Right = Round16(gridLeft + w2);
    // Narrows the zone to the bank text. At scale 1 with panels 0 and 1 equally high and the text
    // at y 400, it runs from 400 to 415, because the panel ends 15 below the text's top.
    t.PeekZones[1].Left = Round16(bx - 0.2 * chipW);
    t.PeekZones[1].Top = t.BankTextPos.Y;

    Rect16& z3 = t.PeekZones[3];
    const int chipH = t.ChipSize.Height;
    if (ultraReal) {
        // Lays the zone over the tray photo's width and height. Class 1 has its own photo place;
        // other classes share one.
        const PhotoPlace tray = TrayPhotoPlace(t.SizeClass == 1 ? 1 : 3);
        z3.Left = ClampTo16(tray.X);
        z3.Top = Round16(0.6 * chipH);
        z3.Right = ClampTo16(z3.Left + tray.W);
        z3.Bottom = ClampTo16(z3.Top + tray.H);
    } else {
        z3.Left = t.DealerSide == 2 ? Round16(w - w0 - 4) : std::int16_t{0};
        // Shares the top of the grid's zone, so it depends on the loop above.
        z3.Top = t.PeekZones[2].Top;
        z3.Right = ClampTo16(z3.Left + 109);
        z3.Bottom = ClampTo16(z3.Top + 151);
        if (in.Option(O::HeadOn)) z3.Left = z3.Top = -10000;
    }
    move(c.pnlPeekN[3], z3.Left, z3.Top);
}

}  // namespace ovanta
