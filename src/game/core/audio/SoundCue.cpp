#include "game/core/audio/SoundCue.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane {

void PlayableParameter::Describe(TypeBuilder<PlayableParameter>& type) {
    type.Field("parameterKey", &PlayableParameter::parameterKey);
    type.Field("value", &PlayableParameter::value);
}

std::shared_ptr<SoundInstance> SoundCue::StartOneShot() const {
    auto instance = AudioSystem::Get().CreateInstance(eventRef);
    for (const PlayableParameter& parameter : parameters) {
        if (!instance->SetParameter(parameter.parameterKey, parameter.value))
            ReportUnset(parameter);
    }

    instance->Start();
    return instance;
}

void SoundCue::ReportUnset(const PlayableParameter& parameter) const {
    Log::Error("Unable to set parameter '{}' on event '{}'", parameter.parameterKey, eventRef);
}

} // namespace Marovane
