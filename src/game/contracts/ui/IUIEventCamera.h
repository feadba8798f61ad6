#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "game/core/injection/Alias.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Marovane {

/// The camera through which pointer events reach the UI.
class IUIEventCamera {
public:
    virtual ~IUIEventCamera() = default;

    /// The camera may be null.
    Event<Camera*> onCameraChanged;

    /// Null in a scene without a camera.
    virtual Camera* Current() = 0;
};

/// Answers the main camera, and stays with it for as long as it exists.
class DefaultUIEventCamera : public IUIEventCamera {
public:
    Camera* Current() override;

private:
    Handle<Camera> main;
};

/// Announces each new provider's camera. When a provider goes it announces none, although Current then
/// answers the main camera.
class UIEventCameraAlias final
    : public StatefulAlias<IUIEventCamera, DefaultUIEventCamera, &IUIEventCamera::onCameraChanged> {
public:
    Camera* Current() override { return Instance().Current(); }

private:
    void OnInstanceChanged(IUIEventCamera* oldInstance, IUIEventCamera* newInstance) override;
};

} // namespace Marovane
