#include "engine/audio/output/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <thread>

namespace Engine {
namespace {

constexpr int mostVoices = 128;

/// Long enough for the mixer to have ramped a voice down to a new gain of 0.
constexpr float cutSeconds = 0.1f;
constexpr float longestRingOutSeconds = 1.0f;

/// The mixer moves a voice to a new gain evenly over one update of its own. A loopback device's first update after a
/// hold is made this long: soon silent, and still too slow a fall to click.
constexpr double holdFadeSeconds = 0.005;

/// Speakers mix an update in a few tens of milliseconds. One that has stalled is not waited for any longer than
/// this: its voices are paused as they are.
constexpr std::chrono::milliseconds longestFadeWait{200};

/// OpenAL's space is right-handed.
Vec3 ToOpenAl(const Vec3& vector) {
    return {vector.x, vector.y, -vector.z};
}

/// With no sound card, ALSA writes a screenful of complaints to the terminal. One line of ours is enough.
ALCdevice* OpenSpeakersQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal >= 0)
        dup2(nowhere, STDERR_FILENO);

    ALCdevice* const device = alcOpenDevice(nullptr);

    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

} // namespace

struct AudioDevice::Connection {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;

    ~Connection() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    constexpr ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate,
                                         // What is captured must show clipping, not hide it.
                                         ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    if (output == AudioOutput::None)
        return nullptr;

    auto connection = std::make_unique<Connection>();
    connection->isLoopback = output == AudioOutput::Loopback;
    connection->device = connection->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!connection->device)
        return nullptr;

    connection->context =
        alcCreateContext(connection->device, connection->isLoopback ? loopbackFormat : nullptr);
    if (!connection->context || !alcMakeContextCurrent(connection->context))
        return nullptr;

    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

AudioDevice::~AudioDevice() {
    alDeleteSources(static_cast<ALsizei>(allVoices.size()), allVoices.data());
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

AudioDevice::Buffer AudioDevice::Upload(const Samples& samples) {
    std::vector<std::int16_t> words(samples.values.size());
    std::ranges::transform(samples.values, words.begin(), [](float value) {
        return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    });

    Buffer buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, words.data(),
                 static_cast<ALsizei>(std::span(words).size_bytes()), sampleRate);

    const std::scoped_lock lock(buffersMutex);
    return buffers.emplace_back(buffer);
}

std::optional<AudioDevice::Voice> AudioDevice::Play(Buffer buffer, bool loop, double fromSeconds,
                                                    const VoiceSettings& settings) {
    if (idleVoices.empty()) {
        if (allVoices.size() == mostVoices)
            return std::nullopt;

        alGenSources(1, &allVoices.emplace_back());
        idleVoices.push_back(allVoices.back());
    }

    const Voice voice = idleVoices.back();
    idleVoices.pop_back();

    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(voice, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    Adjust(voice, settings);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    const Vec3 position = ToOpenAl(settings.position.value_or(Vec3(pan, 0.0f, std::sqrt(1.0f - pan * pan))));

    if (HeldVoice* held = FindHeld(voice))
        held->gain = settings.gain;
    else
        alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSource3f(voice, AL_POSITION, position.x, position.y, position.z);
    alSourcei(voice, AL_SOURCE_RELATIVE, !settings.position);
    alSourcef(voice, AL_ROLLOFF_FACTOR, settings.position ? 1.0f : 0.0f);
    alSourcef(voice, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(voice, AL_MAX_DISTANCE, settings.maxDistance);
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);

    if (paused) {
        // One paused of its own while all are held stays so when they go on.
        LetGo(voice);
        alSourcePause(voice);
    } else if (state == AL_PAUSED) {
        alSourcePlay(voice);
    }
}

void AudioDevice::HoldAll(bool held) {
    if (!held) {
        // Each stood still at a gain of 0, so the mixer brings it up from silence.
        for (const HeldVoice& voice : std::exchange(heldVoices, {})) {
            ALint state = 0;
            alGetSourcei(voice.voice, AL_SOURCE_STATE, &state);
            if (state == AL_PAUSED)
                alSourcePlay(voice.voice);
            alSourcef(voice.voice, AL_GAIN, voice.gain);
        }
        isFadingToHold = false;
        return;
    }

    const std::size_t heldBefore = heldVoices.size();
    for (const Voice voice : allVoices) {
        ALint state = 0;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING || FindHeld(voice))
            continue;

        float gain = 0.0f;
        alGetSourcef(voice, AL_GAIN, &gain);
        alSourcef(voice, AL_GAIN, 0.0f);
        heldVoices.push_back({voice, gain});
    }
    if (heldVoices.size() == heldBefore)
        return;

    isFadingToHold = true;
    if (!connection->isLoopback) {
        AwaitFadeMixed();
        PauseFaded();
    }
}

AudioDevice::HeldVoice* AudioDevice::FindHeld(Voice voice) {
    const auto held = std::ranges::find(heldVoices, voice, &HeldVoice::voice);
    return held == heldVoices.end() ? nullptr : &*held;
}

/// Hands the voice its own gain back, and leaves it out when the held voices go on.
void AudioDevice::LetGo(Voice voice) {
    if (HeldVoice* held = FindHeld(voice)) {
        alSourcef(voice, AL_GAIN, held->gain);
        std::erase_if(heldVoices, [voice](const HeldVoice& other) { return other.voice == voice; });
    }
}

/// A change reaches the mixer as an update begins. The update that is being mixed as the gains are set may not have
/// it, but the one that begins after it ends does: so this waits for the device's clock to move twice.
void AudioDevice::AwaitFadeMixed() const {
    const auto clock = [this] {
        ALCint64SOFT nanoseconds = 0;
        alcGetInteger64vSOFT(connection->device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        return nanoseconds;
    };

    const auto deadline = std::chrono::steady_clock::now() + longestFadeWait;
    ALCint64SOFT last = clock();
    for (int updates = 0; updates < 2 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const ALCint64SOFT now = clock();
        updates += now != std::exchange(last, now);
    }
}

void AudioDevice::PauseFaded() {
    for (const HeldVoice& held : heldVoices)
        alSourcePause(held.voice);
    isFadingToHold = false;
}

void AudioDevice::Cut(Voice voice) {
    if (HeldVoice* held = FindHeld(voice))
        held->gain = 0.0f;
    alSourcef(voice, AL_GAIN, 0.0f);
    leavingVoices.push_back({voice, cutSeconds});
}

void AudioDevice::LetRingOut(Voice voice) {
    leavingVoices.push_back({voice, longestRingOutSeconds});
}

void AudioDevice::SetListener(const Vec3& position, const Quat& rotation) {
    const Vec3 place = ToOpenAl(position);
    const Vec3 forward = ToOpenAl(rotation * Vec3(0.0f, 0.0f, 1.0f));
    const Vec3 up = ToOpenAl(rotation * Vec3(0.0f, 1.0f, 0.0f));
    const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};

    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::Update(float deltaTime) {
    for (LeavingVoice& leaving : leavingVoices)
        leaving.secondsLeft -= std::min(deltaTime, cutSeconds / 2.0f);

    std::erase_if(leavingVoices, [this](const LeavingVoice& leaving) {
        ALint state = 0;
        alGetSourcei(leaving.voice, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING && leaving.secondsLeft >= 0.0f)
            return false;

        alSourceStop(leaving.voice);
        LetGo(leaving.voice);
        idleVoices.push_back(leaving.voice);
        return true;
    });
}

Samples AudioDevice::Capture(double seconds) {
    Samples samples{.channels = 2, .values = {}};
    if (!connection->isLoopback)
        return samples;

    samples.values.resize(Samples::FramesIn(seconds) * 2);
    std::size_t framesDone = 0;
    const auto render = [&](std::size_t frames) {
        if (frames == 0)
            return;
        alcRenderSamplesSOFT(connection->device, samples.values.data() + framesDone * 2,
                             static_cast<ALCsizei>(frames));
        framesDone += frames;
    };

    // The held voices fade out over an update of their own, and stand still after it.
    if (isFadingToHold) {
        render(std::min(Samples::FramesIn(holdFadeSeconds), samples.FrameCount()));
        if (framesDone > 0)
            PauseFaded();
    }
    render(samples.FrameCount() - framesDone);
    return samples;
}

} // namespace Engine
