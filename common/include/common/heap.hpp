#pragma once
// The heap of a large run: grown at once, in large pages.

#include <cstddef>

namespace common {

// The size of a large page of memory on this system's processors.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// How many arenas the threads allocate from: the main heap alone, or it and
// one more that the other threads take in turn.
enum class HeapArenas { kOne, kTwo };

// Sets up the process heap for a large run: the heap grows in one large step
// and that range is backed by large pages where the system allows, so the
// hundreds of megabytes a model at the input limits allocates cost a few
// hundred page faults instead of tens of thousands (on this system's virtual
// machines each fault of a fresh page costs the host's time as well); freed
// memory is kept for reuse. With kOne every thread allocates from that heap
// (Velmik: an arena of its own would fault its pages in afresh); with kTwo
// the threads that allocate all the time wait less on one lock (Qantor's
// figure threads: in one arena its run took about 12 % more CPU time at the
// input limits), and keep less memory idle than an arena each (Qantor's
// peak there 59 MB against 79 MB). Call once, early, before other threads
// start; harmless where large pages are not available.
void PrepareHeapForLargeRuns(HeapArenas arenas);

}  // namespace common
