#pragma once

class QVBoxLayout;
class QWidget;

namespace ovanta {

// Sets the drill screen's control column the way the panel rules place it: 2 pixels round the
// clock and the tape and 3 below the help button.
void UseDrillControlsMargins(QVBoxLayout& column);

// Sizes the clock by the panel rules; the tape takes the height left above the button block,
// whose top is blockTop's. False when the panel is too narrow for its run buttons: the caller
// then leaves its drill area, the size class included, as it was.
bool FitDrillControls(QWidget& panel, QWidget& clock, const QWidget& blockTop, const QWidget& help,
                      int drillAreaWidth);

}  // namespace ovanta
