#pragma once

#include "engine/scene/Template.h"
#include "framework/services/startup/ServiceModule.h"

namespace Tolvex::Services {

/// Makes the one event system that serves every screen and outlives every scene. It registers no service.
class EventSystemServiceModule final : public ServiceModule {
public:
    Ref<Template> uiEventSystem;

    void BuildServices(IServiceBuilder&, IServiceMonitor&) const override {
        uiEventSystem->Instantiate().MakePersistent();
    }

    static void Describe(TypeBuilder<EventSystemServiceModule>& type) {
        type.Field("uiEventSystem", &EventSystemServiceModule::uiEventSystem).Required();
    }
};

} // namespace Tolvex::Services
