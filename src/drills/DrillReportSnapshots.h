#pragma once

#include "shell/ReportRequest.h"

namespace ovanta {

class frmcount;
class frmflash;
class frmfull;

// The counting drill window as its report prints it: the chosen options' captions, the slider
// labels and texts, and the drill frame's displays.
CountingDrillSnapshot CountingDrillReportSnapshot(const frmcount& window);

// The full-table drill window as its report prints it: the counting drill's rows less
// resolution, orientation and placement.
FullTableDrillSnapshot FullTableDrillReportSnapshot(const frmfull& window);

// The flash card drill window as its report prints it, with the drill's log of wrong answers.
FlashCardDrillSnapshot FlashCardDrillReportSnapshot(const frmflash& window);

}  // namespace ovanta
