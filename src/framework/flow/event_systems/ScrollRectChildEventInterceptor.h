#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace Tolvex::EventSystems {

/// Passes the wheel on to a scroll view, from a child that would otherwise keep it.
class ScrollRectChildEventInterceptor final : public Component, public IScrollHandler {
public:
    Handle<ScrollView> parentScrollRect;

    void OnScroll(PointerEventData& event) override {
        if (parentScrollRect)
            parentScrollRect->OnScroll(event);
    }

    static void Describe(TypeBuilder<ScrollRectChildEventInterceptor>& type) {
        type.Field("parentScrollRect", &ScrollRectChildEventInterceptor::parentScrollRect);
    }
};

} // namespace Tolvex::EventSystems
