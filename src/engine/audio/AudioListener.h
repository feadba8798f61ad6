#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// Where spatial sounds are heard from. They are heard facing the way that the main camera does, so that
/// left is the screen's left even when this sits on a character.
class AudioListener final : public Component {
public:
    struct Ears {
        Vec3 position{0.0f};
        Quat rotation = noRotation;
    };

    /// At the listener enabled last, or else at the main camera, or else at the origin.
    static Ears Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
