/*
 * Forwards the build step to one of three authored modules, picked from the Settings flags on each
 * call, so the flags must be set before the services are built.
 */
#include "framework/services/startup/PlatformServiceModule.h"

#include "framework/services/settings/Settings.h"

namespace Tolvex::Services {

void PlatformServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // An unassigned module builds nothing and logs nothing.
    if (const ServiceModule* module = ChooseModule())
        module->BuildServices(builder, monitor);
}

const ServiceModule* PlatformServiceModule::ChooseModule() const {
    // Standalone wins even when another platform is forced as well; the phone module is what
    // remains after Switch.
    if (Settings::forceStandalonePlatform || !Settings::IsAnyPlatformForced())
        return standaloneModule.get();

    return Settings::forceSwitchPlatform ? switchModule.get() : phoneModule.get();
}

void PlatformServiceModule::Describe(TypeBuilder<PlatformServiceModule>& type) {
    type.Field("standaloneModule", &PlatformServiceModule::standaloneModule);
    type.Field("switchModule", &PlatformServiceModule::switchModule);
    type.Field("phoneModule", &PlatformServiceModule::phoneModule);
}

} // namespace Tolvex::Services
