#include "engine/audio/output/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>

namespace Engine {
namespace {

constexpr int mostVoices = 128;

/// Long enough for the mixer to have ramped a voice down to a new gain of 0.
constexpr float cutSeconds = 0.1f;
constexpr float longestRingOutSeconds = 1.0f;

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

    if (paused)
        alSourcePause(voice);
    else if (state == AL_PAUSED)
        alSourcePlay(voice);
}

void AudioDevice::HoldAll(bool held) {
    if (!held) {
        for (const Voice voice : std::exchange(heldVoices, {}))
            SetPaused(voice, false);
        return;
    }

    for (const Voice voice : allVoices) {
        ALint state = 0;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING || std::ranges::count(heldVoices, voice) > 0)
            continue;

        alSourcePause(voice);
        heldVoices.push_back(voice);
    }
}

void AudioDevice::Cut(Voice voice) {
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
        idleVoices.push_back(leaving.voice);
        return true;
    });
}

Samples AudioDevice::Capture(double seconds) {
    Samples samples{.channels = 2, .values = {}};
    if (connection->isLoopback) {
        samples.values.resize(Samples::FramesIn(seconds) * 2);
        alcRenderSamplesSOFT(connection->device, samples.values.data(),
                             static_cast<ALCsizei>(samples.FrameCount()));
    }
    return samples;
}

} // namespace Engine
