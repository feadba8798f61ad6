#include "engine/graphics/Quality.h"

#include "engine/base/Global.h"
#include "engine/graphics/Graphics.h"

#include <sched.h>

#include <thread>

namespace Engine {
namespace {

// A software rasteriser takes about twice the time for a frame once it multisamples (llvmpipe has 4 samples or none),
// so it smooths edges by a filter at medium too; thin tubes stay whole by being drawn a pixel wide. The rasteriser's
// threads then spend most of a frame on pixels, so the low level draws the world at three quarters of a 720p
// window's width and height and enlarges it, a fifth less CPU for a picture only a little softer. The enlarging
// softens the edges by itself, so there the low level does without the filter, which cost a fifth of its frame's CPU.
constexpr QualitySettings levels[Quality::levelCount] = {
    {.maxWorldPixels = 960 * 540,
     .smoothsEdges = true,
     .smoothsEnlargedEdges = false,
     .shadowMapSize = 2048,
     .maxLamps = 4},
    {.maxWorldPixels = 1280 * 720, .smoothsEdges = true, .shadowMapSize = 2048, .maxLamps = 4},
    {.maxWorldPixels = 3840 * 2160,
     .samples = 4,
     .shadowMapSize = 4096,
     .hasSoftShadows = true,
     .maxLamps = 8,
     .hasDepthOfField = true,
     .hasAmbientOcclusion = true},
};

struct ChosenLevel {
    std::optional<int> level;
};

int DefaultLevel() {
    static const int cores = Quality::UsableCores();
    return Quality::LevelFor(cores, Graphics::IsSoftwareRasterizer());
}

} // namespace

int Quality::LevelFor(int cores, bool isSoftwareRasterizer) {
    // On 8 cores the rasteriser's threads bound a frame of the town at medium, some 25 to 32 a second.
    constexpr int coresForMedium = 12;

    if (!isSoftwareRasterizer)
        return levelCount - 1;
    return cores >= coresForMedium ? 1 : 0;
}

Vec2i QualitySettings::WorldSize(Vec2i screenSize) const {
    // A small excess is let through: enlarging would cost more than it saves, and blur the picture too.
    constexpr float largestUsefulScale = 0.88f;

    const float scale = std::sqrt(static_cast<float>(maxWorldPixels) / screenSize.x / screenSize.y);
    if (scale > largestUsefulScale)
        return screenSize;
    return glm::max(Vec2i(glm::round(Vec2(screenSize) * scale)), 1);
}

int Quality::UsableCores() {
    // A process held to some cores (by taskset, or a container) runs like a machine of that many.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return std::max(CPU_COUNT(&cores), 1);
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int Quality::Level() {
    return Global<ChosenLevel>().level.value_or(DefaultLevel());
}

void Quality::SetLevel(int level) {
    Global<ChosenLevel>().level = Clamp(level, 0, levelCount - 1);
}

const QualitySettings& Quality::Current() {
    return levels[Level()];
}

} // namespace Engine
