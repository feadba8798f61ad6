#include "engine/graphics/Quality.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace Engine {
namespace {

// Held to fewer cores, as by taskset, the game counts those and not the machine's.
TEST(Quality, CountsTheCoresThatTheProcessMayUse) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    EXPECT_EQ(Quality::UsableCores(), CPU_COUNT(&allowed));

    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(Quality::UsableCores(), 1);
    sched_setaffinity(0, sizeof(allowed), &allowed);
}

} // namespace
} // namespace Engine
