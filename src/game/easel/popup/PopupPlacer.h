#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/gallery/IPopupGallery.h"

#include <map>

namespace Marovane::Easel {

class PopupPlacer;

/// Something that the player sets up and packs away. It registers with the placer on or above its object.
class PopupObjectBehaviour : public Component {
public:
    bool activeByDefault = false;
    Ref<PopupObjectDefinition> objectDefinition;

    static void Describe(TypeBuilder<PopupObjectBehaviour>& type);

    virtual bool IsShowing() const = 0;
    virtual void Place(Vec3 position, Quat rotation) = 0;
    virtual void Hide() = 0;

    /// Where it would really stand.
    virtual PopupPlacement QueryPlacement(Vec3 position, Quat rotation) const = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Handle<PopupPlacer> placer;
};

/// The popup objects below it, by id. An unknown id is never showing, and has no valid placement.
class PopupPlacer final : public Component {
public:
    /// An object has been placed or hidden.
    Event<> onChanged;

    void Register(PopupObjectId id, PopupObjectBehaviour& object) { popupObjects[id] = &object; }
    void Unregister(PopupObjectId id, const PopupObjectBehaviour& object);

    PopupObjectBehaviour* TryGetAssociatedObject(PopupObjectId id) const;
    std::vector<PopupObjectId> EnumerateObjects() const;

    bool IsShowing(PopupObjectId id) const;
    PopupPlacement GetPlacement(PopupObjectId id) const;
    PopupPlacement QueryProposedPlacement(PopupObjectId id, Vec3 position, Quat rotation) const;

    bool Place(PopupObjectId id, Vec3 position, Quat rotation);
    void Hide(PopupObjectId id);

private:
    std::map<PopupObjectId, Handle<PopupObjectBehaviour>> popupObjects;
};

/// Its object is active while any of some popup objects is showing.
class PopupAssociatedObject : public Component {
public:
    std::vector<Ref<PopupObjectDefinition>> objectsToConsider;

    static void Describe(TypeBuilder<PopupAssociatedObject>& type);

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
    void Refresh();

    /// Told the middle of those that are showing.
    virtual void Follow(Vec3) {}

    Handle<PopupPlacer> placer;
};

class PopupCamera final : public PopupAssociatedObject {};

class PopupRegionPlacement final : public PopupAssociatedObject {
private:
    void Follow(Vec3 middle) override { GetTransform().SetPosition(middle); }
};

} // namespace Marovane::Easel
