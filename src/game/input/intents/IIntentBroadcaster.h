#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/contracts/interaction/IInteractable.h"

namespace Marovane::InputManagement {

/// The style of input that a broadcaster serves.
enum class IntentMode { None = 0, PointClick = 1, Gamepad = 2, Touch = 3 };

/// Turns one style of input into what the player wants of the character. The listeners of an intent run
/// lowest priority first for as long as each answers true, which is the reverse of the player input's rule.
class IIntentBroadcaster : public virtual Trackable {
public:
    using OnWantInteract = Delegate<bool(IInteractable& target)>;

    /// `isSoft` is false at the press, and true while the destination follows the held pointer.
    using OnWantMoveToDestination = Delegate<bool(Vec3 destination, bool isSoft)>;

    /// A horizontal unit vector, or zero to stop steering.
    using OnWantMoveDirection = Delegate<bool(Vec3 direction)>;
    using OnWantStop = Delegate<bool()>;
    using OnWantScan = Delegate<bool()>;

    virtual ~IIntentBroadcaster() = default;

    /// The interactable that an interaction would reach.
    Event<IInteractable&> onEligibleInteractTargetChanged;
    Event<> onEligibleInteractTargetLost;

    /// Interactables near the character. One that was destroyed in range is lost as a handle that tests
    /// false.
    Event<IInteractable&> onProximityTargetGained;
    Event<const Handle<IInteractable>&> onProximityTargetLost;

    virtual IntentMode ActiveMode() const = 0;

    virtual void AddWantInteractListener(const OnWantInteract& callback, int priority) = 0;
    virtual void RemoveWantInteractListener(const OnWantInteract& callback) = 0;
    virtual void AddWantMoveToDestinationListener(const OnWantMoveToDestination& callback, int priority) = 0;
    virtual void RemoveWantMoveToDestinationListener(const OnWantMoveToDestination& callback) = 0;
    virtual void AddWantMoveDirectionListener(const OnWantMoveDirection& callback, int priority) = 0;
    virtual void RemoveWantMoveDirectionListener(const OnWantMoveDirection& callback) = 0;
    virtual void AddWantStopListener(const OnWantStop& callback, int priority) = 0;
    virtual void RemoveWantStopListener(const OnWantStop& callback) = 0;
    virtual void AddWantScanListener(const OnWantScan& callback, int priority) = 0;
    virtual void RemoveWantScanListener(const OnWantScan& callback) = 0;

    /// Once a frame while enabled, after that frame's input update. A listener may disable the broadcaster.
    virtual void Update() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// A candidate in the choice between styles.
class IWeightedIntent {
public:
    virtual ~IWeightedIntent() = default;

    virtual IIntentBroadcaster& Broadcaster() = 0;

    /// How much the player is using this style right now.
    virtual float CalculateWeight() = 0;
};

} // namespace Marovane::InputManagement
