#pragma once

#include "engine/base/Handle.h"
#include "framework/services/ServiceBase.h"
#include "framework/services/startup/ServiceModule.h"

#include <vector>

namespace Marovane {

/// Something that comes in several levels of detail.
class ILODObject : public virtual Trackable {
public:
    virtual void SetLevel(int level) = 0;
};

/// The level of detail of the whole world, which follows the player's quality option.
class LODSelectorService final : public ServiceBase {
public:
    LODSelectorService(IServiceMonitor& monitor, int maxLevel)
        : ServiceBase(monitor, "LODSelectorService"), maxLevel(maxLevel) {}

    int Level() const { return level; }

    /// Holds the level within -1 and the highest, and tells the subscribers if it has changed.
    void SetLevel(int requested);

    /// Neither calls the object.
    void Subscribe(ILODObject& object) { subscribers.emplace_back(&object); }
    void Unsubscribe(ILODObject& object);

private:
    int maxLevel;
    int level = 0;
    std::vector<Handle<ILODObject>> subscribers;
};

/// The facade of LODSelectorService. Without one the level is 0 for good.
struct LODSelector : StaticServiceAccessor<LODSelectorService> {
    static int Level() { return Forward(&LODSelectorService::Level); }
    static void SetLevel(int level) { Forward(&LODSelectorService::SetLevel, level); }
    static void Subscribe(ILODObject& object) { Forward(&LODSelectorService::Subscribe, object); }
    static void Unsubscribe(ILODObject& object) { Forward(&LODSelectorService::Unsubscribe, object); }
};

class LODModule final : public ServiceModule {
public:
    int maxLevel = 1;

    static void Describe(TypeBuilder<LODModule>& type);

    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;
};

} // namespace Marovane
