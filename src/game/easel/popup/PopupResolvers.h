#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/contracts/gallery/IPopupGallery.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/injection/Inject.h"
#include "game/core/messaging/MessageReply.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"
#include "game/easel/popup/GadgetFlight.h"

// How the painter packs away and sets up a popup object. Either way the painter takes what it holds; what
// does not fit stays with it.

namespace Marovane::Easel {

class PickupItemResolverBehaviour final : public MessageResolvingBehaviour<PickupItemMessage> {
public:
    /// The model that flies in place of one popup object.
    struct Gadget {
        Ref<PopupObjectDefinition> definition;
        Handle<Transform> model;
        Handle<Transform> center;

        static void Describe(TypeBuilder<Gadget>& type);
    };

    std::vector<Gadget> gadgets;
    GadgetFlight flight;
    Handle<Animator> backpack;
    Ref<PlayableAudio> itemRetrievalSound;

    static void Describe(TypeBuilder<PickupItemResolverBehaviour>& type);

    WaitablePtr<Reply> Resolve(const PickupItemMessage& message) override;

private:
    void OnCreate() override;
    Routine PickUp(Gadget gadget, MessageReplyPtr<Reply> reply);

    InjectReference<IPopupGallery> gallery;
};

class PlaceItemResolverBehaviour final : public MessageResolvingBehaviour<PlaceItemMessage> {
public:
    /// How one popup object unfolds.
    struct Unpacking {
        Ref<PopupObjectDefinition> definition;
        Ref<Template> model; ///< With an Animator, and an AnimatorBroadcaster if it is to be waited for.
        std::string trigger; ///< For the model's animator and the painter's.

        static void Describe(TypeBuilder<Unpacking>& type);
    };

    std::vector<Unpacking> unpackings;
    Handle<Animator> animator;
    Vec3 placementOffset{0.0f, 0.0f, 0.5f}; ///< From the painter to the object.
    float teleportDistance = 0.01f;         ///< A shorter way is not walked.

    static void Describe(TypeBuilder<PlaceItemResolverBehaviour>& type);

    WaitablePtr<Reply> Resolve(const PlaceItemMessage& message) override;

private:
    Routine PlaceAndReply(PopupObjectId id, MessageReplyPtr<Reply> reply);
    Routine Place(PopupObjectId id);
    Routine StepUpTo(PopupPlacement spot);
    Routine ComeToRest();
    Routine Unpack(Unpacking unpacking, PopupPlacement spot);

    InjectReference<IPopupGallery> gallery;
};

} // namespace Marovane::Easel
