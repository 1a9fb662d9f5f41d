#pragma once
#include <cstddef>

namespace atelier::testing {

// Counts, on the calling thread and while it lives, the allocations made through operator new and the
// dynamic_casts that had to walk a class hierarchy. The test binary replaces operator new and the
// runtime's cast for this; other threads and other times are not counted.
class AllocationWatch {
  public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    std::size_t allocations() const;
    std::size_t dynamicCasts() const;
    // Whether the cast counter is in place (it needs the runtime's own cast to forward to).
    static bool countsCasts();

  private:
    std::size_t allocationsAtStart_;
    std::size_t castsAtStart_;
    bool wasWatching_;
};

}  // namespace atelier::testing
