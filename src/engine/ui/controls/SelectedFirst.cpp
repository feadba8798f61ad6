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
    if (events && events->firstSelected.Get() == &Owner())
        events->firstSelected = previous;
    previous = {};
}

} // namespace Engine
