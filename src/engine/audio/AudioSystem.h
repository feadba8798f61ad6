#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundInstance.h"
#include "engine/base/Event.h"

#include <filesystem>
#include <set>

namespace Engine {

/// The game's sound: its banks, its mixer and everything that is playing. Main thread only.
///
/// Nothing is opened or loaded until Initialize, which playing a sound calls by itself. Before that
/// the mixer has no buses.
class AudioSystem : public Trackable {
public:
    static constexpr std::string_view bankLabel = "SoundBank";

    /// Both are read by Initialize.
    std::optional<AudioOutput>
        output; ///< Unless given, the speakers when a desktop window is open, else none.
    std::optional<std::filesystem::path> soundFont; ///< Unless given, the system's.

    static AudioSystem& Get();

    AudioSystem();
    ~AudioSystem();

    /// Opens the device and loads the banks, the first time. Their tones then render in the background;
    /// a score renders once an instance of its event exists.
    void Initialize();
    bool AreBanksLoaded() const { return stage != nullptr; }

    /// Adds a bank besides the labelled ones. An event that names a bus or a parameter which does not
    /// exist is reported and left out.
    void LoadBank(const Ref<SoundBank>& bank);

    /// Raised at the end of Initialize and of LoadBank.
    Event<> onBanksLoaded;

    /// Throws UnknownSoundError. Never waits for the sound to be rendered.
    std::shared_ptr<SoundInstance> CreateInstance(std::string_view eventPath);

    /// Logs a warning, unless this same error has had one.
    void WarnOnce(const UnknownSoundError& error);

    Mixer& GetMixer() { return *mixer; }
    const std::shared_ptr<SoundStage>& Stage();

    /// One line for the log.
    std::string Description() const;

    /// The event of each instance that plays now, sorted, whatever the volumes: one that fades out plays until
    /// it is silent, and one that is paused, or not yet rendered, does not.
    std::vector<std::string> AudibleEvents() const;

    /// Whether an instance has been started whose sound is not rendered yet.
    bool IsAwaitingRendering() const;

    /// What the loopback output plays next.
    Samples Capture(double seconds);

private:
    void AddEvents(const Ref<SoundBank>& bank);
    void CheckEvent(const SoundEvent& event) const;
    void Update();
    void HoldWhileAway(bool isAway);

    std::shared_ptr<SoundStage> stage;
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    std::map<std::string, std::shared_ptr<const SoundEvent>, std::less<>> events;
    std::vector<std::shared_ptr<SoundInstance>> instances;
    std::set<std::string> warnings;
};

} // namespace Engine
