/*
 * Turns two messages into coroutines below the painter: one packs a popup object away, the other
 * sets it up. Packing empties and hides the object, then flies a model from its place to the
 * backpack. Setting up samples a spot ahead of the painter, brings the painter to it, plays an
 * unfolding model and only then shows the real object. Resolve returns a pending reply that
 * finishes at the end of the coroutine, or at once when there is no gadget for the id to pick up.
 */
#include "game/easel/popup/PopupResolvers.h"

#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/core/timing/Stopwatch.h"
#include "game/easel/popup/AnimatorBroadcaster.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

namespace {

constexpr float SettleSeconds = 0.05f;
constexpr float MotorStartSeconds = 0.1f; // Until then a motor may still report that it is at rest.
constexpr float GiveUpSeconds = 5.0f;

// There must be an actor on or above the component's object; an inactive one counts too.
IActor& PainterOf(const Component& component) {
    return *component.Owner().GetComponentInParent<IActor>(Inactive::Include);
}

void TakeContents(const GameObject* popup, const IActor& painter) {
    using namespace Items::ActorInventory;
    const IActor* holder = popup ? popup->GetComponent<IActor>() : nullptr;
    if (!holder)
        return;

    // ToArray takes a snapshot, as the loop changes the inventory it reads. What GiveItems returns
    // counts as the part that did not fit: for a stack of 5 and a result of 2, the holder loses 3.
    for (const ItemStack stack : IterateItems(*holder).ToArray())
        TakeItems(*holder, stack.reference, stack.count - GiveItems(painter, stack.reference, stack.count));
}

// Gives the first entry for the id, or null. The pointer leads into the vector, so the coroutines
// below take their entry by value instead of holding on to it across a suspension.
template<class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, PopupObjectId id) {
    const auto found =
        std::ranges::find(entries, id, [](const Entry& entry) { return entry.definition->Id(); });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void PickupItemResolverBehaviour::Gadget::Describe(TypeBuilder<Gadget>& type) {
    type.Field("definition", &Gadget::definition).Required();
    type.Field("model", &Gadget::model).Required();
    type.Field("center", &Gadget::center).Required();
}

void PickupItemResolverBehaviour::Describe(TypeBuilder<PickupItemResolverBehaviour>& type) {
    type.Field("gadgets", &PickupItemResolverBehaviour::gadgets);
    type.Field("flight", &PickupItemResolverBehaviour::flight);
    type.Field("backpack", &PickupItemResolverBehaviour::backpack);
    type.Field("itemRetrievalSound", &PickupItemResolverBehaviour::itemRetrievalSound);
}

void PickupItemResolverBehaviour::OnCreate() {
    for (const Gadget& gadget : gadgets)
        gadget.model->Owner().SetActive(false);
}

WaitablePtr<PickupItemReplyData> PickupItemResolverBehaviour::Resolve(const PickupItemMessage& message) {
    const auto reply = std::make_shared<MessageReply<Reply>>();
    if (const Gadget* gadget = EntryFor(gadgets, message.objectToPickup))
        StartCoroutine(PickUp(*gadget, reply));
    else
        reply->Finish();

    return reply;
}

Routine PickupItemResolverBehaviour::PickUp(Gadget gadget, MessageReplyPtr<Reply> reply) {
    const PopupObjectId id = gadget.definition->Id();
    TakeContents(gallery->TryGetGameObject(id), PainterOf(*this));
    if (itemRetrievalSound)
        itemRetrievalSound->PlayOneShotAttached(GetTransform());

    // The placement is read while the object still stands, so that the flight starts where it was.
    // Without a valid placement the model starts from wherever it already is.
    if (const PopupPlacement standing = gallery->GetPlacement(id))
        gadget.model->SetPositionAndRotation(standing.position, standing.rotation);
    gallery->Hide(id);

    gadget.model->Owner().SetActive(true);
    co_await flight.Fly(gadget.model, gadget.center, backpack ? &backpack->GetTransform() : &GetTransform());
    gadget.model->Owner().SetActive(false);

    if (backpack)
        backpack->SetTrigger("gainedItem");
    reply->Finish();
}

void PlaceItemResolverBehaviour::Unpacking::Describe(TypeBuilder<Unpacking>& type) {
    type.Field("definition", &Unpacking::definition).Required();
    type.Field("model", &Unpacking::model).Required();
    type.Field("trigger", &Unpacking::trigger).Required();
}

void PlaceItemResolverBehaviour::Describe(TypeBuilder<PlaceItemResolverBehaviour>& type) {
    type.Field("unpackings", &PlaceItemResolverBehaviour::unpackings);
    type.Field("animator", &PlaceItemResolverBehaviour::animator);
    type.Field("placementOffset", &PlaceItemResolverBehaviour::placementOffset);
    type.Field("teleportDistance", &PlaceItemResolverBehaviour::teleportDistance);
}

WaitablePtr<PlaceItemReplyData> PlaceItemResolverBehaviour::Resolve(const PlaceItemMessage& message) {
    const auto reply = std::make_shared<MessageReply<Reply>>();
    StartCoroutine(PlaceAndReply(message.objectToPlace, reply));
    return reply;
}

// The reply names the painter and comes even when Place has found no spot, so whoever waits is
// released either way.
Routine PlaceItemResolverBehaviour::PlaceAndReply(PopupObjectId id, MessageReplyPtr<Reply> reply) {
    co_await WaitSeconds{SettleSeconds};
    co_await Place(id);
    reply->Finish({&PainterOf(*this)});
}

Routine PlaceItemResolverBehaviour::Place(PopupObjectId id) {
    IActor& painter = PainterOf(*this);
    const GameObject* popup = gallery->TryGetGameObject(id);
    TakeContents(popup, painter);

    const std::shared_ptr<IActorMotor> motor = painter.GetModules().motor;
    // With the default offset, an unrotated painter at the origin asks for a spot at z = 0.5.
    const Vec3 ahead = motor->Position() + motor->Rotation() * placementOffset;
    const PopupPlacement spot = gallery->SamplePlacement(id, ahead, motor->Rotation());
    if (!spot)
        co_return;

    if (auto* interactable = popup ? popup->GetComponent<IInteractable>() : nullptr)
        interactable->OnInteract(painter);

    co_await StepUpTo(spot);
    if (const Unpacking* unpacking = EntryFor(unpackings, id))
        co_await Unpack(*unpacking, spot);
}

Routine PlaceItemResolverBehaviour::StepUpTo(PopupPlacement spot) {
    // The same offset backwards: for an unrotated spot at z = 3 and the default offset, the
    // painter stands at z = 2.5 with the object in front.
    const Vec3 stand = spot.position - spot.rotation * placementOffset;
    const std::shared_ptr<IActorMotor> motor = PainterOf(*this).GetModules().motor;
    if (glm::distance(stand, motor->Position()) > teleportDistance) {
        motor->SetTarget(stand);
        co_await ComeToRest();
    } else {
        motor->Teleport(stand, motor->Rotation(), /*syncLocomotion=*/true);
    }

    motor->TurnTowards(spot.rotation);
    co_await ComeToRest();
}

// Returns once the motor rests or GiveUpSeconds have passed, so a walk that never ends delays the
// placing but does not hold it up for good. The stopwatch starts before the first wait, which
// therefore counts towards the limit.
Routine PlaceItemResolverBehaviour::ComeToRest() {
    const Stopwatch stopwatch = Stopwatch::Create();
    co_await WaitSeconds{MotorStartSeconds};
    while (stopwatch.Elapsed() <= GiveUpSeconds &&
           !PainterOf(*this).GetModules().motor->IsCompletelyStopped())
        co_await NextFrame{};
}

Routine PlaceItemResolverBehaviour::Unpack(Unpacking unpacking, PopupPlacement spot) {
    const Handle<GameObject> model =
        &unpacking.model->Instantiate({.position = spot.position, .rotation = spot.rotation});
    model->RequireComponent<Animator>().SetTrigger(unpacking.trigger);
    if (animator)
        animator->SetTrigger(unpacking.trigger);

    if (auto* broadcaster = model->GetComponent<AnimatorBroadcaster>()) {
        // The flag is shared with the listener, which may outlive this coroutine's frame.
        // Whichever event the broadcaster raises first ends the wait. There is no time limit, so
        // the unfolding has to raise one.
        const auto isUnfolded = std::make_shared<bool>(false);
        broadcaster->onEvent.Add([isUnfolded] { *isUnfolded = true; });
        while (!*isUnfolded)
            co_await NextFrame{};
    }

    // The real object is shown before the model goes, so that there is no moment with neither.
    gallery->Show(unpacking.definition->Id(), spot.position, spot.rotation);
    model->Destroy();
}

} // namespace Marovane::Easel
