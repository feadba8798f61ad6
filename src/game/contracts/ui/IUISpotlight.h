#pragma once

#include "game/core/injection/Alias.h"

namespace Engine {
class Component;
} // namespace Engine

namespace Marovane {

/// Dims the screen around the control that a tutorial points at.
class IUISpotlight {
public:
    virtual ~IUISpotlight() = default;

    /// Adds or withdraws the request of a UISpotlightFocus.
    virtual void UpdateSpotlightList(Component& newFocus, bool add) = 0;
    virtual void ClearList() = 0;
};

class DefaultUISpotlight : public IUISpotlight {
public:
    void UpdateSpotlightList(Component&, bool) override {}
    void ClearList() override {}
};

using UISpotlightAlias = ForwardingAlias<IUISpotlight, DefaultUISpotlight>;

} // namespace Marovane
