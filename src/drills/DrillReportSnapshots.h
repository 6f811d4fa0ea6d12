#pragma once

#include "shell/ReportRequest.h"

namespace ovanta {

class frmcount;
class frmfull;

// The counting drill window as its report prints it: the chosen options' captions, the slider
// labels and texts, and the drill frame's displays.
CountingDrillSnapshot CountingDrillReportSnapshot(const frmcount& window);

// The full-table drill window as its report prints it: the counting drill's rows less
// resolution, orientation and placement.
FullTableDrillSnapshot FullTableDrillReportSnapshot(const frmfull& window);

}  // namespace ovanta
