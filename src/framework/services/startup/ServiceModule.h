#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/services/IServiceMonitor.h"
#include "framework/services/StaticServiceAccessor.h"

#include <memory>
#include <type_traits>

namespace Tolvex::Services {

/// What a module registers its service with.
class IServiceBuilder {
public:
    /// Makes the service the one instance of TService. The type is never deduced, so that a derived service
    /// lands where the facade of its base looks.
    template<class TService>
    TService& Build(std::type_identity_t<std::unique_ptr<TService>> service) {
        return StaticServiceAccessor<TService>::SetService(std::move(service));
    }
};

/// An authored step of start-up that constructs a service over its providers and registers it.
class ServiceModule : public Asset {
public:
    virtual void BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const = 0;
};

/// An authored step of start-up that runs once every module has built its service.
class ServiceBuilderPostprocessActions : public Asset {
public:
    virtual void Postprocess(IServiceMonitor& monitor) const = 0;
};

} // namespace Tolvex::Services
