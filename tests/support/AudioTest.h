#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterTypes.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

#include <thread>

namespace Engine {

/// An engine whose sound goes to the loopback device, with the game's banks.
class AudioTest : public EngineTest {
public:
    static AudioSystem& Audio() { return AudioSystem::Get(); }

    /// Blocks until the event would start without delay.
    static void AwaitRendering(std::string_view eventPath) {
        const auto probe = Audio().CreateInstance(eventPath);
        probe->Start();
        while (probe->State() == PlaybackState::Starting)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        probe->Stop(StopMode::Immediate);
    }

    /// Steps frames, and answers what they played.
    static Samples Listen(double seconds) {
        Samples heard;
        for (long frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) {
            Step();
            Listening::Append(heard, Audio().Capture(frameSeconds));
        }
        return heard;
    }

protected:
    AudioTest() {
        RegisterAudioTypes(Types());
        Audio().output = AudioOutput::Loopback;
    }

    static void LoadBank(const std::string& yaml) {
        Audio().LoadBank(LoadYaml<SoundBank>("!SoundBank\n" + yaml));
    }
};

} // namespace Engine
