#pragma once

#include "framework/platform/vroid/VRoid.h"
#include "game/contracts/activation/IActivator.h"
#include "game/widgets/controls/Button3D.h"

namespace Marovane::UI {

/// A button in the scene that opens the model service's own account screen. It stands only while the service
/// and the asset cache are ready and no avatar fixes the language, as a guest does.
class VRoidButton final : public Component, public IActivateable, public IActivationCondition {
public:
    static void Describe(TypeBuilder<VRoidButton>&) {}

    void Activate() override;
    void Deactivate() override;
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return !IsEligibleForActivation(); }

    bool HasScreen() const { return vroidUI != nullptr; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();
    void DestroyScreen();

    Handle<Button3D> button;
    std::shared_ptr<Tolvex::Platform::IVRoidUIInstance> vroidUI;
};

} // namespace Marovane::UI
