/*
 * Shows the item in an actor's slot, with effects when it is given, and turns it smoothly on
 * request. Enabling finds the actor above the component and follows its inventory; the base class
 * then calls Show whenever an object is needed. A turn runs as a coroutine with a reply that its
 * sender can wait for, and EndTurn is the one place that finishes it. The second class shows
 * paintings only and is registered with the canvas store while enabled.
 */
#include "game/items/world/PresentingSlotInventory.h"

#include "engine/scene/Template.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/injection/Inject.h"
#include "game/core/timing/Stopwatch.h"
#include "game/saving/Marshaller.h"

namespace Marovane::Items {
namespace {

constexpr float TurnSeconds = 0.3f;

const IActor& ActorAbove(const Component& component) {
    // Inactive objects are searched too, so an actor that is not active yet is still found.
    const auto* actor = component.Owner().GetComponentInParent<IActor>(Inactive::Include);
    if (!actor)
        throw std::logic_error("A slot needs an actor on its object or above it");
    return *actor;
}

} // namespace

void PresentingSlotInventory::Describe(TypeBuilder<PresentingSlotInventory>& type) {
    type.Base<InventorySlot>();
    type.Field("omniDirectionalSlot", &PresentingSlotInventory::omniDirectionalSlot);
    type.Field("givePoofFX", &PresentingSlotInventory::givePoofFX);
    type.Field("soundOnGive", &PresentingSlotInventory::soundOnGive);
    type.Field("cacheTier", &PresentingSlotInventory::cacheTier);
}

void PresentingSlotInventory::OnEnable() {
    if (Saving::Marshaller::IsLoaded())
        Follow(ActorAbove(*this));
}

void PresentingSlotInventory::OnDisable() {
    // The turn ends first, so that its reply is finished and it no longer moves the slot when the
    // object is destroyed.
    EndTurn();
    StopFollowing();
}

ISpawnedItem* PresentingSlotInventory::Show(ItemId item, Arrival arrival) {
    ISpawnedItem* object = Inject::Get<IItemDatabase>()->SpawnItem(item, cacheTier);
    if (!object)
        return nullptr;

    Transform& parent = ParentFor(object);
    AttachTurned(*object, parent);

    // Effects belong to a fresh gift. An item that was there when following began, or that moves
    // up after a loss, appears without them.
    if (arrival == Arrival::Given && givePoofFX)
        givePoofFX->Instantiate({.position = parent.Position(), .rotation = noRotation});
    if (arrival == Arrival::Given && soundOnGive)
        soundOnGive->PlayOneShot(GetTransform().Position());
    return object;
}

Transform& PresentingSlotInventory::ParentFor(const ISpawnedItem* object) const {
    if (!object || !omniDirectionalSlot)
        return *slot;

    const std::optional painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(object->Id());
    // Anything that is no painting uses the plain slot, as does a painting that is not
    // omnidirectional.
    return painting && painting->OmniDirectional() ? *omniDirectionalSlot : *slot;
}

WaitablePtr<RotateItemMessageReply> PresentingSlotInventory::Resolve(const RotateItemMessage& message) {
    // An earlier turn is closed before turnReply is overwritten, or its sender would never get an
    // answer.
    EndTurn();

    Transform& parent = ParentFor(SpawnedItem());
    if (ISpawnedItem* object = SpawnedItem())
        object->SetParent(&parent, attachmentPivot);

    const auto reply = std::make_shared<MessageReply<Reply>>();
    // Set before the coroutine starts, because Turn may reach EndTurn. The local copy keeps the
    // reply alive for the return after EndTurn has cleared the member.
    turnReply = reply;
    turn = StartCoroutine(Turn(&parent, message.rotationIndex));
    // A routine that is not running after its start has nobody left to finish the reply. If it has
    // already been finished, this does nothing more to it.
    if (!turn.IsRunning())
        EndTurn();
    return reply;
}

Routine PresentingSlotInventory::Turn(Handle<Transform> parent, int rotationIndex) {
    const Quat from = parent->LocalRotation();
    // Worked out once before the loop, because the loop changes the angles that it is read from.
    const Quat to = TurnedRotation(*parent, rotationIndex);

    for (const Stopwatch stopwatch = Stopwatch::Create(); stopwatch.Elapsed() < TurnSeconds;) {
        // After 0.15 of the 0.3 seconds the fraction is 0.5, half of the way.
        parent->SetLocalRotation(SlerpUnclamped(from, to, stopwatch.Elapsed() / TurnSeconds));
        co_await EndOfFrame{};
    }

    // Frames rarely fall on the exact end, so the last step is set outright.
    parent->SetLocalRotation(to);
    EndTurn();
}

// A turn that is cut short still finishes its reply, so that nobody waits for ever.
void PresentingSlotInventory::EndTurn() {
    turn.Stop();
    if (turnReply)
        std::exchange(turnReply, nullptr)->Finish();
}

void PaintablePresentingSlotInventory::Describe(TypeBuilder<PaintablePresentingSlotInventory>& type) {
    type.Base<InventorySlot>();
}

ActorId PaintablePresentingSlotInventory::Id() const {
    return ownerId;
}

void PaintablePresentingSlotInventory::OnEnable() {
    const IActor& actor = ActorAbove(*this);
    // Stored before registering, so that the store can already ask for Id.
    ownerId = actor.Id();

    Inject::Get<IWorldCanvasStore>()->RegisterHouser(*this);
    Follow(actor);
}

void PaintablePresentingSlotInventory::OnDisable() {
    Inject::Get<IWorldCanvasStore>()->DeregisterHouser(*this);
    StopFollowing();
}

ISpawnedItem* PaintablePresentingSlotInventory::Show(ItemId item, Arrival) {
    // Null leaves the slot empty. The arrival is ignored, so a gift looks the same here as an item
    // already held.
    ISpawnedPainting* painting = Inject::Get<IItemDatabase>()->SpawnPainting(item, CacheTier::Full);
    if (painting)
        AttachTurned(*painting, *slot);
    return painting;
}

} // namespace Marovane::Items
