#pragma once

#include "game/contracts/interaction/IInteractable.h"

// The components that an interactable looks for beside itself. It does without any that is missing.

namespace Marovane {

/// The floating name of one object.
class IHoverNameFocus : public virtual IReferable {
public:
    virtual void ShowHoverName(bool showHotkey) = 0;
    virtual void HideHoverName() = 0;
    virtual void Beep() = 0;
    virtual void ClickHighlight() = 0;

    /// Never null.
    virtual std::shared_ptr<IProximityHint> BeginProximityHint() = 0;
};

/// Draws the spotlight to one object.
class ISpotlightFocus : public virtual IReferable {
public:
    virtual bool IsFocusedOn() const = 0;

    virtual void ShowSpotlight() = 0;
    virtual void HideSpotLight() = 0;
    virtual void SpecialEffect() = 0;
};

/// The sound that goes with an object's answer to a tap.
class IInteractSound : public virtual IReferable {
public:
    virtual void Play() = 0;
};

class ILockable : public virtual IReferable {
public:
    virtual bool IsLocked() const = 0;
};

/// Lets other scene objects keep the player from using this one for a while. Push and pop in pairs.
class IInteractableTogglable : public virtual IReferable {
public:
    virtual void PushInteractableBlocker() = 0;
    virtual void PopInteractableBlocker() = 0;
};

} // namespace Marovane
