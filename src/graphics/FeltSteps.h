#pragma once

#include "graphics/FeltCanvas.h"

namespace ovanta {

// The steps that compose the felt, in the order the build runs them for each dealer side.

// Dealer at the top: logo, Head-On hub, insurance picture, Ultra-Real table and wedge.
void DrawFeltTop(FeltCanvas& felt);
// Dealer at the top: the betting rings, or the Multiple Action boxes.
void DrawFeltMarkings(FeltCanvas& felt);
// Dealer at the top, not Head-On: the band along the bottom edge, its right half mirrored.
void DrawBottomBand(FeltCanvas& felt);

// Dealer at the left or right: logo, rings, edge band and insurance picture.
void DrawFeltLeft(FeltCanvas& felt);
void DrawFeltRight(FeltCanvas& felt);

// Every table: tipping lines, side-bet rings and their marks beside the user's rings.
void DrawBetCircles(FeltCanvas& felt);
// Every table: the plate behind the bankroll amount.
void DrawBankPlate(FeltCanvas& felt);

// The Head-On hub picture, 164 x 123, kept with the program rather than in a file.
QImage HubPicture();
// The rule lines printed on the Ultra-Real felt: the blackjack payout and the dealer's rule.
QString BlackjackPayText(bool pays2To1, bool pays6To5);
QString DealerRuleText(bool hitsSoft17);

}  // namespace ovanta
