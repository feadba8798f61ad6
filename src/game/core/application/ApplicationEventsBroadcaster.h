#pragma once

#include "game/core/application/IApplicationEventsBroadcaster.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane {

/// Announces the quit to code that does without the service registry.
class PlainApplicationEventsBroadcaster final : public IApplicationEventsBroadcaster {
public:
    PlainApplicationEventsBroadcaster();
};

/// The provider that start-up puts on the persistent object.
class ApplicationEventsBroadcaster final : public InjectBehaviour, public IApplicationEventsBroadcaster {
private:
    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;
    void AnnounceQuit();
};

} // namespace Marovane
