/*
 * Turns a finished table layout and its seat assignment into plain text that can be compared byte
 * for byte. DumpTableLayout writes into one string stream from top to bottom: sizes, seats and
 * hands, bet and bank positions, colours, and then the controls. The small printers above it fix
 * how a point, a control and a row of values look. Labels, order and spacing are all part of the
 * result, so changing one of them changes the golden file even when the layout is the same.
 */
#include "layout/LayoutDump.h"

#include <sstream>

namespace ovanta {

namespace {

std::ostream& operator<<(std::ostream& out, const Point16& p) {
    return out << '(' << p.X << ',' << p.Y << ')';
}

// A hidden control still prints its rectangle, for example "10 20 30 40 hidden", so a move of a
// control that is not on show is noticed as well.
std::ostream& operator<<(std::ostream& out, const ControlRect& r) {
    out << r.Left << ' ' << r.Top << ' ' << r.Width << ' ' << r.Height;
    if (!r.Visible) out << " hidden";
    return out;
}

// The point printer has to stand above this template. It lives in the unnamed namespace, where a
// call inside a template finds it only if it was declared before the template.
template <typename Array>
void Row(std::ostream& out, const char* name, const Array& values) {
    out << name << ':';
    for (const auto& v : values)
        out << ' ' << v;
    out << '\n';
}

}  // namespace

std::string DumpTableLayout(const TableLayout& t, const SeatAssignment& seats) {
    std::ostringstream out;
    out << "TableSize: " << t.TableSize.Width << 'x' << t.TableSize.Height
        << "  FeltSize: " << t.FeltSize.Width << 'x' << t.FeltSize.Height << "  FeltFactor: " << t.FeltFactor
        << '\n';
    out << "CardSize: " << t.CardSize.Width << 'x' << t.CardSize.Height << "  ChipSize: " << t.ChipSize.Width
        << 'x' << t.ChipSize.Height << "  ChipStep: " << t.ChipStep << "  SpreadTerm: " << t.SpreadTerm
        << "  CardDrift: " << t.CardDrift << '\n';
    Row(out, "SeatFan", t.SeatFan);
    Row(out, "SeatMayDouble", t.SeatMayDouble);
    Row(out, "SeatMaySplit", t.SeatMaySplit);
    out << "UserSpots: " << seats.UserSpots.First << ' ' << seats.UserSpots.Second << ' '
        << seats.UserSpots.Third << '\n';
    // Card slots are numbered in tens, so hand 3 owns slots 30 to 39.
    for (int hand = 0; hand < kHandSlots; ++hand) {
        // The last hand starts at slot 480 itself, so asking for a second card would read 481,
        // beyond the end.
        const int cards = hand == kHandSlots - 1 ? 1 : 10;  // CardSlot ends at 480
        bool any = false;
        // A position of (0,0) counts as not set; one card placed elsewhere is enough for the hand
        // to have cards.
        for (int k = 0; k < cards; ++k)
            any = any || !(t.CardPos(10 * hand + k) == Point16{});
        const Point16 bet = t.BetPos(hand);
        const auto h = static_cast<std::size_t>(hand);
        // A hand is left out only if cards, bet, room and kind are all unset. One with just a room
        // still gets its line, without the cards part. The hand number is printed, so gaps in the
        // list stay readable.
        if (!any && bet == Point16{} && t.HandRoom[h] == 0 && seats.SeatKinds[h] == 0) continue;
        out << "hand " << hand << " room " << t.HandRoom[h] << " kind " << seats.SeatKinds[h] << " bet "
            << bet;
        if (any) {
            out << " cards";
            // Unset slots are printed too, as (0,0), so the place in the line tells which card it
            // is.
            for (int k = 0; k < cards; ++k)
                out << ' ' << t.CardPos(10 * hand + k);
        }
        out << '\n';
    }
    Row(out, "RoomEndPos", t.RoomEndPos);
    Row(out, "SeatBetY", t.SeatBetY);
    Row(out, "HumanCircle", t.HumanCircle);
    out << "ActionBetPos:";
    for (const auto& a : t.ActionBetPos)
        out << " (" << a[0] << ',' << a[1] << ',' << a[2] << ')';
    out << '\n';
    Row(out, "BankPos", t.BankPos);
    out << "BankTextPos: " << t.BankTextPos << "  BankPlate:";
    // Floats are written with the stream's default of six significant digits: 123.4567 appears as
    // 123.457, and smaller differences do not reach the text.
    for (float v : t.BankPlate)
        out << ' ' << v;
    out << '\n';
    // std::hex stays in force until it is undone. Without the std::dec after the two colours, each
    // later integer would come out in hexadecimal, a width of 52 as 34.
    out << "RingRadius: " << t.RingRadius << "  RingColor: " << std::hex << t.RingColor
        << "  TableBackColor: " << t.TableBackColor << std::dec << "  FeltSplit: " << t.FeltSplit << '\n';
    out << "ShoeGauge: " << t.ShoeGauge.Margin << ' ' << t.ShoeGauge.Border << ' ' << t.ShoeGauge.RightEnd
        << ' ' << t.ShoeGauge.Length << ' ' << t.ShoeGauge.Height << "  NumberPanel: " << t.NumberPanelSize
        << "  Window: " << t.WindowInnerSize.Width << 'x' << t.WindowInnerSize.Height << '\n';
    out << "PeekZones:";
    for (const Rect16& z : t.PeekZones)
        out << " [" << z.Left << ' ' << z.Top << ' ' << z.Right << ' ' << z.Bottom << ']';
    out << '\n';

    const ControlLayout& c = t.Controls;
    out << "Fonts: " << c.TableFont << ' ' << c.BetPanelFont << ' ' << c.LimitFontSize
        << "  J: " << c.ButtonStep << "  TrayBox: " << c.TrayBox.Limit << ' ' << c.TrayBox.Width << ' '
        << c.TrayBox.Left << '\n';
    // The table pairs each label with a pointer into the caller's layout, so nothing is copied.
    // Its order is the order of the lines; a new control needs an entry here to be covered by the
    // comparison.
    const std::pair<const char*, const ControlRect*> controls[] = {{"statbox", &c.statbox},
                                                                   {"pnlerr", &c.pnlerr},
                                                                   {"PnlErrB", &c.PnlErrB},
                                                                   {"cmdq", &c.cmdq},
                                                                   {"cmdCam", &c.cmdCam},
                                                                   {"cmdcont", &c.cmdcont},
                                                                   {"cmdlimitback", &c.cmdlimitback},
                                                                   {"cmdlimit", &c.cmdlimit},
                                                                   {"cmdmarker", &c.cmdmarker},
                                                                   {"cmderror", &c.cmderror},
                                                                   {"cmdTray", &c.cmdTray},
                                                                   {"pnlpeek", &c.pnlpeek},
                                                                   {"cmdsurrender", &c.cmdsurrender},
                                                                   {"cmdSplit", &c.cmdSplit},
                                                                   {"cmddouble", &c.cmddouble},
                                                                   {"cmdhit", &c.cmdhit},
                                                                   {"cmdstand", &c.cmdstand},
                                                                   {"cmdSBet", &c.cmdSBet},
                                                                   {"cmdGoP", &c.cmdGoP},
                                                                   {"cmdStopP", &c.cmdStopP},
                                                                   {"cmdChips", &c.cmdChips}};
    for (const auto& [name, rect] : controls)
        out << name << ": " << *rect << '\n';
    for (std::size_t i = 0; i < c.pnlt1.size(); ++i)
        out << "pnlt1(" << i << "): " << c.pnlt1[i] << '\n';
    for (std::size_t i = 0; i < c.pnltour.size(); ++i)
        out << "pnltour(" << i << "): " << c.pnltour[i] << '\n';
    for (std::size_t i = 0; i < c.pnlPeekN.size(); ++i)
        out << "pnlPeekN(" << i << "): " << c.pnlPeekN[i] << '\n';
    out << "Tools: menu " << c.MenuToolsVisible << " foul " << c.FoulToolEnabled << " widths "
        << c.MenuTool.Width << ' ' << c.ActionTool.Width << ' ' << c.SurrenderTool.Width << " spacers";
    // Unlike the controls above, a hidden tool prints only the word, so a change of its width goes
    // unnoticed while it is hidden.
    for (const ToolState* tool : {&c.Dummy, &c.Dummy3, &c.Dummy2, &c.Cards})
        out << ' ' << (tool->Visible ? std::to_string(tool->Width) : std::string("hidden"));
    out << '\n';
    return out.str();
}

}  // namespace ovanta
