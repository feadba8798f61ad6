#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventHandlers.h"

/// Delivers events to the enabled components that implement a handler's interface. Everything here takes a
/// missing object for one without handlers.
namespace Engine::UiEvents {

/// Calls the object's own handlers, as in `Send(object, event, &ISubmitHandler::OnSubmit)`.
/// False when it has none. A handler's exception is logged.
template<class Handler, class Data>
bool Send(const Handle<GameObject>& object, std::type_identity_t<Data>& event,
          void (Handler::*handle)(Data&)) {
    bool isHandled = false;
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i];
        if (auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr) {
            isHandled = true;
            Log::Guard([&] { (handler->*handle)(event); });
        }
    }
    return isHandled;
}

/// The object itself, or the nearest above it, that has such a handler.
template<class Handler>
GameObject* FindHandler(const Handle<GameObject>& from) {
    const auto handles = [](Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component);
    };

    GameObject* object = from.Get();
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

/// Sends to the nearest object that has such a handler, and answers it.
template<class Handler, class Data>
Handle<GameObject> SendUpwards(const Handle<GameObject>& from, std::type_identity_t<Data>& event,
                               void (Handler::*handle)(Data&)) {
    const Handle<GameObject> target = FindHandler<Handler>(from);
    Send(target, event, handle);
    return target;
}

/// For a handler of presses that takes drags as well: hands a drag on to the nearest drag handler above
/// `object`, as a list that scrolls. When the drag begins it lets go of the press, as the input module does when a
/// drag goes elsewhere, so that the end of a scroll clicks nothing. False when nothing above takes drags.
template<class Handler>
bool PassDragUp(const GameObject& object, PointerEventData& event,
                void (Handler::*handle)(PointerEventData&)) {
    const Handle<GameObject> above = FindHandler<IDragHandler>(object.Parent());
    if (!above)
        return false;

    if constexpr (std::is_same_v<Handler, IBeginDragHandler>) {
        Send(event.pointerPress, event, &IPointerUpHandler::OnPointerUp);
        event.eligibleForClick = false;
        event.pointerPress = nullptr;
    }
    Send(above, event, handle);
    return true;
}

} // namespace Engine::UiEvents
