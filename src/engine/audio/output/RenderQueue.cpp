/*
 * Renders queued sounds on one worker thread and uploads each variation to the device. Add and
 * Hurry change the waiting list under the mutex that Take also holds, while rendering runs outside
 * it, so neither waits for a render.
 */
#include "engine/audio/output/RenderQueue.h"

#include "engine/base/Log.h"

#include <utility>

namespace Engine {

// The worker is the last member, so it starts after all it uses is built and is joined before any
// of that goes.
RenderQueue::RenderQueue(AudioDevice& device, std::filesystem::path soundFont)
    : device(device), soundFont(std::move(soundFont)), worker([this](std::stop_token stop) { Work(stop); }) {}

void RenderQueue::Add(RenderedSound& sound) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(&sound);
    arrival.notify_one();
}

void RenderQueue::Hurry(RenderedSound& sound) {
    const std::scoped_lock lock(mutex);
    // Nothing erased means the worker already took it; queueing it again would render it twice.
    if (std::erase(waiting, &sound) > 0)
        waiting.push_front(&sound);
}

void RenderQueue::Work(const std::stop_token& stop) {
    while (RenderedSound* sound = Take(stop)) {
        Log::Guard([&] { Render(*sound, stop); });
        // Set last, since readers may touch the variations once they see it.
        sound->ready = true;
    }
}

RenderedSound* RenderQueue::Take(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    arrival.wait(lock, stop, [this] { return !waiting.empty(); });
    if (stop.stop_requested())
        return nullptr;

    RenderedSound* const next = waiting.front();
    waiting.pop_front();
    return next;
}

void RenderQueue::Render(RenderedSound& sound, const std::stop_token& stop) {
    for (int variation = 0; variation < sound.recipe->variations; ++variation) {
        if (const auto samples = sound.recipe->Render(variation, soundFont, stop))
            sound.variations.push_back(device.Upload(*samples));
        else if (!stop.stop_requested() && !std::exchange(hasReportedSoundFont, true))
            Log::Warning("No General MIDI sound font was found, so there is no music");
    }
}

} // namespace Engine
