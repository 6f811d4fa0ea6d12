#pragma once

class QWidget;

namespace ovanta {

class Waits;

// Slides a peek panel up from below the bottom edge of its parent into the bottom-right corner:
// twelve of thirteen parts in steps 0.01 s apart, the last at once. Events run at every step, so
// the panel (or its window) may be gone on return.
void SlidePeekPanel(QWidget& panel, Waits& waits);

}  // namespace ovanta
