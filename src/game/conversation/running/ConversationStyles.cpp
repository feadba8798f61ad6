/*
 * Wraps a source of dialogue windows in layers that act on each window as it is taken: one clears
 * it, one places it and one records it for its return. A layer first takes from the style beneath
 * and then runs its own OnTaken, so inner layers act before outer ones. Clearing and placing
 * happen once per window for each layer object, while recording happens at every take.
 */
#include "game/conversation/running/ConversationStyles.h"

#include "engine/base/Rotation.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IPersona.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

std::shared_ptr<IDialogueInstance> DialogueStyleDecorator::Take(ActorId owner) {
    auto window = dialogueStyle->Take(owner);
    OnTaken(window, owner);
    return window;
}

void ClearingOnFirstTakeDialogueStyle::OnTaken(const std::shared_ptr<IDialogueInstance>& window, ActorId) {
    // The set shares ownership of the windows, so a new window cannot turn up at a remembered
    // address and be skipped.
    if (cleared.insert(window).second)
        window->ClearContent();
}

void ConversationPlacementConfig::Describe(TypeBuilder<ConversationPlacementConfig>& type) {
    type.Field("noneDirectionThreshold", &ConversationPlacementConfig::noneDirectionThreshold);
    type.Field("rotationAngle", &ConversationPlacementConfig::rotationAngle);
    type.Field("distanceAboveActor", &ConversationPlacementConfig::distanceAboveActor);
}

void PlacingOnFirstTakeDialogueStyle::OnTaken(const std::shared_ptr<IDialogueInstance>& window,
                                              ActorId owner) {
    const IActor* actor = conversation.Speaker();
    const IActor* other = conversation.Conversant();
    // From here on, actor is the one whose window this is. An owner that is not the conversant is
    // treated as the speaker.
    if (other && other->Id() == owner)
        std::swap(actor, other);
    // The actor is tested first, so a window that had no actor is not marked as placed and can
    // still be placed at a later take.
    if (!actor || !placed.insert(window).second)
        return;

    const float ownHeight = actor->Persona().DialougeHeight();
    const float height = ownHeight == 0.0f ? config.distanceAboveActor : ownHeight;
    window->SetPositionOrientation(actor->Position() + Axis::up * height,
                                   FacingFor(*actor, other ? *other : *actor));
}

Quat PlacingOnFirstTakeDialogueStyle::FacingFor(const IActor& actor, const IActor& other) const {
    const IViewport& viewport = conversation.Viewport();
    // How far the actor stands to the camera's right of the other. With the default config, an
    // offset of 2 gives 20 degrees and the other actor's -2 gives -20; an offset of 0.3, or an
    // actor paired with itself, gives 0.
    const float offset = glm::dot(viewport.Rotation() * Axis::right, actor.Position() - other.Position());
    const float side = offset < 0.0f ? -1.0f : 1.0f;
    const float angle = std::abs(offset) < config.noneDirectionThreshold ? 0.0f : config.rotationAngle * side;

    // The view direction is flattened first, so a camera that looks down does not tilt the window.
    const Vec3 level = Normalized(ProjectOnPlane(viewport.Direction(), Axis::up));
    return LookRotation(AngleAxis(angle, Axis::up) * level);
}

void ReturnTrackedDialogueStyle::OnTaken(const std::shared_ptr<IDialogueInstance>& window, ActorId owner) {
    taken.emplace_back(window, owner);
}

void ReturnTrackedDialogueStyle::ReturnTaken() {
    // The list is emptied before the first release, so a second call does not release the same
    // takes again.
    for (const auto& [window, owner] : std::exchange(taken, {})) {
        if (!window->Owner().IsValid() || window->Owner() == owner)
            window->Release();
    }
}

std::shared_ptr<IDialogueStyle> FindStyle(const Ref<DialogueStyleDefinition>& definition) {
    return Inject::Get<IDialogueStyles>()->GetStyle(definition ? definition->Id() : DialogueStyleId());
}

} // namespace Marovane::Conversations
