/*
 * Connects a component's region and actor settings to a RegionTrigger, which calls the subclass
 * back when an actor enters or leaves. The settings are copied into the trigger's Config once, in
 * OnCreate, so a field changed after that does not alter the Config already passed.
 */
#include "game/world/regions/GenericRegionTrigger.h"

namespace Marovane::World {
namespace {

template<class Id, class Definition>
std::vector<Id> IdsOf(const std::vector<Ref<Definition>>& definitions) {
    std::vector<Id> ids;
    // A null definition becomes an invalid id and is not skipped, so the result has one id per
    // entry, in the same order: {a, null} gives {a's id, Invalid}.
    for (const auto& definition : definitions)
        ids.push_back(definition ? definition->Id() : Id::Invalid());
    return ids;
}

} // namespace

void GenericRegionTrigger::Describe(TypeBuilder<GenericRegionTrigger>& type) {
    type.Field("regionEntries", &GenericRegionTrigger::regionEntries);
    type.Field("triggerActors", &GenericRegionTrigger::triggerActors);
    type.Field("isBlacklist", &GenericRegionTrigger::isBlacklist);
    type.Field("ignoreEnterBehaviour", &GenericRegionTrigger::ignoreEnterBehaviour);
    type.Field("ignoreExitBehaviour", &GenericRegionTrigger::ignoreExitBehaviour);
}

std::vector<ActorId> GenericRegionTrigger::GetActors() const {
    return IdsOf<ActorId>(triggerActors);
}

std::vector<RegionId> GenericRegionTrigger::GetRegions() const {
    return IdsOf<RegionId>(regionEntries);
}

void GenericRegionTrigger::OnCreate() {
    // The callbacks name virtual methods, so each call lands in the subclass's override.
    regionTrigger.emplace(RegionTrigger::Callback(this, &GenericRegionTrigger::EnterRegionBehaviour),
                          RegionTrigger::Callback(this, &GenericRegionTrigger::ExitRegionBehaviour),
                          RegionTrigger::Config{.ignoreEnter = ignoreEnterBehaviour,
                                                .ignoreExit = ignoreExitBehaviour,
                                                .isBlacklist = isBlacklist,
                                                .filter = GetActors(),
                                                .regions = GetRegions()});
}

void GenericRegionTrigger::OnEnable() {
    // The trigger is empty until OnCreate has run, and enabling or disabling then does nothing.
    if (regionTrigger)
        regionTrigger->Enable();
}

void GenericRegionTrigger::OnDisable() {
    if (regionTrigger)
        regionTrigger->Disable();
}

} // namespace Marovane::World
