/*
 * Ties the placing of popup objects to the running of a one-slot gallery. Placement requests go to
 * the PopupPlacer on the same game object, and if they concern the configured display object, they
 * also switch the gallery's state machine. The machine is built once on creation around the
 * display slot, and advances with the frame time.
 */
#include "game/gallery/MonoPopupGallery.h"

#include "engine/base/Time.h"
#include "game/easel/popup/PopupPlacer.h"
#include "game/gallery/spots/IdlePoints.h"

namespace Marovane::Galleries {

void MonoPopupGallery::Describe(TypeBuilder<MonoPopupGallery>& type) {
    type.Field("displaySlot", &MonoPopupGallery::displaySlot);
    type.Field("mainCharacter", &MonoPopupGallery::mainCharacter);
    type.Field("agentCollectionRadius", &MonoPopupGallery::agentCollectionRadius);
    type.Field("displayObject", &MonoPopupGallery::displayObject);
    type.Field("vcam", &MonoPopupGallery::vcam);
    type.Field("galleryFsmConfig", &MonoPopupGallery::galleryFsmConfig).Required();
}

void MonoPopupGallery::OnCreate() {
    // Without a slot there is no machine. IsTheTable is then false for every id, so objects can
    // still be placed and hidden, but no gallery opens.
    if (!displaySlot)
        return;

    // The slot, not this component's own transform, is the centre for both the idle spots and the
    // radius within which actors are collected.
    Transform& center = displaySlot->GetTransform();
    galleryFSM = galleryFsmConfig->Create({
        .spotPoller = std::make_shared<IdleSpotPoller>(Owner(), center, PopupGalleryIdlePoint::GetPoints),
        .eligibleToVisitActors = std::make_shared<ActorCycler>(center, agentCollectionRadius),
        .gallerySlots = {std::make_shared<PopupGallerySlot>(*displaySlot, mainCharacter)},
    });
}

void MonoPopupGallery::OnUpdate() {
    if (galleryFSM)
        galleryFSM->Update(Time::Delta());
}

void MonoPopupGallery::OnDestroy() {
    if (galleryFSM)
        galleryFSM->Disable();
}

Easel::PopupPlacer& MonoPopupGallery::Placer() const {
    return Owner().RequireComponent<Easel::PopupPlacer>();
}

bool MonoPopupGallery::IsShowing(PopupObjectId id) {
    return Placer().IsShowing(id);
}

PopupPlacement MonoPopupGallery::SamplePlacement(PopupObjectId id, Vec3 position, Quat rotation) {
    return Placer().QueryProposedPlacement(id, position, rotation);
}

void MonoPopupGallery::Show(PopupObjectId id, Vec3 position, Quat rotation) {
    // Placing comes first, and a refused placement leaves the machine as it was. IsTheTable also
    // checks that the machine exists, which the call below relies on.
    if (Placer().Place(id, position, rotation) && IsTheTable(id))
        galleryFSM->Enable();
}

void MonoPopupGallery::Hide(PopupObjectId id) {
    Placer().Hide(id);
    if (IsTheTable(id))
        galleryFSM->Disable();
}

void MonoPopupGallery::SetCameraActive(bool value) {
    if (vcam)
        vcam->SetActive(value);
}

GameObject* MonoPopupGallery::TryGetGameObject(PopupObjectId id) {
    // An id without an associated object gives null instead of an owner.
    const Component* object = Placer().TryGetAssociatedObject(id);
    return object ? &object->Owner() : nullptr;
}

PopupPlacement MonoPopupGallery::GetPlacement(PopupObjectId id) {
    return Placer().GetPlacement(id);
}

} // namespace Marovane::Galleries
