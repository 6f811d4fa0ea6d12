#pragma once

#include <QImage>

#include "Geometry.h"

namespace ovanta::assetgen {

// The upright card sheet ("c2m", or "c2mz" for Ultra-Real): back, blank face, corner mask,
// the large ace of spades and the tray's top-card strip; Ultra-Real adds the dealer's cards.
QImage MakeFaceSheet(const CardGeometry& g);

// The sideways card sheet ("c1m", or "c1mz" at the Ultra-Real player's size): the same pictures
// turned a quarter to the left.
QImage MakeSideSheet(const CardGeometry& g);

// The court sheet ("b") of a file class: the plain table's column, the Ultra-Real
// player's and dealer's columns and the sideways pictures; class 3 holds the Head-On column.
QImage MakeCourtSheet(int fileClass);

// The Head-On sideways court pictures ("set3bx.bmp"), loaded whole.
QImage MakeHeadOnSideCourts();

// The dealer's hand pictures of the dealing animation ("xx"), scaled by f.
QImage MakeHandSheet(double f);

// Turn markers ("c3", or the plainer "c3m"): sprites of the four card orientations, then masks.
QImage MakeTurnMarkSheet(int size, bool plain);

// The warped face-down card of the Head-On table at 1024 x 768 ("warp"): 169 x 230 over the
// table's green felt.
QImage MakeWarpPicture();

// One court picture, upright, in a cell of the court size, over white.
QImage MakeCourtPicture(int rank, int suit, int cw, int ch, int cardW, int cardH, int cx, int cy);

}  // namespace ovanta::assetgen
