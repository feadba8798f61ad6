#pragma once

#include "engine/ui/events/InputModule.h"

#include <map>

namespace Tolvex::EventSystems {

/// The engine's base already holds the event system and the operations that all our modules share.
using TolvexBaseInputModule = InputModule;

enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

/// One pointer's record, with what its button did in this frame.
struct MouseButtonEventData {
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;

    bool PressedThisFrame() const;
    bool ReleasedThisFrame() const;
};

struct MouseState {
    std::array<MouseButtonEventData, 3> trackedButtons;

    const MouseButtonEventData& operator[](MouseButton button) const {
        return trackedButtons[static_cast<std::size_t>(button)];
    }

    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
};

/// Keeps a record for each pointer, and turns its presses and movements into events. Moving from one object
/// onto another clears the selection, so that hovering takes the focus away from navigation.
class TolvexPointerInputModule : public TolvexBaseInputModule {
public:
    // Touches go by their finger's id.
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr int kFakeTouchesId = -4;

    static bool ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold);

    /// Ends all hovering, drops the records and clears the selection.
    void DeactivateModule() override;

protected:
    MouseState GetMousePointerEventData();
    MouseButtonEventData GetTouchPointerEventData(const TouchState& touch);

    /// The topmost object at the pointer's position.
    RaycastResult Raycast(const PointerEventData& pointer);

    void ProcessMousePress(const MouseButtonEventData& button);
    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);

private:
    /// Made at that position on first use, and unmarked for a new frame.
    PointerEventData& RecordOf(int id, Vec2 position);

    void Press(PointerEventData& pointer);
    void Release(PointerEventData& pointer);

    /// Records are emptied, never removed: a handler may deactivate the module in the middle of an event.
    std::map<int, PointerEventData> pointerData;
    std::set<int> knownPointers;
    std::vector<RaycastResult> hits;
};

} // namespace Tolvex::EventSystems
