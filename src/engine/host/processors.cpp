#include "engine/host/processors.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <sched.h>

namespace corvallen {

void LeaveAProcessorForTheGame() {
    constexpr const char* kFillingThreads = "LP_NUM_THREADS";
    if (std::getenv(kFillingThreads)) return;
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) != 0) return;
    // With one processor none is left to fill on, and Mesa fills on the game's thread as it flushes.
    const int threads = std::max(CPU_COUNT(&usable) - 1, 0);
    setenv(kFillingThreads, std::to_string(threads).c_str(), 0);
}

}  // namespace corvallen
