/*
 * Shows and hides a screen's canvas, either directly or through the delay controller, which calls
 * back into this object to switch the canvas and write `isShowing`. Stow ties an anchored screen
 * to the anchorer, and disposal, the canvas's end or this object's destruction unties it.
 */
#include "game/screens/InstantiatableUI.h"

#include "game/contracts/ui/IScreenspaceUIAnchorer.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UI {

ScreenController::ScreenController(InstantitatableCanvasBase& instance, const ScreenOptions& options)
    : InstantiatableUIBase(instance),
      options(options),
      showHideController({.baseShow = {this, &ScreenController::ShowAtOnce},
                          .baseHide = {this, &ScreenController::HideAtOnce},
                          .onStateChange = {this, &ScreenController::WriteIsShowing}}) {}

void ScreenController::Stow() {
    BaseCanvas().Owner().SetActive(false);
    if (!options.isAnchored)
        return;

    // A screen that dies with its scene must not be handed to the next scene's anchorer.
    BaseCanvas().onDestroy.Add(this, &ScreenController::Detach);
    Inject::Get<IScreenspaceUIAnchorer>()->Attach(*this);
    isAttached = true;
}

bool ScreenController::IsShowing() const {
    return IsCanvasActive() &&
           !(options.hiding == Hiding::DelayedQuietly && showHideController.IsHidePending());
}

void ScreenController::Show() {
    if (options.hiding == Hiding::AtOnce)
        ShowAtOnce();
    else
        showHideController.Show();
}

void ScreenController::Hide() {
    if (options.hiding == Hiding::AtOnce)
        HideAtOnce();
    else
        showHideController.Hide(HideDelay());
}

void ScreenController::HideAndDispose() {
    // The canvas can go during the delay, for example with its scene, and then nothing is left to
    // dispose.
    const Delegate<void()> dispose(this, [this] {
        if (HasCanvas())
            Dispose();
    });

    if (options.hiding == Hiding::AtOnce) {
        HideAtOnce();
        dispose();
    } else {
        // A plain Hide during this delay replaces the routine, and the disposal is dropped with
        // it.
        showHideController.Hide(HideDelay(), dispose);
    }
}

void ScreenController::Dispose() {
    // Otherwise the routine would still try to hide the canvas after its disposal.
    showHideController.CancelHide();
    Detach();
    InstantiatableUIBase::Dispose();
}

void ScreenController::FailToInstantiate(const AddressableCacheKey& key, ServiceResultCode code) {
    throw std::runtime_error(fmt::format("The screen '{}' could not be made: {}", key.key, EnumName(code)));
}

void ScreenController::WriteIsShowing(bool isShowing) {
    // Found by name, so the data of a delayed screen needs a bool called exactly this.
    GetFlowObject().GetFieldData<bool>("isShowing") = isShowing;
}

float ScreenController::HideDelay() const {
    // An explicit 0.5 wins over a canvas's 1.5.
    return options.delay.value_or(HasCanvas() ? BaseCanvas().disableDelay : 0.0f);
}

void ScreenController::Detach() {
    // Clearing the flag first makes repeated calls harmless.
    if (std::exchange(isAttached, false))
        Inject::Get<IScreenspaceUIAnchorer>()->Detach(*this);
}

} // namespace Marovane::UI
