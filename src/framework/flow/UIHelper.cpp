/*
 * Finds or adds the event trigger on an element's object and hooks listeners to it, so repeated
 * calls share one trigger.
 */
#include "framework/flow/UIHelper.h"

namespace Tolvex::UIHelper {

EventTrigger& AddEventTrigger(Component& element) {
    auto* trigger = element.Owner().GetComponent<EventTrigger>();
    return trigger ? *trigger : element.Owner().AddComponent<EventTrigger>();
}

void AddTriggerEvent(EventTrigger& eventTrigger, EventTriggerType triggerType, Event<>::Listener function) {
    eventTrigger.On(triggerType).Add(std::move(function));
}

} // namespace Tolvex::UIHelper
