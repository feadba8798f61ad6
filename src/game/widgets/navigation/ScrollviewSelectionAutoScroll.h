#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/contracts/input/IActuationSelector.h"

namespace Marovane::UI {

/// Follows the selected element of a scroll view, and works out where its bar brings that into view. With a
/// gamepad, which cannot drag the view, the bar glides to show an element that the selection has moved out of view.
class ScrollviewSelectionAutoScroll final : public Component {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    float padding = 10.0f;   ///< Margin kept around the element, in UI units.
    float smoothTime = 0.3f; ///< Seconds in which the bar covers most of its way.
    float speed = 200.0f;    ///< Unused: the glide is set by its time alone.

    static void Describe(TypeBuilder<ScrollviewSelectionAutoScroll>& type);

    /// The bar's value, clamped into 0..1, that shows the selected element at the top of the viewport, or with
    /// `isUp` false at its bottom. 0 before anything is selected.
    float GetValue(bool isUp) const;

    const RectTransform* Selected() const { return selected.Get(); }
    ActuationScheme InputStyle() const { return inputStyle; }

private:
    void OnStart() override;
    void OnUpdate() override;

    /// The bar's value that shows the selected element, or none while it is in view.
    std::optional<float> WantedValue() const;

    Handle<Scrollbar> scrollbar;
    Handle<RectTransform> selected;
    ActuationScheme inputStyle = ActuationScheme::PointClick;
    std::optional<float> gliding; ///< Where the bar is going.
};

} // namespace Marovane::UI
