#pragma once

// Heap allocations made by the program so far, so that a benchmark can show a path allocating
// nothing.
long AllocationCount();
