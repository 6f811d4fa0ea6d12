// Replaces the global allocation functions to count heap allocations. Kept in its own file so
// the compiler never sees a replaced new inlined beside a free and warns of a mismatch.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

// Heap allocations made by the program, so that a benchmark can show a path allocating nothing.
namespace {
long g_allocations = 0;
}  // namespace

long AllocationCount() {
    return g_allocations;
}

// Every plain form is replaced, so that none pairs with a sanitizer's own.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
