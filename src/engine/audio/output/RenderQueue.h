#pragma once

#include "engine/audio/output/AudioDevice.h"
#include "engine/audio/synthesis/SoundRecipe.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

/// A recipe and, once `ready`, what was made from it.
struct RenderedSound {
    std::shared_ptr<const SoundRecipe> recipe;
    double seconds = 0.0;

    std::atomic<bool> ready = false;
    std::vector<AudioDevice::Buffer> variations; ///< Not to be read before; empty if it stays silent.

    /// The variations that the latest plays took, the latest first. Main thread only.
    std::array<std::uint8_t, 8> lastPlayed{};
    int lastPlayedCount = 0;
};

/// Renders sounds one after another on a thread of its own. The job system is no place for them: the
/// main thread helps out there while it waits, and could pick up a whole piece of music.
class RenderQueue {
public:
    RenderQueue(AudioDevice& device, std::filesystem::path soundFont);

    /// The sound must outlive the queue.
    void Add(RenderedSound& sound);

    /// Makes it the next one, if it is still waiting.
    void Hurry(RenderedSound& sound);

private:
    void Work(const std::stop_token& stop);
    RenderedSound* Take(const std::stop_token& stop);
    void Render(RenderedSound& sound, const std::stop_token& stop);

    AudioDevice& device;
    const std::filesystem::path soundFont;
    bool hasReportedSoundFont = false;

    std::mutex mutex;
    std::condition_variable_any arrival;
    std::deque<RenderedSound*> waiting;
    std::jthread worker;
};

} // namespace Engine
