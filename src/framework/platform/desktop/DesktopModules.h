#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "framework/platform/desktop/SteamDataSuite.h"
#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Platform {

/// The desktop target has no achievements: their facade answers Disabled.
class SteamAchievementModule final : public Services::ServiceModule {
public:
    float maxUploadTime = 15.0f;
    float autoUploadDelay = 0.1f;

    static void Describe(TypeBuilder<SteamAchievementModule>& type) {
        type.Field("maxUploadTime", &SteamAchievementModule::maxUploadTime);
        type.Field("autoUploadDelay", &SteamAchievementModule::autoUploadDelay);
    }

    void BuildServices(Services::IServiceBuilder&, Services::IServiceMonitor&) const override {}
};

/// Builds nothing, and does not send the ping either.
class SteamDataAttributionModule final : public Services::ServiceModule {
public:
    Ref<SteamDataSuiteConfig> config;

    static void Describe(TypeBuilder<SteamDataAttributionModule>& type) {
        type.Field("config", &SteamDataAttributionModule::config);
    }

    void BuildServices(Services::IServiceBuilder&, Services::IServiceMonitor&) const override {}
};

/// The desktop target keeps no gallery of its own: the gallery's facade answers Disabled.
class SteamGalleryServiceModule final : public Services::ServiceModule {
public:
    void BuildServices(Services::IServiceBuilder&, Services::IServiceMonitor&) const override {}
};

class SteamPathResolver final : public Services::PathResolver {
public:
    std::string Parse(std::string_view source) const override { return std::string(source); }
};

} // namespace Tolvex::Platform
