#pragma once

namespace ovanta {

// The hourglass while a window opens: shown now, taken away once the event loop runs again
// (that is, once the next dialog is up).
void ShowBusyUntilIdle();

}  // namespace ovanta
