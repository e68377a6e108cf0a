#pragma once

#include <cstddef>

namespace frame {

// The size of a large page of memory on this system's processors.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Sets up the process heap for a large run: the heap grows in one large step
// and that range is backed by large pages where the system allows, so the
// hundreds of megabytes a model at the input limits allocates cost a few
// hundred page faults instead of tens of thousands. Call once, early, before
// other threads start; harmless where large pages are not available.
void PrepareHeapForLargeRuns();

}  // namespace frame
