#include "common/heap.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace common {

namespace {
constexpr std::size_t kReserve = std::size_t{512} << 20;

// The range of the process's main heap, from /proc/self/maps.
bool HeapRange(std::uintptr_t& from, std::uintptr_t& to) {
    std::FILE* f = std::fopen("/proc/self/maps", "r");
    if (!f) return false;
    char line[512];
    bool found = false;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long a = 0, b = 0;
        char name[64] = {};
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %63s", &a, &b, name) == 3 &&
            std::string_view(name) == "[heap]") {
            from = a;
            to = b;
            found = true;
            break;
        }
    }
    std::fclose(f);
    return found;
}
}  // namespace

void PrepareHeapForLargeRuns(HeapArenas arenas) {
    // Arrays up to the largest threshold come from the heap as well (not from
    // mappings of their own, fresh at every allocation), freed memory is kept
    // for reuse, and the heap grows by the reserve at once (address space
    // only: nothing is touched).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The threads allocate from this heap too (and one more arena where two
    // are asked): an arena of each thread's own would fault its pages in
    // afresh, 4 KB at a time, and keep what the thread freed from the others.
    mallopt(M_ARENA_MAX, arenas == HeapArenas::kOne ? 1 : 2);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kReserve * 2));
    mallopt(M_TOP_PAD, static_cast<int>(kReserve));
    void* volatile grown = std::malloc(16 << 20);
    std::free(grown);
    std::uintptr_t from = 0, to = 0;
    if (!HeapRange(from, to)) return;
    from = (from + kLargePage - 1) / kLargePage * kLargePage;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace common
