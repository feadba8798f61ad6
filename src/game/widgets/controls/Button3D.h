#pragma once

#include "engine/ui/controls/Button.h"

namespace Marovane::UI {

/// A button that also takes a short swipe for a click, wherever the swipe ends. It keeps drags to itself, so
/// it does not belong in a list that scrolls.
class Button3D final : public Button, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnPointerClick(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& event) override;

    static void Describe(TypeBuilder<Button3D>& type);

private:
    float quickClickPeriod = 0.25f; ///< In real seconds.
    float quickClickTime = -infinity;
};

} // namespace Marovane::UI
