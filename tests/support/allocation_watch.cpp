/*
 * Replaces the global operator new and delete and the runtime's `__dynamic_cast` with versions
 * that do the same work through malloc, posix_memalign, free and the next `__dynamic_cast` found,
 * adding to per-thread counters while a per-thread flag is set. An AllocationWatch notes the
 * counters and sets the flag when built, and puts the flag back when destroyed. Its readings are
 * the counters' growth since then, so one must be read on the thread that built it.
 */
#include "support/allocation_watch.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace allocation_watch_detail {

// The counters are never set back to zero: each watch subtracts its own starting values, so
// watches can nest without disturbing each other.
thread_local bool watching = false;
thread_local std::size_t allocationCount = 0;
thread_local std::size_t castCount = 0;

void* allocate(std::size_t size) {
    if (watching) ++allocationCount;
    // malloc(0) may return null, which the next line would take for a failure, so an empty request
    // asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    if (watching) ++allocationCount;
    void* p = nullptr;
    // posix_memalign refuses an alignment below the size of a pointer: with 8-byte pointers, a
    // request for 4 is raised to 8.
    const std::size_t alignment = std::max(sizeof(void*), static_cast<std::size_t>(align));
    if (posix_memalign(&p, alignment, size ? size : 1) != 0) throw std::bad_alloc();
    return p;
}

// Out of line, so that the compiler, seeing operator new inlined somewhere, does not take the free here for
// a mismatch: every allocation above comes from malloc.
[[gnu::noinline]] void release(void* p) noexcept {
    std::free(p);
}

using CastFunction = void* (*)(const void*, const abi::__class_type_info*, const abi::__class_type_info*,
                               std::ptrdiff_t);

CastFunction runtimeCast() {
    // RTLD_NEXT searches past this binary's own `__dynamic_cast`; a plain lookup could find the
    // replacement below, which would then call itself without end.
    static const CastFunction real = reinterpret_cast<CastFunction>(dlsym(RTLD_NEXT, "__dynamic_cast"));
    return real;
}

}  // namespace allocation_watch_detail

using namespace allocation_watch_detail;

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function ends the program, so bad_alloc is turned into null
    // here. The failed attempt has already been counted.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
// Memory from posix_memalign is also given back with free, so the aligned forms need no release of
// their own.
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

// Every dynamic_cast the compiler cannot settle on its own comes here.
namespace __cxxabiv1 {
extern "C" void* __dynamic_cast(const void* object, const __class_type_info* from, const __class_type_info* to,
                                std::ptrdiff_t hint) {
    if (watching) ++castCount;
    const CastFunction real = runtimeCast();
    return real ? real(object, from, to, hint) : nullptr;
}
}  // namespace __cxxabiv1

namespace atelier::testing {

AllocationWatch::AllocationWatch()
    : allocationsAtStart_(allocationCount), castsAtStart_(castCount), wasWatching_(watching) {
    runtimeCast();  // looked up before counting starts
    watching = true;
}

// Restoring the earlier value, not false, keeps an outer watch counting after an inner one ends.
// Nested watches must therefore end in reverse order.
AllocationWatch::~AllocationWatch() { watching = wasWatching_; }

// With 7 at the start and 10 now, this gives 3, including what a nested watch saw.
std::size_t AllocationWatch::allocations() const { return allocationCount - allocationsAtStart_; }
std::size_t AllocationWatch::dynamicCasts() const { return castCount - castsAtStart_; }
bool AllocationWatch::countsCasts() { return runtimeCast() != nullptr; }

}  // namespace atelier::testing
