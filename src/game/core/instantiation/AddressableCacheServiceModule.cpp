/*
 * Hands the builder a cache made from the monitor, the fallback flag and the list of keys, and
 * describes the module's fields by name.
 */
#include "game/core/instantiation/AddressableCacheServiceModule.h"

#include "framework/services/cache/AddressableCacheService.h"
#include "game/core/instantiation/CachableAssets.h"

namespace Marovane {

void AddressableCacheServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // The keys are gathered at this moment, so a key that All() leaves out is not given to the
    // cache, even when CachableAssets declares it.
    builder.Build<AddressableCacheService>(
        std::make_unique<AddressableCacheService>(monitor, useSyncLoadAsFallback, CachableAssets::All()));
}

void AddressableCacheServiceModule::Describe(TypeBuilder<AddressableCacheServiceModule>& type) {
    type.Field("useSyncLoadAsFallback", &AddressableCacheServiceModule::useSyncLoadAsFallback);
    type.Field("useLabelToFindLocations", &AddressableCacheServiceModule::useLabelToFindLocations);
    type.Field("standaloneLabel", &AddressableCacheServiceModule::standaloneLabel);
    type.Field("switchLabel", &AddressableCacheServiceModule::switchLabel);
    type.Field("phoneLabel", &AddressableCacheServiceModule::phoneLabel);
}

} // namespace Marovane
