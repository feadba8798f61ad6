#pragma once

#include "engine/ui/events/Raycaster.h"
#include "game/contracts/ui/IUIEventCamera.h"
#include "game/core/injection/Inject.h"
#include "game/widgets/space/I3DGraphic.h"

namespace Marovane::UI {

/// Finds the 3D graphics below it that lie under the pointer, as seen by the UI's event camera.
class FastGraphicsRaycaster final : public Raycaster, public I3DGraphicRaycaster {
public:
    void AddGraphic(I3DGraphic& graphic) override;
    void RemoveGraphic(I3DGraphic& graphic) override;

    /// A graphic behind the camera counts too.
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override { return eventCamera->Current(); }

private:
    struct Candidate {
        I3DGraphic* graphic = nullptr;
        GraphicRaycastTarget target;
        std::optional<Vec3> hit;
    };

    void NumberDepths(const GameObject& object, int& lastDepth) const;

    InjectReference<IUIEventCamera> eventCamera;
    std::vector<I3DGraphic*> graphics;
    std::vector<Candidate> batch;
    bool needRecalc = true;
};

/// Lets that raycaster hit a rectangle which draws nothing. It reaches half its diagonal to either side.
class RaycastGraphic final : public Component, public I3DGraphic {
public:
    GameObject& GraphicObject() const override { return Owner(); }
    GraphicRaycastTarget Target() const override;
    bool CanRaycast() const override { return IsEnabled(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<I3DGraphicRaycaster> raycaster;
};

} // namespace Marovane::UI
