/*
 * Implements every handler interface and forwards each event to the call stored under its kind.
 * The handlers all go through Raise, which looks the kind up in the map and reports whether there
 * was an entry. The four drag handlers use that answer to pass an unclaimed event upwards, while
 * the others ignore it and so take the event either way.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/data/AuthoredEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvents.h"

namespace Engine {

// The keys of the trigger map, one for each handler method of EventTrigger.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Move,
    Select,
    Deselect,
    UpdateSelected,
    Submit,
    Cancel
};

/// Turns UI events into calls, from data or from code. It takes every kind of event, so that none passes it
/// on the way up, but for a drag that it has no call for: that goes on to a scroll view above, which lets go of
/// the press as it would without the trigger.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public IMoveHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public IUpdateSelectedHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    // Creates the entry if there is none yet. For the drag kinds that alone matters: once On(Drag)
    // has been called, drags stay here, even if nothing was ever added to the event. The reference
    // stays good while other kinds are added, because a std::map does not move its entries.
    Event<>& On(EventTriggerType type) { return triggers[type]; }

    // The calls take no arguments, so the event's data does not reach them, and `used` stays as it
    // was.
    void OnPointerEnter(PointerEventData&) override { Raise(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Raise(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Raise(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Raise(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Raise(EventTriggerType::PointerClick); }
    // Tells the objects above about a possible drag even though this component took the event
    // first. The event goes on unchanged, under the same method.
    void OnInitializePotentialDrag(PointerEventData& event) override {
        if (!Raise(EventTriggerType::InitializePotentialDrag))
            UiEvents::PassDragUp(Owner(), event, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    // Each drag handler asks only for its own kind. With a call for BeginDrag alone, the beginning
    // stays here while the drag and its end go up.
    void OnBeginDrag(PointerEventData& event) override {
        if (!Raise(EventTriggerType::BeginDrag))
            UiEvents::PassDragUp(Owner(), event, &IBeginDragHandler::OnBeginDrag);
    }
    void OnDrag(PointerEventData& event) override {
        if (!Raise(EventTriggerType::Drag))
            UiEvents::PassDragUp(Owner(), event, &IDragHandler::OnDrag);
    }
    void OnEndDrag(PointerEventData& event) override {
        if (!Raise(EventTriggerType::EndDrag))
            UiEvents::PassDragUp(Owner(), event, &IEndDragHandler::OnEndDrag);
    }
    // From here on the result of Raise is dropped: these kinds stop here, with or without a call.
    void OnDrop(PointerEventData&) override { Raise(EventTriggerType::Drop); }
    void OnScroll(PointerEventData&) override { Raise(EventTriggerType::Scroll); }
    void OnMove(AxisEventData&) override { Raise(EventTriggerType::Move); }
    void OnSelect(BaseEventData&) override { Raise(EventTriggerType::Select); }
    void OnDeselect(BaseEventData&) override { Raise(EventTriggerType::Deselect); }
    void OnUpdateSelected(BaseEventData&) override { Raise(EventTriggerType::UpdateSelected); }
    void OnSubmit(BaseEventData&) override { Raise(EventTriggerType::Submit); }
    void OnCancel(BaseEventData&) override { Raise(EventTriggerType::Cancel); }

    // Exposes the whole map as one field, which is how calls set up in data get in beside those
    // added through On.
    static void Describe(TypeBuilder<EventTrigger>& type) { type.Field("triggers", &EventTrigger::triggers); }

private:
    /// False when it has no call for that kind.
    bool Raise(EventTriggerType type) const {
        // A lookup with find adds nothing. The index operator would create an entry, and the next
        // drag of that kind would then no longer be passed up.
        const auto found = triggers.find(type);
        if (found == triggers.end())
            return false;
        found->second.Raise();
        // True means that an entry exists, not that anything was listening to it.
        return true;
    }

    std::map<EventTriggerType, AuthoredEvent<>> triggers;
};

} // namespace Engine
