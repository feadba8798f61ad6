#include "game/widgets/navigation/Selection.h"

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiEvents.h"

namespace Marovane::UI {

GameObject* Selection::Current() {
    const EventSystem* events = EventSystem::Current();
    return events ? events->CurrentSelected() : nullptr;
}

void Selection::Set(GameObject* object) {
    if (EventSystem* events = EventSystem::Current())
        events->SetSelected(object);
}

void Selection::SelectAndSubmit(GameObject& object) {
    // As the keys would: what is selected so shows itself, and the spotlight finds it.
    if (EventSystem* events = EventSystem::Current())
        events->SetSteeredByKeys(true);

    BaseEventData event;
    UiEvents::Send(&object, event, &ISelectHandler::OnSelect);
    UiEvents::Send(&object, event, &ISubmitHandler::OnSubmit);
}

} // namespace Marovane::UI
