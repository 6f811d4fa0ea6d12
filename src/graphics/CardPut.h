#pragma once

#include "graphics/TableSurfaces.h"

namespace ovanta {

// Paints the card back into cardarea at (0, 0): the back, then the blank face's border over it.
// Upright cards are w x h, sideways cards h wide and w high.
void ComposeBack(TableSurfaces& t, int w, int h, bool sideways);
// Paints the blank face with its border into cardarea.
void ComposeBlankFace(TableSurfaces& t, int w, int h, bool sideways);

// Puts the card composed in cardarea on the drawing surface at (x, y): only the six rows (or
// columns) at the ends, where the rounded corners are, go through the corner masks; the body is
// one plain copy. Then shows the rectangle, or collects it while a batch is open or drawing is
// direct.
void PutComposedCard(TableSurfaces& t, int x, int y, int w, int h, bool sideways);

}  // namespace ovanta
