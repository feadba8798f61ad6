/*
 * Opens a parental gate from a cached asset and turns its outcome into one of three callbacks. The
 * canvas runs the puzzle and raises the outcome; the handler added here closes the gate and then
 * calls back.
 */
#include "game/menus/gate/ParentalGateController.h"

#include "framework/services/cache/AddressableCache.h"
#include "game/core/instantiation/CachableAssets.h"
#include "game/menus/gate/ParentalGateCanvas.h"

namespace Marovane::Menus {

void ParentalGateController::Describe(TypeBuilder<ParentalGateController>& type) {
    type.Field("canvasController", &ParentalGateController::canvasController).Required();
}

void ParentalGateController::RunParentalGate(Callback onSuccess, Callback onFailure, Callback onCancel) {
    const auto copy =
        AddressableCache::InstantiateGameObject<ParentalGateController>(CachableAssets::ParentalGateManager);
    if (!copy.IsValid()) {
        Log::Error("[Parental Gate] The gate could not be shown.");
        if (onFailure)
            onFailure();
        return;
    }

    ParentalGateController* gate = copy.Data();
    // The order must match ParentalGateOutcome, whose value is the index: Success is 0, Failure 1
    // and Cancel 2.
    const std::array callbacks{std::move(onSuccess), std::move(onFailure), std::move(onCancel)};
    // The handler holds its own copies of the callbacks, since it runs long after this function
    // has returned. It is added before Begin, so no outcome can be missed.
    gate->canvasController->onOutcome.Add(gate, [gate, callbacks](ParentalGateOutcome outcome) {
        // Closed first, since the callback may unload the scene.
        gate->Owner().SetActive(false);
        gate->Owner().Destroy();

        if (const Callback& callback = callbacks[static_cast<std::size_t>(outcome)])
            callback();
    });

    gate->Owner().SetActive(true);
    gate->canvasController->Begin();
}

} // namespace Marovane::Menus
