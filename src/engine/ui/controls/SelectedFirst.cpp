#include "engine/ui/controls/SelectedFirst.h"

#include "engine/ui/events/EventSystem.h"

namespace Engine {

void SelectedFirst::OnEnable() {
    if (EventSystem* events = EventSystem::Current())
        events->firstSelected = &Owner();
}

void SelectedFirst::OnDisable() {
    EventSystem* events = EventSystem::Current();
    if (events && events->firstSelected.Get() == &Owner())
        events->firstSelected = {};
}

} // namespace Engine
