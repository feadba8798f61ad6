/*
 * Holds one level for the whole world and passes each change on to the subscribers, whose handles
 * are weak.
 */
#include "game/core/lod/LODSelector.h"

#include "engine/scene/data/TypeBuilder.h"

#include <algorithm>

namespace Marovane {

void LODSelectorService::SetLevel(int requested) {
    LogInfo(fmt::format("Level Set: {}", requested));

    // With maxLevel 1, a request for 3 is held at 1 and one for -5 at -1.
    const int held = std::max(-1, std::min(requested, maxLevel));
    if (held == level)
        return;

    // A copy, since swapping a model may add subscribers or destroy them.
    level = held;
    // The level is already stored, so an object that subscribes during this round, and so is not
    // in the copy, can read the new one itself.
    for (const Handle<ILODObject>& subscriber : std::vector(subscribers)) {
        if (subscriber)
            subscriber->SetLevel(level);
    }
}

void LODSelectorService::Unsubscribe(ILODObject& object) {
    // Removes one entry at most, and does nothing for an object that is not subscribed.
    const auto found = std::ranges::find(subscribers, &object, &Handle<ILODObject>::Get);
    if (found != subscribers.end())
        subscribers.erase(found);
}

void LODModule::Describe(TypeBuilder<LODModule>& type) {
    type.Field("maxLevel", &LODModule::maxLevel);
}

void LODModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    builder.Build<LODSelectorService>(std::make_unique<LODSelectorService>(monitor, maxLevel));
}

} // namespace Marovane
