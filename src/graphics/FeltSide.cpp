#include "graphics/FeltSteps.h"
#include "layout/LayoutScale.h"

namespace ovanta {

namespace O = Opt;

namespace {

enum class Side { Left, Right };

struct DesignPoint {
    double A;
    double B;
};

void DrawSideRings(FeltCanvas& f, Side side) {
    const TableLayout& t = f.Layout();
    const double r = f.Radius();
    static constexpr DesignPoint kSeven[] = {{142, -32}, {288, -32}, {512, 312}, {512, 24}, {532, 170}};
    static constexpr DesignPoint kSix[] = {{156, -32}, {318, -32}, {524, 100}, {524, 248}};
    const auto ring = [&](DesignPoint p) {
        // At the right the design point is the ring's top-right corner, measured from the right edge.
        const double cx = side == Side::Left ? f.S(p.A) + r : f.TW() - f.S(p.A) - r;
        f.Ring(cx, f.S(p.B) + r, r, t.RingColor);
    };
    if (t.SeatCount == 7)
        for (DesignPoint p : kSeven)
            ring(p);
    else
        for (DesignPoint p : kSix)
            ring(p);
    const double d = f.Divisor();
    for (const Point16& c : t.FeltHumanCircle)
        f.Ring(c.X / d, c.Y, r, t.RingColor);
}

// The band along the edge opposite the dealer: its upper half, and its lower half mirrored top to
// bottom from the last row up. At the right edge (dealer left) the halves stand upright; at the
// left edge (dealer right) they are mirrored left to right as well.
void DrawEdgeBand(FeltCanvas& f, Side dealer) {
    const int tw = f.TW();
    const int th = f.TH();
    const QImage mask = f.Picture("back4ar.bmp");
    if (mask.isNull() || mask.height() < 3) return;
    const double q = Round16(th * 10.0 / (mask.height() - 1) / 2.0);
    const int halfHeight = Round16(th / 2.0);
    const int lowerHeight = Round16(th * -0.5);
    const auto half = [&](bool upper, const QImage& img, Rop op) {
        const int w = img.width();
        const int h = img.height();
        const int width = Round16(w * q / 10);
        if (dealer == Side::Left) {
            const int x = Round16(tw - w * q / 10);
            if (upper)
                f.Blit(x, 0, width, halfHeight, img, w, h, op);
            else
                f.Blit(x, th - 1, width, lowerHeight, img, w, h - 2, op);
        } else if (upper) {
            f.Blit(width, 0, -width, halfHeight, img, w, h - 2, op);
        } else {
            f.Blit(width, th - 1, -width, lowerHeight, img, w, h - 2, op);
        }
    };
    const bool marble = f.Option(O::MarbleBackground) && tw == 1024;
    const QImage band = f.Picture(marble ? "back4ax.bmp" : "back4a.bmp");
    // Each half blended whole before the next: the halves share a row, and a second mask and
    // picture over a finished half covers it, where two pictures added on one row would glare.
    for (bool upper : {true, false}) {
        half(upper, mask, Rop::Multiply);
        if (!band.isNull() && band.height() >= 3) half(upper, band, Rop::Add);
    }
}

bool InsuranceShown(const FeltCanvas& f) {
    return f.Option(O::Insurance) || f.Option(O::BustOut);
}

// The insurance picture is a mask and picture pair: the mask goes on with And, then the picture
// with Invert at the same place, so the felt shows round it. Only the 640 table's own picture is a
// plain copy.
template <typename Draw>
void DrawInsurancePieces(FeltCanvas& f, Draw draw) {
    if (f.TW() == 640) {
        const QImage pic = f.Picture("back8ar.bmp");
        if (!pic.isNull()) draw(pic, Rop::Copy);
        return;
    }
    for (auto [name, op] : {std::pair{"back9ar.bmp", Rop::And}, {"back9am.bmp", Rop::Invert}}) {
        const QImage pic = f.Picture(name);
        if (!pic.isNull()) draw(pic, op);
    }
}

void DrawInsuranceLeft(FeltCanvas& f) {
    if (!InsuranceShown(f)) return;
    const int tw = f.TW();
    const int x = Round16(f.S(148));
    const int y = Round16(f.S(124));
    const double inv = f.InverseScale();
    DrawInsurancePieces(f, [&](const QImage& pic, Rop op) {
        const int w = pic.width();
        const int h = pic.height();
        if (tw == 1280)
            f.Blit(x, y, Round16((w - 1) * 5.0 / 4.0), Round16(h * 5.0 / 4.0), pic, w - 1, h, op);
        else if (tw == 1024)
            f.Blit(x, y, w - 1, h, pic, w - 1, h, op);
        else if (tw == 800)
            f.Blit(x, y, Round16(w * inv - 1), Round16(h * inv), pic, w - 1, h, op);
        else if (tw == 640)
            f.Blit(148, 124, w - 1, h, pic, w - 1, h, op);
        else
            f.Blit(x, y, Round16((w - 1) * tw / 1024.0), Round16((h - 1) * tw / 1024.0), pic, w - 1, h, op);
    });
}

// Turned by 180 degrees: the corner given is the picture's bottom-right limit.
void DrawInsuranceRight(FeltCanvas& f) {
    if (!InsuranceShown(f)) return;
    const int tw = f.TW();
    const int x = Round16(f.S(507));
    const int y = Round16(f.S(293));
    const double inv = f.InverseScale();
    DrawInsurancePieces(f, [&](const QImage& pic, Rop op) {
        const int w = pic.width();
        const int h = pic.height();
        if (tw == 1024)
            f.Blit(x, y, -w, -h, pic, w, h, op);
        else if (tw == 800)
            f.Blit(x, y, Round16(-w * inv), Round16(-h * inv), pic, w, h, op);
        else if (tw == 640)
            f.Blit(507, 293, -w, -h, pic, w, h, op);
        else if (tw == 1280)
            // As at 1024, enlarged by 5/4 like the dealer-left table's picture at this width.
            f.Blit(x, y, -Round16(w * 5.0 / 4.0), -Round16(h * 5.0 / 4.0), pic, w, h, op);
        else
            f.Blit(x, y, -Round16((w - 1) * tw / 1024.0), -Round16((h - 1) * tw / 1024.0), pic, w, h, op);
    });
}

}  // namespace

void DrawFeltLeft(FeltCanvas& f) {
    const QImage logo = f.Picture("ov2.bmp");
    if (!logo.isNull()) {
        const int w = logo.width();
        const int h = logo.height();
        // Turned upside down, its left side 10 design pixels from the dealer's edge.
        f.Blit(Round16(f.S(10) + w), Round16((f.TH() - h) / 2.0 * 0.86 + h), -w, -h, logo, w, h, Rop::Copy);
    }
    DrawSideRings(f, Side::Left);
    DrawEdgeBand(f, Side::Left);
    DrawInsuranceLeft(f);
}

void DrawFeltRight(FeltCanvas& f) {
    const QImage logo = f.Picture("ov2.bmp");
    if (!logo.isNull()) {
        const int w = logo.width();
        const int h = logo.height();
        f.Blit(Round16(f.TW() - f.S(10) - w), Round16((f.TH() - h) / 2.0 * 0.97), w, h, logo, w, h,
               Rop::Copy);
    }
    DrawSideRings(f, Side::Right);
    DrawEdgeBand(f, Side::Right);
    DrawInsuranceRight(f);
}

}  // namespace ovanta
