#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/contracts/ui/IScreenspaceUIAnchorer.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::UI {

/// On the UI camera: hangs each screen from a rectangle that fills the view, right of the safe area's left
/// edge. The rectangles follow the window's size and the camera's field of view.
class MonoScreenspaceUIAnchorer final : public InjectBehaviour, public IScreenspaceUIAnchorer {
public:
    static constexpr float CanvasScale = 0.005f; ///< Units a point.

    /// Throws std::invalid_argument for a screen that is attached already.
    void Attach(IParentable& parentable) override;
    void Detach(IParentable& parentable) override;

    static void Describe(TypeBuilder<MonoScreenspaceUIAnchorer>& type);

protected:
    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;

private:
    struct Attachment {
        Handle<IParentable> screen;
        Handle<RectTransform> anchor;
    };

    /// In the camera's local space.
    struct Fit {
        Vec3 position{0.0f};
        Vec2 size{0.0f};
    };

    std::vector<Attachment>::iterator Find(const IParentable& parentable);
    RectTransform& TakeAnchor();
    Fit FitToView() const;
    void RefitAnchors();

    float distance = 5.0f;

    Handle<Camera> camera;
    std::vector<Attachment> attached;
    std::vector<Handle<RectTransform>> inactive;
    int instantiated = 0;
};

} // namespace Marovane::UI
