#pragma once

#include "shell/ReportRequest.h"

namespace ovanta {

class frmcount;

// The counting drill window as its report prints it: the chosen options' captions, the slider
// labels and texts, and the drill frame's displays.
CountingDrillSnapshot CountingDrillReportSnapshot(const frmcount& window);

}  // namespace ovanta
