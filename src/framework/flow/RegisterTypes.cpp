/*
 * Adds the event system's service module, the scroll interceptor and the standalone input module
 * to the registry that the caller passes in.
 */
#include "framework/flow/RegisterTypes.h"

#include "framework/flow/event_systems/EventSystemServiceModule.h"
#include "framework/flow/event_systems/ScrollRectChildEventInterceptor.h"
#include "framework/flow/event_systems/TolvexStandaloneInputModule.h"

namespace Tolvex::Flow {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<Services::EventSystemServiceModule>();
    registry.Add<EventSystems::ScrollRectChildEventInterceptor>();
    registry.Add<EventSystems::TolvexStandaloneInputModule>();
}

} // namespace Tolvex::Flow
