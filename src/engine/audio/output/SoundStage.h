#pragma once

#include "engine/audio/output/RenderQueue.h"
#include "engine/base/Random.h"

#include <map>
#include <memory_resource>

namespace Engine {

/// Turns recipes into something that can be heard: the device, if there is one, and everything rendered
/// for it. Without a device every sound is ready at once and silent.
class SoundStage {
public:
    SoundStage(AudioOutput output, const std::filesystem::path& soundFont);

    /// Starts rendering the recipe unless that has been done. The answer lasts as long as the stage.
    RenderedSound& Prepare(std::shared_ptr<const SoundRecipe> recipe);
    void Hurry(RenderedSound& sound);

    /// Falls silent for good, and gives the device up.
    void Close();

    AudioDevice* Device() const { return device.get(); }

    /// Apart from the game's generator, so that sound changes no game's course.
    Random& Dice() { return dice; }

    /// For what comes and goes with every play, so that footsteps do not allocate.
    std::pmr::memory_resource& Memory() { return memory; }

private:
    RenderQueue* QueueFor(const RenderedSound& sound);

    std::unique_ptr<AudioDevice> device;
    std::map<const SoundRecipe*, RenderedSound> sounds;
    Random dice;
    std::pmr::unsynchronized_pool_resource memory;

    /// Two, so that a tap never waits behind a piece of music.
    std::optional<RenderQueue> toneQueue;
    std::optional<RenderQueue> scoreQueue;
};

} // namespace Engine
