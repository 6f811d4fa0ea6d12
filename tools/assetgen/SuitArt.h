#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace ovanta::assetgen {

// Suits in the card numbering order: 0 spades, 1 clubs, 2 hearts, 3 diamonds.
QPainterPath SuitPath(int suit);  // in a unit box (0,0)-(1,1), point of a spade at the top
QColor SuitColor(int suit);
QString RankText(int rank);  // "A", "2" .. "10", "J", "Q", "K"

// Fills the suit shape into box, kept in proportion and centred.
void DrawSuit(QPainter& p, int suit, const QRectF& box);

// Text made into a path and stretched to fill box, so narrow cells still read ("10").
void DrawFittedText(QPainter& p, const QString& text, const QRectF& box, QColor color, bool bold = true);

// A court picture of our own: a framed, double-ended figure (jack, queen, king: 11..13).
// visible is the part of box that shows on the card; the figure is kept inside it.
void DrawCourt(QPainter& p, int rank, int suit, const QRectF& box, const QRectF& visible);

}  // namespace ovanta::assetgen
