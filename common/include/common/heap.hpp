#pragma once
// The heap of a large run: grown at once, in large pages.

#include <cstddef>

namespace common {

// The size of a large page of memory on this system's processors.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Sets up the process heap for a large run: the heap grows in one large step
// and that range is backed by large pages where the system allows, so the
// hundreds of megabytes a model at the input limits allocates cost a few
// hundred page faults instead of tens of thousands (on this system's virtual
// machines each fault of a fresh page costs the host's time as well). Every
// thread allocates from that heap; freed memory is kept for reuse. Call
// once, early, before other threads start; harmless where large pages are
// not available. Velmik and Qantor call it.
void PrepareHeapForLargeRuns();

}  // namespace common
