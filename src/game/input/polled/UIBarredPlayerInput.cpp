/*
 * Wraps another player input and withholds its interactions while the cursor is over blocking UI.
 * Before each update the cached answer of IsBlocked is dropped, and after it the three interaction
 * flags are worked out afresh from the wrapped input. Interaction events arrive through
 * OnInteracted and share the same cached answer. Cursor, movement, pause and scan calls pass
 * straight through, so UI does not bar them.
 */
#include "game/input/polled/UIBarredPlayerInput.h"

#include "game/input/polled/InputBlockingRaycaster.h"

namespace Marovane::InputManagement {
namespace {

constexpr int interactPriority = 1;

} // namespace

UIBarredPlayerInput::UIBarredPlayerInput(IInputUpdater& updater, IPlayerInput& input)
    : updater(&updater), input(input) {
    input.AddInteractListener({this, &UIBarredPlayerInput::OnInteracted}, interactPriority);
    updater.onBeforeUpdate.Add(this, &UIBarredPlayerInput::OnPrep);
    updater.onAfterUpdate.Add(this, &UIBarredPlayerInput::OnUpdate);
    updater.onDestroy.Add(this, &UIBarredPlayerInput::Detach);
}

void UIBarredPlayerInput::Detach() {
    // Detach can run twice, first when the updater is destroyed and again from the destructor. The
    // null handle makes the second call do nothing.
    if (!updater)
        return;

    input.RemoveInteractListener({this, &UIBarredPlayerInput::OnInteracted});
    updater->onBeforeUpdate.Remove(this, &UIBarredPlayerInput::OnPrep);
    updater->onAfterUpdate.Remove(this, &UIBarredPlayerInput::OnUpdate);
    updater->onDestroy.Remove(this, &UIBarredPlayerInput::Detach);
    updater = nullptr;
}

void UIBarredPlayerInput::AddInteractListener(const OnInteract& listener, int priority) {
    onInteractListeners.Add(listener, priority);
}

void UIBarredPlayerInput::RemoveInteractListener(const OnInteract& listener) {
    onInteractListeners.Remove(listener);
}

void UIBarredPlayerInput::AddTogglePauseListener(const OnTogglePause& listener, int priority) {
    input.AddTogglePauseListener(listener, priority);
}

void UIBarredPlayerInput::RemoveTogglePauseListener(const OnTogglePause& listener) {
    input.RemoveTogglePauseListener(listener);
}

void UIBarredPlayerInput::AddOnScanListener(const OnScan& listener, int priority) {
    input.AddOnScanListener(listener, priority);
}

void UIBarredPlayerInput::RemoveOnScanListener(const OnScan& listener) {
    input.RemoveOnScanListener(listener);
}

// Most frames have no interaction to bar, and so cast nothing.
void UIBarredPlayerInput::OnUpdate() {
    isInteract = input.IsInteract() && !IsBlocked();
    isInteractDown = input.IsInteractDown() && !IsBlocked();
    isInteractUp = input.IsInteractUp() && !IsBlocked();
}

bool UIBarredPlayerInput::OnInteracted(bool /*isContextMode*/) {
    // A barred interaction is answered with true and reaches none of the listeners added here.
    return IsBlocked() || onInteractListeners.CallUntil(true, false);
}

bool UIBarredPlayerInput::IsBlocked() {
    if (!isBlocked) {
        const std::optional<Vec2> position = input.GetCursorPosition();
        if (position)
            pointerEventData.position = *position;
        // Without a cursor position nothing is barred, and the check stops before casting with a
        // position left over from an earlier call.
        isBlocked = position && InputBlockingRaycaster::IsBlocking(pointerEventData);
    }
    return *isBlocked;
}

} // namespace Marovane::InputManagement
