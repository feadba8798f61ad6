#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"

namespace Marovane {

class DynaMatSettings final : public Asset {
public:
    float swapDistance = 18.0f; ///< At which a material gives way to its lighter form.

    static void Describe(TypeBuilder<DynaMatSettings>& type) {
        type.Field("swapDistance", &DynaMatSettings::swapDistance);
    }

    float SwapDistance() const { return swapDistance; }
};

/// Marks an object as a resource that can be switched on and off.
class ActivateableResource final : public Component {};

} // namespace Marovane
