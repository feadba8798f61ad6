#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// What sliders and scroll bars share: a handle that is dragged along its parent rectangle, or stepped by
/// moves along it. Shares run from 0 at the left or bottom to 1.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    AuthoredEvent<float> onValueChanged;

    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float share) = 0;

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnMove(AxisEventData& event) override;

    static void Describe(TypeBuilder<TrackControl>& type);

protected:
    TrackControl();

    /// The share of the track that the handle covers.
    virtual float HandleShare() const { return 0.0f; }
    virtual float StepShare() const { return 0.1f; }
    virtual void ShowValue();

    void OnEnable() override;

    /// Anchors a rectangle between two shares of the track.
    void Span(const Handle<RectTransform>& part, float from, float to) const;

    Handle<RectTransform> handle;

private:
    RectAxis TrackAxis() const { return vertical ? verticalAxis : horizontalAxis; }
    /// The share that a step lands on: the next mark, where steps divide the track into whole marks.
    float SteppedShare(bool isUp) const;
    std::optional<float> ShareAt(const PointerEventData& event) const;

    bool vertical = false;

    /// From the pointer to the value, so that a handle does not jump when it is grabbed off its centre.
    float grabOffset = 0.0f;
};

} // namespace Engine
