#pragma once

#include "engine/audio/synthesis/Samples.h"
#include "engine/base/Math.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

enum class AudioOutput {
    Speakers,
    Loopback, ///< Plays only as far as somebody calls Capture.
    None,     ///< Nothing is rendered or heard, but sounds still take their time.
};

/// How a playing sound is heard right now.
struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f; ///< From -1, left, to 1, for a mono sound without a position.

    std::optional<Vec3> position; ///< In the world. Stereo sounds are never placed.
    float minDistance = 1.0f;     ///< Full volume up to here,
    float maxDistance = 30.0f;    ///< falling evenly to silence here.
};

/// All that touches OpenAL. One device is open at a time. Main thread only, Upload aside.
class AudioDevice {
public:
    using Buffer = unsigned;
    using Voice = unsigned;

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// The buffer lasts as long as the device.
    Buffer Upload(const Samples& samples);

    /// None when too much is playing already.
    std::optional<Voice> Play(Buffer buffer, bool loop, double fromSeconds, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    void SetPaused(Voice voice, bool paused);

    /// Holds every voice that is playing where it is, and lets the same go on again; one paused of its own stays so.
    /// Either way the level moves over a few milliseconds, since a sound that stops or starts mid-wave clicks: the
    /// voices fade out before they stand still, and fade back in as they go on. With speakers this waits for the
    /// fade to be mixed; a loopback device mixes it at the start of the next Capture.
    void HoldAll(bool held);

    /// Each takes the voice back: one silences it without a click, the other lets it reach its end.
    void Cut(Voice voice);
    void LetRingOut(Voice voice);

    void SetListener(const Vec3& position, const Quat& rotation);
    void Update(float deltaTime);

    /// The next stretch of stereo from a loopback device; empty from any other.
    Samples Capture(double seconds);

private:
    struct Connection;
    struct LeavingVoice {
        Voice voice;
        float secondsLeft;
    };
    struct HeldVoice {
        Voice voice;
        float gain; ///< What it is brought back to.
    };

    explicit AudioDevice(std::unique_ptr<Connection> connection);

    HeldVoice* FindHeld(Voice voice);
    void LetGo(Voice voice);
    void AwaitFadeMixed() const;
    void PauseFaded();

    std::unique_ptr<Connection> connection;
    std::vector<Voice> allVoices;
    std::vector<Voice> idleVoices;
    std::vector<LeavingVoice> leavingVoices;
    std::vector<HeldVoice> heldVoices;
    bool isFadingToHold = false; ///< The held voices fade out, and are paused once that has been mixed.

    std::mutex buffersMutex;
    std::vector<Buffer> buffers;
};

} // namespace Engine
