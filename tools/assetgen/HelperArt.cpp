#include "HelperArt.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ovanta::assetgen {
namespace {

constexpr int kGestures = 7;
constexpr int kFrames = 2;

// Arm angles in degrees (0 = right, 90 = up) for the upper arm and the forearm, per gesture and
// frame; [left arm, right arm] as the viewer sees them.
struct ArmPose {
    double upper, lower;
};
struct Pose {
    ArmPose left, right;
};

Pose PoseFor(int gesture, int frame) {
    const double w = frame == 0 ? 0 : 12;  // the second frame moves the busy hand a little
    switch (gesture) {
        case 0:  // Greet: the right hand waves
            return {{-110, -80}, {20, 80 + w}};
        case 2:  // GestureLeft
            return {{175 - w / 3, 180 - w / 2}, {-70, -95}};
        case 3:  // GestureRight
            return {{-110, -85}, {5 + w / 3, 0 + w / 2}};
        case 4:  // GestureUp
            return {{-110, -85}, {70, 88 - w / 2}};
        case 5:  // GestureDown
            return {{-110, -85}, {-35, -60 - w}};
        case 6:  // ShowHands
            return {{-150, 150 - w}, {-30, 30 + w}};
        default:  // RestPose: hands folded in front
            return {{-100, -20 + w / 3}, {-80, -160 - w / 3}};
    }
}

QPointF Along(QPointF from, double degrees, double length) {
    const double r = degrees * M_PI / 180.0;
    return from + QPointF(std::cos(r) * length, -std::sin(r) * length);
}

void DrawArm(QPainter& p, QPointF shoulder, const ArmPose& arm, const QColor& sleeve, const QColor& skin) {
    const QPointF elbow = Along(shoulder, arm.upper, 17);
    const QPointF hand = Along(elbow, arm.lower, 15);
    p.setPen(QPen(sleeve, 7.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({shoulder, elbow, hand}));
    p.setPen(QPen(skin.darker(130), 0.8));
    p.setBrush(skin);
    p.drawEllipse(hand, 4.2, 4.2);
}

void DrawFigure(QPainter& p, int gesture, int frame) {
    // Design space 100 x 100; the figure floats, its body fading into a swirl.
    const QColor skin(236, 196, 160);
    const QColor vest(22, 110, 72);
    const QColor shirt(246, 244, 236);
    const QColor hair(72, 40, 28);

    // The swirl she floats on.
    QPainterPath swirl;
    swirl.moveTo(38, 72);
    swirl.cubicTo(30, 84, 44, 88, 52, 92);
    swirl.cubicTo(60, 96, 64, 90, 56, 86);
    swirl.cubicTo(50, 83, 58, 78, 62, 72);
    swirl.closeSubpath();
    QLinearGradient fade(0, 70, 0, 96);
    fade.setColorAt(0, vest);
    fade.setColorAt(1, QColor(120, 200, 170, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(swirl);

    // Body: shirt with a vest over it.
    QPainterPath body;
    body.moveTo(36, 46);
    body.cubicTo(34, 58, 36, 68, 38, 74);
    body.lineTo(62, 74);
    body.cubicTo(64, 68, 66, 58, 64, 46);
    body.cubicTo(58, 42, 42, 42, 36, 46);
    p.setBrush(shirt);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.drawPath(body);
    QPainterPath vestLeft;
    vestLeft.moveTo(36, 46);
    vestLeft.cubicTo(34, 58, 36, 68, 38, 74);
    vestLeft.lineTo(48, 74);
    vestLeft.lineTo(46, 50);
    vestLeft.closeSubpath();
    QPainterPath vestRight;
    vestRight.moveTo(64, 46);
    vestRight.cubicTo(66, 58, 64, 68, 62, 74);
    vestRight.lineTo(52, 74);
    vestRight.lineTo(54, 50);
    vestRight.closeSubpath();
    p.setBrush(vest);
    p.drawPath(vestLeft);
    p.drawPath(vestRight);
    // Bow tie and buttons.
    p.setBrush(QColor(170, 20, 30));
    p.drawPolygon(QPolygonF({QPointF(45, 44), QPointF(50, 46.5), QPointF(45, 49)}));
    p.drawPolygon(QPolygonF({QPointF(55, 44), QPointF(50, 46.5), QPointF(55, 49)}));
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(QPointF(47.5, 60), 1.1, 1.1);
    p.drawEllipse(QPointF(52.5, 60), 1.1, 1.1);

    // Neck and head.
    p.setBrush(skin);
    p.setPen(QPen(skin.darker(130), 0.8));
    p.drawRect(QRectF(47, 38, 6, 6));
    p.drawEllipse(QPointF(50, 30), 10, 11);
    // Hair: a bun on top and a fringe.
    p.setBrush(hair);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(50, 15), 6, 5);
    QPainterPath fringe;
    fringe.moveTo(39.5, 30);
    fringe.cubicTo(38, 18, 62, 16, 60.5, 30);
    fringe.cubicTo(57, 22, 46, 21, 39.5, 30);
    p.drawPath(fringe);
    // Face: eyes (the second frame of the rest pose blinks), cheeks and a smile.
    const bool blink = gesture == 1 && frame == 1;
    p.setPen(QPen(QColor(40, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    if (blink) {
        p.drawLine(QPointF(44.5, 30), QPointF(47.5, 30));
        p.drawLine(QPointF(52.5, 30), QPointF(55.5, 30));
    } else {
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(QPointF(46, 30), 1.2, 1.6);
        p.drawEllipse(QPointF(54, 30), 1.2, 1.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 140, 110));
    p.drawEllipse(QPointF(43.5, 34), 2.2, 1.4);
    p.drawEllipse(QPointF(56.5, 34), 2.2, 1.4);
    p.setPen(QPen(QColor(150, 50, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(46, 32, 8, 5), 200 * 16, 140 * 16);

    const Pose pose = PoseFor(gesture, frame);
    DrawArm(p, QPointF(37, 48), pose.left, shirt.darker(108), skin);
    DrawArm(p, QPointF(63, 48), pose.right, shirt.darker(108), skin);
}

}  // namespace

QImage MakeHelperSheet(int size) {
    QImage sheet(size * kFrames, size * kGestures, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int g = 0; g < kGestures; ++g) {
        for (int f = 0; f < kFrames; ++f) {
            p.save();
            p.translate(f * size, g * size);
            p.scale(size / 100.0, size / 100.0);
            DrawFigure(p, g, f);
            p.restore();
        }
    }
    p.end();
    return sheet;
}

}  // namespace ovanta::assetgen
