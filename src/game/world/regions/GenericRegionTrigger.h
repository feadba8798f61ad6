#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/world/RegionTrigger.h"

#include <optional>

namespace Marovane::World {

/// The base of whatever reacts to actors walking into and out of regions.
///
/// Whoever is inside already enters as this is enabled, before OnStart. Disabling it reports no leave.
/// A subclass that overrides OnCreate, OnEnable or OnDisable calls this class's too.
class GenericRegionTrigger : public Component {
public:
    std::vector<Ref<RegionEntry>> regionEntries;
    std::vector<Ref<ActorDefinition>> triggerActors;
    bool isBlacklist = false; ///< Reacts to everybody but `triggerActors`.
    bool ignoreEnterBehaviour = false;
    bool ignoreExitBehaviour = false;

    static void Describe(TypeBuilder<GenericRegionTrigger>& type);

    std::vector<ActorId> GetActors() const;
    std::vector<RegionId> GetRegions() const;

protected:
    virtual void EnterRegionBehaviour(IActor& actor) = 0;
    virtual void ExitRegionBehaviour(IActor& actor) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<RegionTrigger> regionTrigger;
};

} // namespace Marovane::World
