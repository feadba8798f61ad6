#include "game/dialogue/windows/WindowStyles.h"

#include "game/dialogue/windows/BarkDialogueInstance.h"
#include "game/dialogue/windows/ConversationWindows.h"

namespace Marovane::Dialogue {

void StandardDialogueStyleConfig::Describe(TypeBuilder<StandardDialogueStyleConfig>& type) {
    type.Base<DialogueStyleConfig>();
    type.Field("dialoguePrefab", &StandardDialogueStyleConfig::dialoguePrefab).Required();
}

std::shared_ptr<IDialogueInstance> StandardDialogueStyleConfig::CreateWindow(Scene&) const {
    return std::make_shared<StandardDialogueInstance>(*dialoguePrefab);
}

void BidDialogueStyleConfig::Describe(TypeBuilder<BidDialogueStyleConfig>& type) {
    type.Base<DialogueStyleConfig>();
    type.Field("dialoguePrefab", &BidDialogueStyleConfig::dialoguePrefab).Required();
}

std::shared_ptr<IDialogueInstance> BidDialogueStyleConfig::CreateWindow(Scene& scene) const {
    return std::make_shared<BidDialogueInstance>(*dialoguePrefab, scene);
}

void BarkDialogueStyleConfig::Describe(TypeBuilder<BarkDialogueStyleConfig>& type) {
    type.Base<DialogueStyleConfig>();
    type.Field("dialoguePrefab", &BarkDialogueStyleConfig::dialoguePrefab).Required();
    type.Field("durationPadding", &BarkDialogueStyleConfig::durationPadding);
}

std::shared_ptr<IDialogueInstance> BarkDialogueStyleConfig::CreateWindow(Scene& scene) const {
    return std::make_shared<BarkDialogueInstance>(*dialoguePrefab, scene, durationPadding);
}

} // namespace Marovane::Dialogue
