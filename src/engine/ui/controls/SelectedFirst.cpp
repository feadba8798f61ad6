#include "engine/ui/controls/SelectedFirst.h"

#include "engine/ui/events/EventSystem.h"

namespace Engine {

void SelectedFirst::OnEnable() {
    EventSystem* events = EventSystem::Current();
    if (!events)
        return;

    previous = events->firstSelected;
    events->firstSelected = &Owner();
}

void SelectedFirst::OnDisable() {
    EventSystem* events = EventSystem::Current();
    if (!events)
        return;

    // Screens do not always go in the order that they came: a page shown again before the one over it has gone
    // offers its own over that one, which then leaves from below it, and must leave no gap in what is offered.
    if (events->firstSelected.Get() == &Owner())
        events->firstSelected = previous;
    for (GameObject* offered = events->firstSelected.Get(); offered;) {
        auto* offer = offered->GetComponent<SelectedFirst>();
        if (!offer)
            break;
        if (offer->previous.Get() == &Owner()) {
            offer->previous = previous;
            break;
        }
        offered = offer->previous.Get();
    }
    previous = {};
}

} // namespace Engine
