/*
 * Shows a button while the avatar service can be used, and opens that service's screen on a click.
 * The activator drives it: OnCreate registers and hides the button, Activate shows it and creates
 * the screen, and Deactivate undoes both.
 */
#include "game/widgets/avatars/VRoidButton.h"

#include "framework/services/cache/AddressableCache.h"
#include "framework/services/localization/Localizer.h"
#include "game/activation/Activator.h"

namespace Marovane::UI {

using Tolvex::Platform::VRoid;

void VRoidButton::OnCreate() {
    button = &Owner().RequireComponent<Button3D>();
    button->onClick.Add(this, &VRoidButton::OnClick);
    Activation::Activator::Register(*this, *this, ActivationOrderIdConsts::OrderMisc);

    // Hidden until the activator finds it eligible.
    Owner().SetActive(false);
}

void VRoidButton::OnDestroy() {
    Activation::Activator::Deregister(*this);
    DestroyScreen();
}

void VRoidButton::OnClick() {
    // The screen is null before activation and when its creation failed, and the click then does
    // nothing.
    if (IsEnabled() && vroidUI)
        vroidUI->Show();
}

void VRoidButton::Activate() {
    Owner().SetActive(true);
    auto instance = VRoid::CreateUIInstance();
    if (!instance.IsValid()) {
        Log::Error("Failed to instantiate VRoid SDK UI");
        return;
    }
    vroidUI = std::move(instance).Data();
}

void VRoidButton::Deactivate() {
    DestroyScreen();
    Owner().SetActive(false);
}

bool VRoidButton::IsEligibleForActivation() {
    return VRoid::IsInitialized() && AddressableCache::IsInitialized() && !Localizer::IsFixed();
}

void VRoidButton::DestroyScreen() {
    // The member is emptied before the screen is destroyed, so OnDestroy after Deactivate finds
    // nothing left to destroy.
    if (auto screen = std::exchange(vroidUI, nullptr))
        screen->Destroy();
}

} // namespace Marovane::UI
