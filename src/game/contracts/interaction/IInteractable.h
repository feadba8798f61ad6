#pragma once

#include "engine/base/Math.h"
#include "game/core/IReferable.h"

#include <memory>

namespace Marovane {

class IActor;

/// Which parts of an interaction hint to show.
struct HintMode {
    bool showName = false;
    bool shineSpotlight = false;
    bool showHotkey = false;
};

/// A hint that fades with distance.
class IProximityHint {
public:
    virtual ~IProximityHint() = default;

    virtual void Fade(float alpha) = 0;
    virtual void Release() = 0;
};

class NullProximityHint final : public IProximityHint {
public:
    void Fade(float) override {}
    void Release() override {}
};

/// Something in the world that the player can use: a door, a character, the cat.
class IInteractable : public virtual IReferable {
public:
    virtual bool IsInteractable() const = 0;

    /// Whether it stays in place.
    virtual bool IsStatic() const = 0;

    virtual void ShowHint(HintMode mode) = 0;
    virtual void HideHint() = 0;

    /// A short signal, as the wave of the player's scan passes over it.
    virtual void BeepHint() = 0;

    virtual void OnInteract(IActor& interactor) = 0;

    /// The player asked to use it, from whatever distance. For feedback only.
    virtual void OnWantIntercat() = 0;

    /// Never null.
    virtual std::shared_ptr<IProximityHint> BeginProximityHint() = 0;

    /// When false, the interactor first walks to the interaction point.
    virtual bool IsCloseEnoughToInteract(Vec3 interactorPosition) const = 0;
    virtual Vec3 CalculateInteractionPoint(Vec3 interactorPosition) const = 0;
};

} // namespace Marovane
