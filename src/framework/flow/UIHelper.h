#pragma once

#include "engine/ui/events/EventTrigger.h"

/// Wiring UI events from code, where a template cannot name what is to be called.
namespace Tolvex::UIHelper {

/// The event trigger on the element's object, which is added when there is none.
EventTrigger& AddEventTrigger(Component& element);

/// Adds a call for one kind of event; the event's data is not passed on. The call ends with its target.
void AddTriggerEvent(EventTrigger& eventTrigger, EventTriggerType triggerType, Event<>::Listener function);

} // namespace Tolvex::UIHelper
