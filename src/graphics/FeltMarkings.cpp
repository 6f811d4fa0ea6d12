#include "graphics/FeltSteps.h"
#include "layout/LayoutScale.h"

namespace ovanta {

namespace O = Opt;

namespace {

void DrawRings(FeltCanvas& f) {
    const TableLayout& t = f.Layout();
    const LayoutInputs& in = f.In();
    const bool plain = !f.Option(O::UltraReal) && !f.Option(O::HeadOn);
    const double aspect = f.Option(O::UltraReal) ? 0.7 : 1.0;
    if (plain && in.TournamentMode == 2) f.RingAt(-44, 12);
    if (plain && (in.TournamentPlayers == 6 || in.TournamentMode == 2)) f.RingAt(588, 12);
    if (t.SeatCount == 7) {
        f.RingAt(-20, 268, aspect);
        f.RingAt(556, 268, aspect);
        f.RingAt(124, 336, aspect);
    } else if (!f.Option(O::HeadOn)) {
        f.RingAt(-20, 268, aspect);
        f.RingAt(556, 268, aspect);
    }
    const double d = f.Divisor();
    const Point16 first = t.FeltHumanCircle[0];
    const Point16 second = t.FeltHumanCircle[1];
    if (f.Option(O::HeadOn)) {
        f.Ring(first.X / d, first.Y - 58, f.Radius(), t.RingColor);
    } else {
        f.Ring(first.X / d, first.Y, f.Radius(), t.RingColor, aspect);
        f.Ring(second.X / d, second.Y, f.Radius(), t.RingColor, aspect);
    }
}

void DrawActionBoxes(FeltCanvas& f) {
    const TableLayout& t = f.Layout();
    const double r = f.Radius();
    const double d = f.Divisor();
    f.SetLineWidth(Round16(f.S(3)));
    const double h = Round16(0.75 * r);
    struct Column {
        int Seat;
        double FirstRow;
    };
    const Column columns[] = {
        {3, static_cast<double>(Round16(f.S(336) + r))},
        {4, static_cast<double>(Round16(f.S(350) + r))},
        {6, f.S(268) + r},
        {2, f.S(268) + r},
        {5, f.S(336) + r},
    };
    for (const Column& c : columns) {
        const auto& place = t.ActionBetPos[static_cast<std::size_t>(c.Seat)];
        const double x = place[0] / d;
        const double rows[] = {c.FirstRow, place[1] / d, place[2] / d};
        const int rowCount = f.Option(O::MultipleAction1Or2Bets) ? 2 : 3;
        for (int row = 0; row < rowCount; ++row)
            f.Box(x - h, rows[row] - h, x + h, rows[row] + h, t.RingColor);
    }
    f.SetLineWidth(Round16(f.S(4)));
}

}  // namespace

void DrawFeltMarkings(FeltCanvas& f) {
    if (f.Option(O::MultipleAction))
        DrawActionBoxes(f);
    else
        DrawRings(f);
}

void DrawBottomBand(FeltCanvas& f) {
    const int tw = f.TW();
    const int th = f.TH();
    const QImage sizing = f.Picture(tw == 800 ? "back5ar800.bmp" : "back5ar.bmp");
    if (sizing.isNull()) return;
    // The band's height follows the width of the mask in use against half the table, so that the
    // mirrored mask and picture cover the same rows at 800 as at 1024.
    const double q = Round16(tw * 10 * 0.5 / sizing.width());
    const auto bandHeight = [&](int h) { return Round16(h * q / 10); };
    const auto bandTop = [&](int h) { return Round16(th - h * q / 10); };

    if (tw == 1024 || tw == 800) {
        const bool w800 = tw == 800;
        const QImage& mask = sizing;
        const QImage pic = f.Picture(w800                            ? "back5a800.bmp"
                                     : f.Option(O::MarbleBackground) ? "back5ax.bmp"
                                                                     : "back5a.bmp");
        // Each half blended whole before the next, so a column both halves cover (at 800) is
        // covered by the second rather than lit by two pictures added.
        const int maskW = mask.width();
        const int maskH = mask.height();
        const int picW = w800 ? 401 : pic.width();
        const int picH = pic.height();
        f.Blit(0, th - maskH, maskW, maskH, mask, maskW, maskH, Rop::Multiply);
        if (!pic.isNull()) f.Blit(0, th - picH, picW, picH, pic, picW, picH, Rop::Add);
        // Mirrored, the mask covers the columns its picture covers (half the table): at 800 a mask
        // one column wider would clear a column of the left half that nothing draws again.
        const int mirrorWidth = w800 ? Round16(tw / 2.0) : maskW;
        const int mirrorSource = w800 ? 399 : maskW - 2;
        f.Blit(tw, th - maskH, -mirrorWidth, bandHeight(maskH), mask, mirrorSource, maskH, Rop::Multiply);
        if (!pic.isNull())
            f.Blit(tw, bandTop(picH), -Round16(tw / 2.0), bandHeight(picH), pic, w800 ? 399 : picW - 2, picH,
                   Rop::Add);
        return;
    }
    const int halfWidth = Round16(tw / 2.0);
    // The halves share the middle column: each is blended whole before the next.
    const auto half = [&](bool left, const QImage& img, Rop op) {
        if (img.isNull()) return;
        const int w = img.width();
        const int h = img.height();
        if (left)
            f.Blit(0, bandTop(h), halfWidth, bandHeight(h), img, w, h, op);
        else
            f.Blit(tw - 1, bandTop(h), -halfWidth, bandHeight(h), img, w, h, op);
    };
    const QImage pic = f.Picture("back5a.bmp");
    for (bool left : {true, false}) {
        half(left, sizing, Rop::Multiply);
        half(left, pic, Rop::Add);
    }
}

}  // namespace ovanta
