/*
 * Hooks FollowPointer to the start of rendering for as long as the component is enabled, so each
 * call reads the selected scheme and the input's position afresh, then moves, blocks or unblocks
 * the cursor to suit.
 */
#include "game/input/cursor/MoveCursorToPointer.h"

#include "engine/graphics/Graphics.h"

#include <utility>

namespace Marovane::InputManagement {

void MoveCursorToPointer::OnEnable() {
    Graphics::OnBeginRendering().Add(this, &MoveCursorToPointer::FollowPointer);
}

void MoveCursorToPointer::OnDisable() {
    Graphics::OnBeginRendering().Remove(this, &MoveCursorToPointer::FollowPointer);
}

void MoveCursorToPointer::FollowPointer() {
    if (!cursor2D)
        return;

    const bool isPointing = actuationSelector->Current() == ActuationScheme::PointClick;
    const std::optional<Vec2> position = isPointing ? input->GetCursorPosition() : std::nullopt;
    // isFollowing starts true, so a first frame without a position still calls Block.
    const bool wasFollowing = std::exchange(isFollowing, position.has_value());

    if (isFollowing && !wasFollowing)
        cursor2D->Unblock();
    else if (!isFollowing && wasFollowing)
        cursor2D->Block();

    if (position)
        cursor2D->Move(*position);
}

} // namespace Marovane::InputManagement
