/*
 * Opens the sound output, collects the events of the sound banks and moves all that plays on once
 * a frame. Initialize builds the stage and reads the labelled banks: their buses and parameters go
 * to the mixer first, then each event is checked against the mixer and filed under its path.
 * CreateInstance looks an event up there and hands out an instance that shares the stage and the
 * mixer. Update, hooked to the end of the frame, drives the device, the mixer and the instances in
 * that order, and drops the instances nobody needs any more.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/output/SoundStage.h"
#include "engine/audio/synthesis/ScoreRenderer.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/assets/Assets.h"

#include <algorithm>

namespace Engine {
namespace {

AudioOutput UsualOutput() {
    return Window::IsOpen() && !Window::IsOffscreen() ? AudioOutput::Speakers : AudioOutput::None;
}

// A bank joins the list only once its load has returned, so one that fails to load adds nothing to
// it.
std::vector<Ref<SoundBank>> LoadLabelledBanks() {
    std::vector<Ref<SoundBank>> banks;
    for (const std::string& key : Assets::KeysWithLabel(AudioSystem::bankLabel))
        Log::Guard([&] { banks.push_back(Assets::Load<SoundBank>(key)); });
    return banks;
}

// The names are views into the layer, so they hold only as long as it does. A parameter used twice
// is listed twice.
std::vector<std::string_view> ParametersUsedBy(const SoundLayer& layer) {
    std::vector<std::string_view> names;
    for (const SoundCondition& condition : layer.when)
        names.push_back(condition.parameter);

    for (const auto* modulations : {&layer.volumeBy, &layer.pitchBy, &layer.panBy}) {
        for (const SoundModulation& modulation : *modulations)
            names.push_back(modulation.parameter);
    }
    return names;
}

} // namespace

AudioSystem& AudioSystem::Get() {
    return Global<AudioSystem>();
}

AudioSystem::AudioSystem() {
    FrameLoop::On(FramePhase::End).Add(this, &AudioSystem::Update);
    Application::OnPauseChanged().Add(this, &AudioSystem::HoldWhileAway);
}

AudioSystem::~AudioSystem() {
    // Instances that the game still holds share the stage, so letting go of this pointer would not
    // be sure to end it.
    if (stage)
        stage->Close();
}

/// The game stands still while its window is minimised, and so does what it plays: music and voices go on from where
/// they were when it comes back.
void AudioSystem::HoldWhileAway(bool isAway) {
    // There is no stage before Initialize, and no device when the output is silent.
    if (stage && stage->Device())
        stage->Device()->HoldAll(isAway);
}

void AudioSystem::Initialize() {
    // The stage doubles as the mark that this has run. It is set before the banks load, so a
    // listener of onBanksLoaded that creates an instance does not start it all again.
    if (stage)
        return;

    stage = std::make_shared<SoundStage>(output.value_or(UsualOutput()), soundFont.value_or(FindSoundFont()));

    // Events may use the buses and the global parameters of any bank.
    const std::vector<Ref<SoundBank>> banks = LoadLabelledBanks();
    for (const Ref<SoundBank>& bank : banks)
        mixer->Add(bank);
    // In a single loop, an event of the first bank that plays through a bus of the second would
    // fail its check and be left out.
    for (const Ref<SoundBank>& bank : banks)
        AddEvents(bank);

    onBanksLoaded.RaiseGuarded();
}

void AudioSystem::LoadBank(const Ref<SoundBank>& bank) {
    // The labelled banks come first, so where paths clash their events win. AddEvents also needs
    // the stage that this opens.
    Initialize();
    mixer->Add(bank);
    AddEvents(bank);
    onBanksLoaded.RaiseGuarded();
}

void AudioSystem::AddEvents(const Ref<SoundBank>& bank) {
    for (const SoundEvent& event : bank->events) {
        try {
            // The check comes before anything is stored, so an event that fails it leaves no trace
            // and the rest of the bank is still added.
            CheckEvent(event);
        } catch (const std::exception& error) {
            Log::Error("Sound event '{}' of '{}' is left out: {}", event.path, bank->Name(), error.what());
            continue;
        }

        // This pointer leads to the event but shares ownership of the whole bank, which keeps the
        // event alive. The bank's list of events must not grow or shrink afterwards, or the
        // address would go stale.
        events.emplace(event.path, std::shared_ptr<const SoundEvent>(bank, &event));
        for (const SoundLayer& layer : event.layers) {
            // A score is prepared only when a SoundInstance of its event is constructed.
            if (!layer.sound.IsScore())
                stage->Prepare({bank, &layer.sound});
        }
    }
}

void AudioSystem::CheckEvent(const SoundEvent& event) const {
    if (events.contains(event.path))
        throw std::invalid_argument("another event has the same path");

    // Throws when the bus, or one that it plays through, is missing.
    mixer->EffectiveVolume(event.bus);
    if (!event.hushes.empty())
        mixer->EffectiveVolume(event.hushes);

    for (const SoundLayer& layer : event.layers) {
        for (const std::string_view name : ParametersUsedBy(layer)) {
            // A parameter of the event itself comes before a global one, the same order in which
            // SoundInstance::ValueOf looks them up.
            const bool isOwn = std::ranges::count(event.parameters, name, &SoundParameter::name) > 0;
            if (!isOwn && !mixer->GlobalParameters().Target(name))
                throw UnknownSoundError("parameter", name);
        }
    }
}

std::shared_ptr<SoundInstance> AudioSystem::CreateInstance(std::string_view eventPath) {
    Initialize();

    const auto event = events.find(eventPath);
    if (event == events.end())
        throw UnknownSoundError("event", eventPath);
    // The list holds one reference and the caller another; Update tells by the count when the
    // caller has let go.
    return instances.emplace_back(std::make_shared<SoundInstance>(event->second, stage, mixer));
}

void AudioSystem::WarnOnce(const UnknownSoundError& error) {
    // The whole message is the key, so a bus and an event of the same name get a warning each.
    if (warnings.insert(error.what()).second)
        Log::Warning("{}", error.what());
}

const std::shared_ptr<SoundStage>& AudioSystem::Stage() {
    Initialize();
    return stage;
}

std::string AudioSystem::Description() const {
    return fmt::format("Audio system: {} events, {}", events.size(),
                       stage && stage->Device() ? "audible" : "silent");
}

void AudioSystem::Update() {
    if (!stage)
        return;

    const float deltaTime = Time::UnscaledDelta();
    // With no device the mixer and the instances still move on, so timelines, fades and states run
    // the same in silence.
    if (AudioDevice* device = stage->Device()) {
        const AudioListener::Ears ears = AudioListener::Current();
        device->SetListener(ears.position, ears.rotation);
        device->Update(deltaTime);
    }

    // Order matters here: the mixer clears last frame's hushes, then every instance adds its own,
    // and only then do instances read bus volumes. With one loop for both, an instance early in
    // the list would miss the hushes of those after it.
    mixer->Update(deltaTime);
    for (const auto& instance : instances) {
        if (!instance->event->hushes.empty())
            mixer->Hush(instance->event->hushes, instance->HushShare());
    }
    for (const auto& instance : instances)
        instance->Update(deltaTime);

    // A count of 1 means that only this list still holds the instance. While it plays it is kept,
    // so a sound may be started and forgotten. A sustaining or paused one would wait for a call
    // that can no longer come. A playedOutFade above 0 keeps it too, as the bus it hushed is still
    // coming back.
    std::erase_if(instances, [](const auto& instance) {
        const bool isReleased = instance.use_count() == 1;
        return isReleased && instance->playedOutFade == 0.0f &&
               (instance->state == PlaybackState::Stopped || instance->state == PlaybackState::Sustaining ||
                instance->paused);
    });
}

std::vector<std::string> AudioSystem::AudibleEvents() const {
    std::vector<std::string> paths;
    // Two instances of one event give its path twice.
    for (const auto& instance : instances) {
        if (!instance->playing.empty() && !instance->paused)
            paths.push_back(instance->event->path);
    }
    std::ranges::sort(paths);
    return paths;
}

bool AudioSystem::IsAwaitingRendering() const {
    return std::ranges::any_of(instances, [](const auto& instance) {
        // Starting is never stored in the state field; State() works it out, so the field alone
        // would not show it.
        return instance->State() == PlaybackState::Starting && !instance->paused;
    });
}

Samples AudioSystem::Capture(double seconds) {
    // Stage() initializes the system if need be. Without a device the result is empty.
    AudioDevice* const device = Stage()->Device();
    return device ? device->Capture(seconds) : Samples{};
}

} // namespace Engine
