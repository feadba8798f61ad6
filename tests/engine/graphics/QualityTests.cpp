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

// A software rasteriser's level follows the cores that draw, so that 8 of them start low and 15 at medium; a
// graphics card starts high whatever the cores.
TEST(Quality, PicksTheLevelThatTheCoresCanDraw) {
    struct Case {
        int cores;
        bool isSoftware;
        int level;
    };
    for (const Case& c : {Case{1, true, 0}, Case{8, true, 0}, Case{11, true, 0}, Case{12, true, 1},
                          Case{15, true, 1}, Case{4, false, 2}, Case{15, false, 2}})
        EXPECT_EQ(Quality::LevelFor(c.cores, c.isSoftware), c.level)
            << c.cores << " cores, software " << c.isSoftware;
}

// The low level draws the world of a 720p window at three quarters of its width and height; medium draws it whole,
// and a window no larger than the low level's pixels is drawn whole at either.
TEST(Quality, DrawsTheWorldSmallerOnlyAtTheLowLevel) {
    const auto sizeAt = [](int level, Vec2i screen) {
        Quality::SetLevel(level);
        return Quality::Current().WorldSize(screen);
    };
    EXPECT_EQ(sizeAt(0, {1280, 720}), Vec2i(960, 540));
    EXPECT_EQ(sizeAt(0, {960, 540}), Vec2i(960, 540));
    EXPECT_EQ(sizeAt(1, {1280, 720}), Vec2i(1280, 720));
    EXPECT_EQ(sizeAt(1, {1920, 1080}), Vec2i(1280, 720));
}

} // namespace
} // namespace Engine
