#pragma once

#include "engine/ui/UiElement.h"

#include <span>

namespace Engine {

/// For a rectangle of a canvas in the world, such as a speech bubble: it moves sideways to stay within the edges
/// of the display, and where two of them would cover one another there, the lower keeps its place and the upper
/// rises clear of it, so that both can be read. It keeps under what a screen shows at the top of the display
/// with `StaysOverBubbles`, as the purse. Those with this component are laid out together, once a frame,
/// from their own places, each at its full size: one that grows or shrinks by its scale, as a bubble does while
/// it shows, does so where it will stand.
///
/// It need not face the eye squarely: a bubble turned towards whoever its speaker talks to, or upright under a
/// camera that looks down, is moved until what the display shows of it stands where the layout wants it.
/// Its `tail`, if it has one, slides back along it, so that it still points at the place it came from.
///
/// Only one whose place, the middle of its bottom edge where it stands of itself, is in view, or near enough to
/// an edge that being cut there is all that is wrong with it, is brought in whole. One that stands over somebody
/// further off beside the display, under it or behind the eye stays at its place and fades out, since it would
/// point at nobody, and fades back in once its place is in view again; and so does one beside the display that
/// would fill more than a third of its height, as over somebody just under a camera that looks down on them.
class StaysClearOfOthers final : public UiElement {
public:
    /// Of the display's height, kept between two of them.
    float gap = 0.008f;
    /// Of the display's height, kept free at its sides: as far as a screen's buttons keep from them, 24 points
    /// of a display 720 high.
    float margin = 0.033f;
    /// How fast it rises or settles, in its own units a second.
    float speed = 900.0f;
    /// A child that stays over its own place, as far as `tailInset` from its ends allows.
    Handle<RectTransform> tail;
    /// In its own units: as near its ends as the tail comes, clear of its round corners.
    float tailInset = 36.0f;

    static void Describe(TypeBuilder<StaysClearOfOthers>& type);

    /// How far it stands from its own place now, in its parent's units.
    Vec2 Offset() const { return offset; }

    /// Hands in what stands on the display in this frame, as the names over heads do: rectangles in shares of its
    /// height from its bottom left corner, which those laid out rise clear of and never move. They count in this
    /// frame and the next, so whichever of the two layouts comes first in a frame, and are forgotten after.
    static void KeepClearOf(std::span<const Rect> standing);

    void Style(DrawState& state) const override { state.tint.a *= shown; }

private:
    struct Footprint;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void LayOutAll();
    /// Where it would fall on the display, standing `at` from its own place.
    std::optional<Footprint> Measure(Vec2 at);
    bool IsItsPlaceInView() const;
    /// The offset that brings its footprint from `from` to `to`, where the display shows it.
    Vec2 OffsetThatMoves(const Footprint& from, const Rect& to);
    void FollowWithTail();

    Vec2 home{0.0f}; ///< Where its rectangle stands of itself.
    Vec2 tailHome{0.0f};
    Vec2 offset{0.0f};
    Vec2 target{0.0f};
    bool isPlaceInView = true;
    float shown = 1.0f;
    bool isShownKnown = false; ///< Not yet after it is enabled: it starts as it is, without a fade.
};

} // namespace Engine
