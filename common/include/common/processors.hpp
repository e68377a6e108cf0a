#pragma once
// How many processors work may be spread over.

namespace common {

// The processors this process may run on: a process pinned to some of the
// machine's (taskset, a container) has only those. At least 1.
unsigned UsableProcessors();

}  // namespace common
