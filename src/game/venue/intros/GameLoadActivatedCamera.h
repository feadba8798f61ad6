/*
 * Keeps two cameras in opposite states. OnCreate turns loadCamera on and the camera of the same
 * object off, and Activate swaps them once the activator calls it. The component is registered
 * only between OnEnable and OnDisable, with whenGameIsReady as its condition.
 */
#pragma once

#include "engine/graphics/Camera.h"
#include "game/activation/Activator.h"
#include "game/actors/ActorEntityActivator.h"

namespace Marovane::VenueFlow {

/// Lets a cheap camera stand in for the one beside it until the career has been loaded.
class GameLoadActivatedCamera final : public Component, public IActivateable {
public:
    static void Describe(TypeBuilder<GameLoadActivatedCamera>& type) {
        type.Field("loadCamera", &GameLoadActivatedCamera::loadCamera).Required();
    }

    void Activate() override { ShowWorld(true); }
    void Deactivate() override { ShowWorld(false); }

protected:
    void OnCreate() override {
        camera = &Owner().RequireComponent<Camera>();
        ShowWorld(false);
    }

    void OnEnable() override {
        Activation::Activator::Register(*this, whenGameIsReady, ActivationOrderIdConsts::OrderSystems);
    }

    void OnDisable() override { Activation::Activator::Deregister(*this); }

private:
    void ShowWorld(bool shows) {
        // Each handle is tested by itself, so if one camera is gone the other is still switched.
        if (camera)
            camera->SetEnabled(shows);
        if (loadCamera)
            loadCamera->SetEnabled(!shows);
    }

    Handle<Camera> camera;
    Handle<Camera> loadCamera;
    Actors::ActorEntityActivationCondition whenGameIsReady;
};

} // namespace Marovane::VenueFlow
