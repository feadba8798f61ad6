#pragma once

#include "engine/base/Global.h"
#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Whether the painting screen is turned upright, though the display is not. It is
/// `Global<FakeScreenRotation>()`.
struct FakeScreenRotation {
    bool lockToLandscape = false;
    bool isPortrait = false;

    void SetPortraitMode(bool value) { isPortrait = value && !lockToLandscape; }
};

/// Turns its object by `offset` while the painting screen is upright.
class RotateOffsetOnMobilePortraitMode final : public Component {
public:
    static void Describe(TypeBuilder<RotateOffsetOnMobilePortraitMode>& type) {
        type.Field("offset", &RotateOffsetOnMobilePortraitMode::offset);
    }

private:
    void OnStart() override { startRot = GetTransform().LocalEulerAngles(); }

    void OnUpdate() override {
        const Quat wanted = FromEuler(Global<FakeScreenRotation>().isPortrait ? startRot + offset : startRot);
        if (GetTransform().LocalRotation() != wanted)
            GetTransform().SetLocalRotation(wanted);
    }

    Vec3 offset{0.0f};
    Vec3 startRot{0.0f};
};

} // namespace Marovane::UI
