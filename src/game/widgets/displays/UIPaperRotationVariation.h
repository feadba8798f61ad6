#pragma once

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Tilts its object a little, as a sheet of paper lies.
class UIPaperRotationVariation final : public Component {
public:
    static void Describe(TypeBuilder<UIPaperRotationVariation>& type) {
        type.Field("offsetMax", &UIPaperRotationVariation::offsetMax);
    }

private:
    void OnCreate() override {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Random::Shared().Range(-offsetMax, offsetMax)});
    }

    float offsetMax = 0.0f; ///< In degrees, either way.
};

} // namespace Marovane::UI
