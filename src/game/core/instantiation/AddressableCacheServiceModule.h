#pragma once

#include "framework/services/startup/ServiceModule.h"

namespace Marovane {

/// Builds the cache of screen templates over the keys of CachableAssets.
class AddressableCacheServiceModule final : public ServiceModule {
public:
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

    static void Describe(TypeBuilder<AddressableCacheServiceModule>& type);

private:
    /// Without it, a screen that no preload set names never appears.
    bool useSyncLoadAsFallback = false;

    // Kept with the module, but not consulted: the cache always looks for its keys.
    bool useLabelToFindLocations = false;
    std::string standaloneLabel;
    std::string switchLabel;
    std::string phoneLabel;
};

} // namespace Marovane
