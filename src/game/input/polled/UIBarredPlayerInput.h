#pragma once

#include "engine/ui/events/EventData.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/input/IInputUpdater.h"
#include "game/input/PriorityEventList.h"

namespace Marovane::InputManagement {

/// A player input that reports no interaction while the pointer is over a screen with an
/// InputBlockingRaycaster. Nothing else keeps a tap on a button from also being a tap on the world.
///
/// It unhooks itself when it is destroyed, or when the updater is. `input` must live as long as the updater.
class UIBarredPlayerInput final : public IPlayerInput, public virtual Trackable {
public:
    UIBarredPlayerInput(IInputUpdater& updater, IPlayerInput& input);
    UIBarredPlayerInput(const UIBarredPlayerInput&) = delete;
    UIBarredPlayerInput& operator=(const UIBarredPlayerInput&) = delete;
    ~UIBarredPlayerInput() override { Detach(); }

    bool IsInteract() const override { return isInteract; }
    bool IsInteractDown() const override { return isInteractDown; }
    bool IsInteractUp() const override { return isInteractUp; }

    std::optional<Vec2> GetCursorPosition() const override { return input.GetCursorPosition(); }
    std::optional<Vec2> GetMoveAxis() const override { return input.GetMoveAxis(); }

    void AddInteractListener(const OnInteract& listener, int priority) override;
    void RemoveInteractListener(const OnInteract& listener) override;
    void AddTogglePauseListener(const OnTogglePause& listener, int priority) override;
    void RemoveTogglePauseListener(const OnTogglePause& listener) override;
    void AddOnScanListener(const OnScan& listener, int priority) override;
    void RemoveOnScanListener(const OnScan& listener) override;

private:
    void OnPrep() { isBlocked.reset(); }
    void OnUpdate();
    bool OnInteracted(bool isContextMode);
    void Detach();

    bool IsBlocked();

    Handle<IInputUpdater> updater; ///< Null once detached.
    IPlayerInput& input;
    PriorityEventList<OnInteract> onInteractListeners;

    PointerEventData pointerEventData;
    std::optional<bool> isBlocked; ///< Worked out at most once an update, at first need.
    bool isInteract = false;
    bool isInteractDown = false;
    bool isInteractUp = false;
};

} // namespace Marovane::InputManagement
