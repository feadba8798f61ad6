#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/input/InputQueries.h"

#include <vector>

namespace Engine {

class Camera;
class GameObject;
class Raycaster;

/// One object under the pointer.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Raycaster> module;
    float distance = 0.0f;
    int index = 0; ///< Its place among the results before they were sorted.
    int depth = 0; ///< Higher is drawn later.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vec3 worldPosition{0.0f};
    Vec3 worldNormal{0.0f};
    Vec2 screenPosition{0.0f};

    /// None for a canvas that lies flat on the display.
    Camera* EventCamera() const;
};

struct BaseEventData {
    /// Set by a handler to keep the input module from acting on the same input again.
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
    Vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

/// What is known of one pointer, kept from frame to frame. Positions are pixels from the bottom left.
struct PointerEventData : BaseEventData {
    int pointerId = -1;
    MouseButton button = MouseButton::Left;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    Vec2 scrollDelta{0.0f}; ///< In notches of the wheel.
    Vec2 pressPosition{0.0f};
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;

    Handle<GameObject> pointerEnter;
    std::vector<Handle<GameObject>> hovered;
    Handle<GameObject> pointerPress;    ///< Who took the press.
    Handle<GameObject> rawPointerPress; ///< What was under it.
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta != Vec2(0.0f); }
    bool IsScrolling() const { return scrollDelta != Vec2(0.0f); }
    Camera* PressEventCamera() const { return pressRaycast.EventCamera(); }
    Camera* EnterEventCamera() const { return currentRaycast.EventCamera(); }
};

} // namespace Engine
