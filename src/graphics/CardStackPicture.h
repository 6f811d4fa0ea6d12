#pragma once

#include <QImage>

class QPainter;

namespace ovanta {

// A stack of cards seen from the side: the top card's back at a slant (StackImageMargin rows),
// then one edge row per card, StackImageDepth pixels wide. The shuffle editor, the shuffle
// analyses and the shuffle-tracking drills all draw stacks with it.
inline constexpr int StackImageDepth = 203;
inline constexpr int StackImageMargin = 80;
inline constexpr int StackImageMaxCards = 418;

// The whole picture of the deepest stack, built once: a stack of n cards is its rectangle
// (0, 0, StackImageDepth, StackImageMargin + n).
const QImage& CardStackImage();
// The same picture turned by 180 degrees (upside down and mirrored across), and lying: the
// upright picture transposed, so the top face is on the left and card edges are columns.
const QImage& CardStackImageTurned();
const QImage& CardStackImageLying();
// Draws a stack of `cards` (clamped to 0..StackImageMaxCards) with its face's corner at (x, y):
// the picture above plus the stack's right-hand side under the face's slanted edge, two blits.
void DrawCardStack(QPainter& painter, int x, int y, int cards);

}  // namespace ovanta
