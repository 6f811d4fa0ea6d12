#include "TrayArt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Geometry.h"
#include "SpriteImage.h"
#include "layout/LayoutScale.h"

namespace ovanta::assetgen {

namespace {

// Card edges seen from the front: thin slices, with now and then a red back showing.
void PaintEdges(QPainter& p, const QRectF& r, unsigned seed) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);  // keep the caller's clip (the stack's length, the body)
    p.fillRect(r, QColor(246, 242, 230));
    unsigned v = seed;
    for (double y = r.top(); y < r.bottom(); y += 2) {
        v = v * 1103515245u + 12345u;
        const int kind = (v >> 16) % 9;
        const QColor c = kind == 0   ? QColor(190, 40, 40)
                         : kind == 1 ? QColor(200, 196, 186)
                                     : QColor(225, 221, 208);
        p.fillRect(QRectF(r.left(), y, r.width(), 1), c);
    }
    p.restore();
}

QPainterPath TrayBody(double w, double h) {
    QPainterPath path;
    path.addRoundedRect(QRectF(w * 0.08, h * 0.06, w * 0.84, h * 0.9), w * 0.06, w * 0.06);
    return path;
}

QPainterPath ShoeBody(double w, double h) {
    QPainterPath path;
    path.moveTo(w * 0.02, h * 0.35);
    path.lineTo(w * 0.22, h * 0.04);
    path.lineTo(w * 0.97, h * 0.04);
    path.lineTo(w * 0.97, h * 0.96);
    path.lineTo(w * 0.02, h * 0.96);
    path.closeSubpath();
    return path;
}

QImage MaskOf(const QPainterPath& path, int w, int h, bool keep) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(keep ? Qt::black : Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(keep ? Qt::white : Qt::black);
    p.drawPath(path);
    return img;
}

}  // namespace

QImage MakeClassicTray(int sizeClass) {
    const ScaleFraction s = LayoutScaleOf(sizeClass);
    const int limit = Round16(s(84)), width = Round16(s(70));
    QImage img(width, 2 * limit + 2, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintEdges(p, QRectF(2, 0, width - 4, limit), 3u);
    // Empty box: smoked walls with the felt seen through.
    const QRectF body(0, limit, width, limit - 10);
    p.fillRect(body, QColor(20, 60, 30));
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.drawLine(QPointF(1, limit), QPointF(1, 2 * limit - 10));
    p.drawLine(QPointF(width - 1, limit), QPointF(width - 1, 2 * limit - 10));
    QLinearGradient foot(0, 2 * limit - 10, 0, 2 * limit + 2);
    foot.setColorAt(0, QColor(170, 170, 180));
    foot.setColorAt(1, QColor(60, 60, 70));
    p.fillRect(QRectF(0, 2 * limit - 10, width, 12), foot);
    return img;
}

QImage MakeTrayFill() {
    QImage img(232, 452, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Left wall of the solid tray, used with AND: black under the wall's top, which its own
    // picture then fills; grey where the wall only darkens the picture.
    p.fillRect(QRect(0, 1, 119, 444), QColor(150, 150, 156));
    p.fillRect(QRect(8, 1, 103, 444), QColor(205, 205, 210));
    p.fillRect(QRect(0, 1, 119, 122), Qt::black);
    // Cards seen through the translucent side, and the shaded corner below them.
    for (int y = 5; y < 333; y += 3)
        p.fillRect(QRect(126, y, 99, 1), QColor(210, 200, 190));
    p.fillRect(QRect(126, 342, 99, 108), QColor(214, 214, 220));
    return img;
}

QImage MakeTrayEdges() {
    // Rows 1..117: the mask of the top of the discards; 116..233: shading ANDed into the
    // image; 233..350: the card edges, put on in the player's edge colour (black takes it), so the
    // shading is black around the card to clear that colour there again.
    QImage img(276, 352, QImage::Format_RGB32);
    img.fill(Qt::white);
    QImage edges = NewCanvas(272, 117);
    {
        QPainter p(&edges);
        QPainterPath top;
        top.moveTo(4, 116);
        top.lineTo(30, 8);
        top.lineTo(266, 8);
        top.lineTo(266, 116);
        top.closeSubpath();
        p.setClipPath(top);
        PaintEdges(p, QRectF(0, 0, 272, 117), 5u);
    }
    const SpritePair sp = SplitSprite(edges);
    Blit(img, {0, 1}, sp.mask.copy(0, 0, 272, 117));
    QImage shade(272, 117, QImage::Format_RGB32);
    shade.fill(Qt::white);
    Blit(img, {1, 116}, shade);
    // Read from (2, 116) over the edges read from (1, 233), themselves one column and two rows in.
    QImage around(274, 115, QImage::Format_RGB32);
    around.fill(Qt::black);
    QImage inside = sp.mask.copy(0, 0, 271, 115).convertToFormat(QImage::Format_RGB32);
    inside.invertPixels();
    Blit(around, {1, 0}, inside);
    Blit(img, {2, 118}, around);
    // The image is read one column and one row further in than the mask.
    QImage image(272, 117, QImage::Format_RGB32);
    image.fill(Qt::black);
    Blit(image, {1, 2}, sp.image.copy(0, 0, 271, 115));
    Blit(img, {1, 233}, image);
    return img;
}

QImage MakeTrayInside() {
    QImage img(276, 49, QImage::Format_RGB32);
    img.fill(QColor(40, 40, 44));
    QPainter p(&img);
    PaintEdges(p, QRectF(1, 1, 274, 47), 9u);
    return img;
}

QImage MakeTrayPhoto(int w, int h, double cards) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = TrayBody(w, h);
    p.setClipPath(body);
    QLinearGradient glass(0, 0, w, 0);
    glass.setColorAt(0, QColor(40, 44, 52));
    glass.setColorAt(0.5, QColor(80, 86, 96));
    glass.setColorAt(1, QColor(30, 34, 40));
    p.fillRect(img.rect(), glass);
    const QRectF inner(w * 0.14, h * 0.1, w * 0.72, h * 0.82);
    const double fill = std::clamp(cards / 416.0, 0.0, 1.0) * inner.height();
    PaintEdges(p, QRectF(inner.left(), inner.bottom() - fill, inner.width(), fill), 17u);
    // Highlights on the smoked acrylic.
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, w / 50.0)));
    p.drawLine(QPointF(w * 0.12, h * 0.1), QPointF(w * 0.12, h * 0.92));
    p.setPen(QPen(QColor(20, 20, 24), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    return img;
}

QImage MakeShoePhoto(int w, int h, int objectW, int objectH, double cards) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = ShoeBody(objectW, objectH);
    p.setClipPath(body);
    QLinearGradient shell(0, 0, 0, objectH);
    shell.setColorAt(0, QColor(150, 30, 30));
    shell.setColorAt(1, QColor(60, 8, 8));
    p.fillRect(QRectF(0, 0, objectW, objectH), shell);
    // Cards lie on their long side, the stack growing from the back (right) to the front.
    const QRectF inner(objectW * 0.24, objectH * 0.16, objectW * 0.68, objectH * 0.64);
    const double len = std::clamp(cards / 416.0, 0.0, 1.0) * inner.width();
    p.save();
    p.setClipRect(QRectF(inner.right() - len, inner.top(), len, inner.height()));
    p.translate(inner.center());
    p.rotate(90);
    PaintEdges(p, QRectF(-inner.height() / 2, -inner.width() / 2, inner.height(), inner.width()), 23u);
    p.restore();
    // The front face and the slot the dealer draws from.
    p.fillRect(QRectF(objectW * 0.02, objectH * 0.35, objectW * 0.2, objectH * 0.61), QColor(110, 20, 20));
    p.fillRect(QRectF(objectW * 0.06, objectH * 0.78, objectW * 0.14, objectH * 0.05), QColor(20, 0, 0));
    p.setClipping(false);
    p.setPen(QPen(QColor(30, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    return img;
}

QImage MakeTrayMask(int w, int h, bool keep) {
    return MaskOf(TrayBody(w, h), w, h, keep);
}

QImage MakeShoeMask(int w, int h, int objectW, int objectH, bool keep) {
    return MaskOf(ShoeBody(objectW, objectH), w, h, keep);
}

QImage MakeDrillTrayPhoto(int style, double fill) {
    static const int sizes[4][2] = {{260, 351}, {253, 314}, {227, 204}, {266, 322}};
    static const QColor walls[4] = {QColor(150, 170, 190), QColor(60, 60, 70), QColor(120, 72, 36),
                                    QColor(24, 24, 28)};
    const int w = sizes[style][0], h = sizes[style][1];
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(14, 90, 40));
    AddNoise(img, 6, 31u + static_cast<unsigned>(style));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(w * 0.1, h * 0.05, w * 0.8, h * 0.9);
    p.setPen(QPen(walls[style].darker(150), 2));
    p.setBrush(walls[style]);
    p.drawRoundedRect(outer, 8, 8);
    const QRectF inner = outer.adjusted(w * 0.06, h * 0.04, -w * 0.06, -h * 0.04);
    p.fillRect(inner, walls[style].darker(170));
    const double height = std::clamp(fill, 0.0, 1.0) * inner.height();
    PaintEdges(p, QRectF(inner.left(), inner.bottom() - height, inner.width(), height), 41u);
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    p.drawLine(QPointF(outer.left() + 6, outer.top() + 6), QPointF(outer.left() + 6, outer.bottom() - 6));
    return img;
}

}  // namespace ovanta::assetgen
