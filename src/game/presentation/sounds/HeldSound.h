#pragma once

#include "game/core/audio/IAudioInstance.h"
#include "game/core/audio/PlayableAudio.h"

namespace Marovane::Presentation {

/// Holds at most one instance of a sound, which fades out when it is replaced or dropped.
class HeldSound {
public:
    HeldSound() = default;
    HeldSound(const HeldSound&) = delete;
    HeldSound& operator=(const HeldSound&) = delete;

    ~HeldSound() { Drop(); }

    /// Takes a new instance that follows `source`, and does not play it. Without a sound it holds nothing.
    void Prepare(const Ref<PlayableAudio>& audio, const Transform& source) {
        Drop();
        if (!audio)
            return;

        instance = audio->SpawnInstance();
        instance->AttachTo(source);
    }

    void Start(const Ref<PlayableAudio>& audio, const Transform& source) {
        Prepare(audio, source);
        if (instance)
            instance->Play();
    }

    void Drop() {
        if (const auto dropped = std::move(instance))
            dropped->StopAndRelease(false);
    }

    explicit operator bool() const { return instance != nullptr; }
    IAudioInstance* operator->() const { return instance.get(); }

private:
    std::unique_ptr<IAudioInstance> instance;
};

} // namespace Marovane::Presentation
