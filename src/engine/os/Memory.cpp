/*
 * Measures the process's resident memory through /proc, and uses that measure before and after a
 * heap trim to log what the trim gave back.
 */
#include "engine/os/Memory.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>

namespace Engine::Memory {

std::size_t Resident() {
    // Its second number is the resident pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    // A file that is missing or does not parse fails the read, which gives 0.
    if (!(statm >> pages >> resident))
        return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void HandBackFreePages() {
#if defined(__GLIBC__)
    constexpr double megabyte = 1024.0 * 1024.0;

    const double start = Time::WallSeconds();
    const std::size_t before = Resident();
    malloc_trim(0);
    const std::size_t after = Resident();

    // The sizes are unsigned, and another thread may allocate during the trim: growth counts as 0
    // rather than wrapping round.
    const double handedBack = before > after ? static_cast<double>(before - after) / megabyte : 0.0;
    Log::Info("Handed {:.0f} MB of free memory back to the system in {:.1f} ms, keeping {:.0f} MB",
              handedBack, (Time::WallSeconds() - start) * 1000.0, static_cast<double>(after) / megabyte);
#endif
}

} // namespace Engine::Memory
