#include "game/core/audio/EventPlayableAudio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/core/audio/EventAudioInstance.h"
#include "game/core/audio/NullAudioInstance.h"
#include "game/core/audio/SafeAudioInstance.h"

namespace Marovane {
namespace {

void ReportFailureOf(auto action) {
    try {
        action();
    } catch (const UnknownSoundError& error) {
        AudioSystem::Get().WarnOnce(error);
    } catch (...) {
        Log::Exception();
    }
}

} // namespace

void EventPlayableAudio::Describe(TypeBuilder<EventPlayableAudio>& type) {
    type.Field("eventRef", &EventPlayableAudio::eventRef).Required().Shorthand();
    type.Field("parameters", &EventPlayableAudio::parameters);
}

void EventPlayableAudio::PlayOneShot() const {
    ReportFailureOf([&] { StartOneShot(); });
}

void EventPlayableAudio::PlayOneShot(const Vec3& position) const {
    ReportFailureOf([&] { StartOneShot()->SetPosition(position); });
}

void EventPlayableAudio::PlayOneShotAttached(const Transform& attachTo) const {
    ReportFailureOf([&] { StartOneShot()->AttachTo(attachTo); });
}

std::unique_ptr<IAudioInstance> EventPlayableAudio::SpawnInstance() const {
    std::unique_ptr<IAudioInstance> instance = std::make_unique<NullAudioInstance>();
    ReportFailureOf([&] { instance = std::make_unique<EventAudioInstance>(*this); });
    return std::make_unique<SafeAudioInstance>(std::move(instance));
}

} // namespace Marovane
