#include "app/ServiceBuilderInjectConfig.h"

#include "game/contracts/DeclareAliases.h"
#include "game/core/application/ApplicationEventsBroadcaster.h"
#include "game/core/application/CoroutineHosts.h"

namespace Marovane {

void ServiceBuilderInjectConfig::BuildServices(IServiceBuilder&, IServiceMonitor& monitor) const {
    // The proxies come first: each provider takes over its own as it is added.
    DeclareAliases();

    monitor.AddComponent<ApplicationEventsBroadcaster>();
    monitor.AddComponent<InjectableCoroutineHost>();
}

} // namespace Marovane
