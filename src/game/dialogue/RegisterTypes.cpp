/*
 * Adds the module's concrete components, style configs and stow rules to the registry that the
 * caller passes in. Abstract bases such as DialogueStyleConfig are not added, and StowRule
 * contributes its field through the Base call in the Describe of its subclasses.
 */
#include "game/dialogue/RegisterTypes.h"

#include "game/dialogue/MonoDialogueStyles.h"
#include "game/dialogue/feed/GalleryDialogueStyles.h"
#include "game/dialogue/prompts/PlaytestReminder.h"
#include "game/dialogue/prompts/PleaseRateSequence.h"
#include "game/dialogue/windows/WindowStyles.h"

namespace Marovane::Dialogue {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<CharacterDialogueStowRule>();
    registry.Add<DialogueStyleCollection>();
    registry.Add<MonoDialogueStyles>();
    registry.Add<StandardStowRule>();
    registry.Add<StowRules>();

    registry.Add<BarkDialogueStyleConfig>();
    registry.Add<BidDialogueStyleConfig>();
    registry.Add<StandardDialogueStyleConfig>();

    registry.Add<BidGalleryDialogueStyleConfig>();
    registry.Add<CommentGalleryDialogueStyleConfig>();
    registry.Add<GalleryDialogueStyleBuilder>();

    registry.Add<PleaseRateSequence>();

    registry.Add<PlaytestReminder>();
}

} // namespace Marovane::Dialogue
