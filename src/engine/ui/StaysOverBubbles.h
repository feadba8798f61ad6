#pragma once

#include "engine/ui/UiElement.h"

#include <optional>
#include <vector>

namespace Engine {

/// For a rectangle of a screen near the top of the display, such as the purse or the pause button: while it shows,
/// the rectangles that `StaysClearOfOthers` lays out, the speech bubbles, keep under it wherever they would cover
/// it, so that it is never drawn over a line that somebody says. It shows while it is enabled and no `CanvasGroup`
/// of its own object or above it is faded out whole.
class StaysOverBubbles final : public UiElement {
public:
    /// Adds where those that show fall on the display that `eye` draws, in shares of its height from its bottom
    /// left corner.
    static void Gather(const Camera& eye, std::vector<Rect>& overhead);

    static void Describe(TypeBuilder<StaysOverBubbles>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Rect> OnDisplay(const Camera& eye) const;
};

} // namespace Engine
