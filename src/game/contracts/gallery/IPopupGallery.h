#pragma once

#include "engine/base/Math.h"
#include "game/contracts/gallery/PopupObjectId.h"
#include "game/core/injection/Alias.h"

namespace Engine {
class GameObject;
} // namespace Engine

namespace Marovane {

/// A spot in the world. The position and rotation may be filled in even when the spot will not do.
struct PopupPlacement {
    bool isValid = false;
    Vec3 position{0.0f};
    Quat rotation{0.0f, 0.0f, 0.0f, 0.0f};

    explicit operator bool() const { return isValid; }
};

/// Sets up and packs away the player's popup objects.
class IPopupGallery {
public:
    virtual ~IPopupGallery() = default;

    virtual bool IsShowing(PopupObjectId id) = 0;

    /// Where the object would really stand if it were put down there.
    virtual PopupPlacement SamplePlacement(PopupObjectId id, Vec3 position, Quat rotation) = 0;

    virtual void Show(PopupObjectId id, Vec3 position, Quat rotation) = 0;
    virtual void Hide(PopupObjectId id) = 0;
    virtual void SetCameraActive(bool value) = 0;

    /// Null for an unknown object.
    virtual GameObject* TryGetGameObject(PopupObjectId id) = 0;
    virtual PopupPlacement GetPlacement(PopupObjectId id) = 0;
};

class DefaultPopupGallery : public IPopupGallery {
public:
    bool IsShowing(PopupObjectId) override { return false; }
    PopupPlacement SamplePlacement(PopupObjectId, Vec3, Quat) override { return {}; }
    void Show(PopupObjectId, Vec3, Quat) override {}
    void Hide(PopupObjectId) override {}
    void SetCameraActive(bool) override {}
    GameObject* TryGetGameObject(PopupObjectId) override { return nullptr; }
    PopupPlacement GetPlacement(PopupObjectId) override { return {}; }
};

using PopupGalleryAlias = ForwardingAlias<IPopupGallery, DefaultPopupGallery>;

} // namespace Marovane
