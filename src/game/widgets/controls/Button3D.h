#pragma once

#include "engine/ui/controls/Button.h"

namespace Marovane::UI {

/// A button that also takes a short swipe that began on it for a click, wherever the swipe ends; a long drag
/// clicks only where a plain button would. Inside a list that scrolls, a swipe scrolls the list instead: the
/// button hands its drags to the nearest one above it.
class Button3D final : public Button,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    void OnPointerClick(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    static void Describe(TypeBuilder<Button3D>& type);

private:
    float quickClickPeriod = 0.25f; ///< In real seconds.
    float quickClickTime = -infinity;
};

} // namespace Marovane::UI
