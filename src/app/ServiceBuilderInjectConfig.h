#pragma once

#include "framework/services/startup/ServiceModule.h"

namespace Marovane {

/// The step of start-up that declares every service proxy, and then adds the providers that last for
/// the whole run. It lives here because those come from several libraries.
class ServiceBuilderInjectConfig final : public ServiceModule {
public:
    void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const override;
};

} // namespace Marovane
