#include "app/ServiceBuilderInjectConfig.h"

#include "game/contracts/DeclareAliases.h"
#include "game/core/application/ApplicationEventsBroadcaster.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/input/ActuationSelector.h"
#include "game/input/MonoInputUpdater.h"
#include "game/input/polled/StandaloneHotkeyInput.h"
#include "game/input/polled/StandalonePaintingInput.h"
#include "game/input/polled/StandalonePlayerInput.h"

namespace Marovane {

void ServiceBuilderInjectConfig::BuildServices(IServiceBuilder&, IServiceMonitor& monitor) const {
    // The proxies come first: each provider takes over its own as it is added.
    DeclareAliases();

    monitor.AddComponent<ApplicationEventsBroadcaster>();
    monitor.AddComponent<InjectableCoroutineHost>();

    // The updater leads, since the other four hook it as they are added.
    monitor.AddComponent<InputManagement::MonoInputUpdater>();
    monitor.AddComponent<InputManagement::ActuationSelector>();
    monitor.AddComponent<InputManagement::StandalonePlayerInput>();
    monitor.AddComponent<InputManagement::StandalonePaintingInput>();
    monitor.AddComponent<InputManagement::StandaloneHotkeyInput>();
}

} // namespace Marovane
