/*
 * Turns style assets into factories, which make their windows later, on demand. A collection asks
 * its configs for one factory each and then lets its builders append as many as they like.
 */
#include "game/dialogue/DialogueStyleCollection.h"

#include "game/core/IdentityOf.h"
#include "game/dialogue/VoiceDialogueInstance.h"

namespace Marovane::Dialogue {

void DialogueStyleConfig::Describe(TypeBuilder<DialogueStyleConfig>& type) {
    type.Field("identifier", &DialogueStyleConfig::identifier);
    type.Field("voiceConfig", &DialogueStyleConfig::voiceConfig);
}

DialogueInstanceFactory DialogueStyleConfig::Create(Scene& scene) const {
    const std::shared_ptr<IDialogueVoicePlayer> voice = voiceConfig ? voiceConfig->Create() : nullptr;
    // The voice is made once per Create and captured by value, so all windows from this factory
    // share one player and keep it alive. CreateWindow, in contrast, runs anew for each window.
    const auto createInstance = [this, &scene, voice] {
        return std::make_shared<VoiceDialogueInstance>(CreateWindow(scene), voice);
    };
    return {IdOf(identifier), createInstance};
}

void DialogueStyleCollection::Describe(TypeBuilder<DialogueStyleCollection>& type) {
    type.Field("configs", &DialogueStyleCollection::configs);
    type.Field("builders", &DialogueStyleCollection::builders);
}

// Appends to the output and leaves what it already holds in place.
void DialogueStyleCollection::Populate(Scene& scene, std::vector<DialogueInstanceFactory>& output) const {
    for (const Ref<DialogueStyleConfig>& config : configs)
        output.push_back(config->Create(scene));
    for (const Ref<DialogueStyleBuilder>& builder : builders)
        builder->Populate(scene, output);
}

} // namespace Marovane::Dialogue
