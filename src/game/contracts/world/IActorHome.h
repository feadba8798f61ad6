#pragma once

#include "engine/base/Math.h"
#include "game/contracts/actors/ActorId.h"
#include "game/core/IdentityAsset.h"

namespace Marovane {

/// An authored home in the lower half, or an actor's own spot in the upper half.
struct HomeId : Identifier<HomeId, std::uint64_t> {
    using Identifier::Identifier;

    constexpr explicit HomeId(ActorId actor, std::uint32_t id = 0)
        : Identifier(std::uint64_t{actor.id} << 32 | id) {}
};

class HomeDefinition : public IdentityAsset<HomeId> {};

/// Where an actor goes when it has nothing to do.
class IActorHome {
public:
    virtual ~IActorHome() = default;

    virtual HomeId Id() const = 0;
    virtual bool IsInLocation(Vec3 currentPosition, float tolerance) const = 0;
    virtual Vec3 GetPointInLocation(Vec3 currentPosition) const = 0;
    virtual Quat GetLookRotation() const = 0;
};

} // namespace Marovane
