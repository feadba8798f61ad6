#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/input/IPlayerInput.h"
#include "game/input/cursor/Cursor2D.h"

namespace Marovane::InputManagement {

/// Puts a Cursor2D under the pointer just before each frame is drawn, and blocks it while the player is not
/// pointing and clicking.
class MoveCursorToPointer final : public Component {
public:
    void SetCursor(Cursor2D& cursor) { cursor2D = &cursor; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void FollowPointer();

    Handle<Cursor2D> cursor2D;
    InjectReference<IPlayerInput> input;
    InjectReference<IActuationSelector> actuationSelector;
    bool isFollowing = true;
};

} // namespace Marovane::InputManagement
