/*
 * Keeps a table from popup id to the object that stands for it, and passes queries, placing and
 * hiding on to that object. Objects enter the table as they are created and leave it as they are
 * destroyed. Placing an object, or hiding one that shows, raises onChanged; the associated objects
 * answer by working out anew whether they are active and where the middle of the showing ones
 * lies.
 */
#include "game/easel/popup/PopupPlacer.h"

namespace Marovane::Easel {

void PopupObjectBehaviour::Describe(TypeBuilder<PopupObjectBehaviour>& type) {
    type.Field("activeByDefault", &PopupObjectBehaviour::activeByDefault);
    type.Field("objectDefinition", &PopupObjectBehaviour::objectDefinition);
}

void PopupObjectBehaviour::OnCreate() {
    placer = Owner().GetComponentInParent<PopupPlacer>();
    if (placer && objectDefinition)
        placer->Register(objectDefinition->Id(), *this);
}

// Hide is called although the object is not showing, which lets it switch off what belongs to
// standing. One that was placed before its start is left alone. The placer is bypassed, so
// onChanged is not raised.
void PopupObjectBehaviour::OnStart() {
    if (!activeByDefault && !IsShowing())
        Hide();
}

void PopupObjectBehaviour::OnDestroy() {
    if (placer && objectDefinition)
        placer->Unregister(objectDefinition->Id(), *this);
}

void PopupPlacer::Unregister(PopupObjectId id, const PopupObjectBehaviour& object) {
    // Register overwrites, so another object may hold the id by now; the destruction of the
    // earlier one must not remove it.
    if (TryGetAssociatedObject(id) == &object)
        popupObjects.erase(id);
}

PopupObjectBehaviour* PopupPlacer::TryGetAssociatedObject(PopupObjectId id) const {
    const auto found = popupObjects.find(id);
    return found == popupObjects.end() ? nullptr : found->second.Get();
}

std::vector<PopupObjectId> PopupPlacer::EnumerateObjects() const {
    std::vector<PopupObjectId> ids;
    for (const auto& [id, object] : popupObjects)
        ids.push_back(id);

    return ids;
}

bool PopupPlacer::IsShowing(PopupObjectId id) const {
    const PopupObjectBehaviour* object = TryGetAssociatedObject(id);
    return object && object->IsShowing();
}

// A hidden object still gives a valid placement: validity means that the id is registered, not
// that the object shows.
PopupPlacement PopupPlacer::GetPlacement(PopupObjectId id) const {
    const PopupObjectBehaviour* object = TryGetAssociatedObject(id);
    if (!object)
        return {.rotation = noRotation};

    return {true, object->GetTransform().Position(), object->GetTransform().Rotation()};
}

PopupPlacement PopupPlacer::QueryProposedPlacement(PopupObjectId id, Vec3 position, Quat rotation) const {
    const PopupObjectBehaviour* object = TryGetAssociatedObject(id);
    return object ? object->QueryPlacement(position, rotation) : PopupPlacement{false, position, rotation};
}

bool PopupPlacer::Place(PopupObjectId id, Vec3 position, Quat rotation) {
    PopupObjectBehaviour* object = TryGetAssociatedObject(id);
    if (!object)
        return false;

    object->Place(position, rotation);
    onChanged.Raise();
    return true;
}

void PopupPlacer::Hide(PopupObjectId id) {
    if (!IsShowing(id))
        return;

    TryGetAssociatedObject(id)->Hide();
    onChanged.Raise();
}

void PopupAssociatedObject::Describe(TypeBuilder<PopupAssociatedObject>& type) {
    type.Field("objectsToConsider", &PopupAssociatedObject::objectsToConsider);
}

void PopupAssociatedObject::OnCreate() {
    placer = Owner().GetComponentInParent<PopupPlacer>();
    placer->onChanged.Add(this, &PopupAssociatedObject::Refresh);
}

void PopupAssociatedObject::Refresh() {
    Vec3 sum(0.0f);
    int count = 0;
    for (const Ref<PopupObjectDefinition>& definition : objectsToConsider) {
        if (definition && placer->IsShowing(definition->Id())) {
            sum += placer->GetPlacement(definition->Id()).position;
            ++count;
        }
    }

    // Objects at x = 1 and x = 3 give a middle of 2. With none showing, this skips a division by
    // zero and Follow is not called.
    if (count > 0)
        Follow(sum / static_cast<float>(count));
    Owner().SetActive(count > 0);
}

} // namespace Marovane::Easel
