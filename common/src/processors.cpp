/*
 * Counts the processors the calling thread may run on, or else those hardware_concurrency reports,
 * which may be 0, hence the floor of 1.
 */
#include "common/processors.hpp"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace common {

unsigned UsableProcessors() {
    unsigned processors = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) processors = static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(processors, 1u);
}

}  // namespace common
