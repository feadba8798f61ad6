#pragma once

#include "engine/base/Math.h"
#include "game/core/injection/Alias.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Marovane {

/// The light that falls on what the player is pointing at.
class IActorSpotlight {
public:
    virtual ~IActorSpotlight() = default;

    /// `offset` moves the light, in world space.
    virtual void SetNewFocus(Transform* focus, bool isActive, Vec3 offset) = 0;

    /// The pulse that answers an interaction.
    virtual void SpecialEffect() = 0;
};

class DefaultActorSpotlight : public IActorSpotlight {
public:
    void SetNewFocus(Transform*, bool, Vec3) override {}
    void SpecialEffect() override {}
};

using ActorSpotlightAlias = ForwardingAlias<IActorSpotlight, DefaultActorSpotlight>;

} // namespace Marovane
