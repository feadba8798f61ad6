#pragma once

#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Services {

/// Runs one of three modules: that of the platform which Settings forces, else the standalone one.
class PlatformServiceModule final : public ServiceModule {
public:
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;

    static void Describe(TypeBuilder<PlatformServiceModule>& type);

private:
    const ServiceModule* ChooseModule() const;

    Ref<ServiceModule> standaloneModule;
    Ref<ServiceModule> switchModule;
    Ref<ServiceModule> phoneModule;
};

} // namespace Tolvex::Services
