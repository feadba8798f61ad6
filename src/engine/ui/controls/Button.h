/*
 * Declares a selectable whose clicks and submits both end in one event, which can be bound in
 * authored data.
 */
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    AuthoredEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    static void Describe(TypeBuilder<Button>& type);
};

} // namespace Engine
