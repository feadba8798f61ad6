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
    ChooseAndSubmit(object, nullptr);

    // Pressed, not moved onto: where the selection is not, nothing is left to show itself selected.
    if (Current() != &object) {
        BaseEventData event;
        UiEvents::Send(&object, event, &IDeselectHandler::OnDeselect);
    }
}

void Selection::ChooseAndSubmit(GameObject& object, GameObject* former) {
    BaseEventData event;
    if (former && former != &object && Current() != former)
        UiEvents::Send(former, event, &IDeselectHandler::OnDeselect);

    // As the keys would: what is selected so shows itself, and the spotlight finds it.
    if (EventSystem* events = EventSystem::Current())
        events->SetSteeredByKeys(true);

    UiEvents::Send(&object, event, &ISelectHandler::OnSelect);
    UiEvents::Send(&object, event, &ISubmitHandler::OnSubmit);
}

} // namespace Marovane::UI
