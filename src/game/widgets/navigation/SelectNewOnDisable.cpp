/*
 * Passes the selection on when the object is disabled while selected. OnUpdate keeps the state
 * seen last in `selected` and, as it turns true, records the siblings on either side. OnDisable
 * goes by that stored state, and ChooseSuccessor tries the keywords in order through Yield.
 */
#include "game/widgets/navigation/SelectNewOnDisable.h"

#include "engine/ui/events/EventSystem.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"

namespace Marovane::UI {

void SelectNewOnDisable::Describe(TypeBuilder<SelectNewOnDisable>& type) {
    type.Field("prioritization", &SelectNewOnDisable::prioritization);
    type.Field("useSpecific", &SelectNewOnDisable::useSpecific);
    type.Field("specific", &SelectNewOnDisable::specific);
}

void SelectNewOnDisable::OnStart() {
    broadcaster = Owner().GetComponent<UIStateBroadcaster>();
    thisSelectable = Owner().GetComponent<Selectable>();
}

bool SelectNewOnDisable::IsSelectedNow() const {
    if (broadcaster)
        return broadcaster->selected;
    const EventSystem* events = EventSystem::Current();
    return events && events->CurrentSelected() == &Owner();
}

void SelectNewOnDisable::OnUpdate() {
    const bool isSelected = IsSelectedNow();
    // Recorded as the selection arrives, not on later frames, so siblings reordered in the
    // meantime do not replace the ones noted.
    if (isSelected && !selected)
        RecordNeighbours();
    selected = isSelected;
}

void SelectNewOnDisable::RecordNeighbours() {
    const GameObject* parent = Owner().Parent();
    if (!parent)
        return;

    // A side without a sibling keeps the one recorded before.
    const int index = Owner().SiblingIndex();
    if (index + 1 < parent->ChildCount())
        nextChild = &parent->Child(index + 1);
    if (index > 0)
        previousChild = &parent->Child(index - 1);
}

void SelectNewOnDisable::OnDisable() {
    // Goes by the last update, so a selection that no OnUpdate has seen hands nothing on. Clearing
    // the flag lets the neighbours be recorded afresh after the object is enabled again.
    if (!std::exchange(selected, false))
        return;
    if (Selectable* successor = ChooseSuccessor())
        successor->Select();
}

Selectable* SelectNewOnDisable::ChooseSuccessor() const {
    Selectable* found = nullptr;
    // The first keyword to yield a control ends the search: if "up" leads nowhere and "left" finds
    // one, "right" is not tried.
    for (const std::string& keyword : prioritization) {
        if ((found = Yield(keyword)))
            break;
    }
    // Overrides whatever the keywords found; while `specific` is empty, their result stands.
    if (useSpecific && specific)
        found = specific.Get();
    return found;
}

Selectable* SelectNewOnDisable::Yield(std::string_view keyword) const {
    static constexpr std::pair<std::string_view, MoveDirection> directions[] = {
        {"up", MoveDirection::Up},
        {"left", MoveDirection::Left},
        {"right", MoveDirection::Right},
        {"down", MoveDirection::Down},
    };
    for (const auto& [name, direction] : directions) {
        if (keyword == name)
            return thisSelectable ? thisSelectable->FindSelectableOn(direction) : nullptr;
    }

    const Handle<GameObject>* neighbour = keyword == "previousChild" ? &previousChild
                                          : keyword == "nextChild"   ? &nextChild
                                                                     : nullptr;
    // An unknown keyword, a side never recorded and an inactive sibling all yield none, and the
    // search moves on to the next keyword.
    if (!neighbour || !*neighbour || !(*neighbour)->IsActiveInHierarchy())
        return nullptr;
    return (*neighbour)->GetComponent<Selectable>();
}

} // namespace Marovane::UI
