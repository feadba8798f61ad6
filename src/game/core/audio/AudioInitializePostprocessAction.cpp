/*
 * Initializes the audio system as a start-up step, then logs its description, read only after
 * Initialize returns.
 */
#include "game/core/audio/AudioInitializePostprocessAction.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

namespace Marovane {

void AudioInitializePostprocessAction::Postprocess(IServiceMonitor&) const {
    AudioSystem::Get().Initialize();
    Log::Info("{}", AudioSystem::Get().Description());
}

} // namespace Marovane
