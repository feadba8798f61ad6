/*
 * Keeps one rendered sound per recipe and sends it to the score queue or the tone queue. Without a
 * device neither queue exists, and a sound is ready as soon as it is prepared.
 */
#include "engine/audio/output/SoundStage.h"

#include "engine/base/Log.h"

namespace Engine {

SoundStage::SoundStage(AudioOutput output, const std::filesystem::path& soundFont)
    : device(AudioDevice::Open(output)) {
    if (device) {
        toneQueue.emplace(*device, soundFont);
        scoreQueue.emplace(*device, soundFont);
    } else if (output != AudioOutput::None) {
        Log::Warning("No sound device was found, so the game runs silent");
    }
}

RenderedSound& SoundStage::Prepare(std::shared_ptr<const SoundRecipe> recipe) {
    // The entry shares ownership of its recipe, so the address used as key cannot pass to another
    // recipe.
    RenderedSound& sound = sounds[recipe.get()];
    if (sound.recipe)
        return sound;

    sound.seconds = recipe->Seconds();
    sound.recipe = std::move(recipe);
    if (RenderQueue* queue = QueueFor(sound))
        queue->Add(sound);
    else
        sound.ready = true;
    return sound;
}

void SoundStage::Hurry(RenderedSound& sound) {
    if (RenderQueue* queue = QueueFor(sound); queue && !sound.ready)
        queue->Hurry(sound);
}

void SoundStage::Close() {
    // Queues go before the device, because their threads upload to it until they are joined.
    toneQueue.reset();
    scoreQueue.reset();
    device.reset();
}

RenderQueue* SoundStage::QueueFor(const RenderedSound& sound) {
    auto& queue = sound.recipe->IsScore() ? scoreQueue : toneQueue;
    return queue ? &*queue : nullptr;
}

} // namespace Engine
