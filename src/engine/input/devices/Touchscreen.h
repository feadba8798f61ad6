#pragma once

#include "engine/input/InputDevice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A touch as the current update sees it.
struct Finger {
    int index = 0;    ///< Its slot; a lone finger has slot 0.
    TouchState touch; ///< Stationary in an update that brought no report.
};

/// The only pointer: real fingers and the mouse both feed it.
///
/// A touch gives at most one report per update (began, moved or ended) and the rest waits, so that whoever
/// polls once a frame sees the beginning and the end of even the shortest tap.
class Touchscreen final : public InputDevice {
public:
    /// Whatever tells the feeder's fingers apart.
    using ContactId = std::int64_t;

    static constexpr int slotCount = 10;
    static constexpr float tapDuration = 0.2f; ///< Unscaled seconds.
    static constexpr float tapRadius = 18.0f;  ///< Pixels.

    Touchscreen();

    /// An eleventh finger is ignored, and so is the move or end of a contact that is not down.
    void BeginTouch(ContactId contact, Vec2 position);
    void MoveTouch(ContactId contact, Vec2 position);
    void EndTouch(ContactId contact, Vec2 position);

    /// Cancels every touch that is down.
    void QueueReset() override;

    /// Whether a contact is on the glass as far as the feeder has told, which may be ahead of the updates.
    bool IsDown(ContactId contact) const;
    bool IsAnyDown() const;

    /// By slot. A finger is still listed in the update in which it lifts.
    std::span<const Finger> ActiveFingers() const { return activeFingers; }

    /// The listed touch that began while no other finger was down, or null.
    const TouchState* PrimaryTouch() const;

    InputControl& primaryTouch = AddControl({.path = "primaryTouch", .rest = TouchState{}});
    InputControl& press = AddControl({.path = "press", .usage = "PrimaryAction"});
    InputControl& tap = AddButton("primaryTouch/tap"); ///< Pulses within the update that ends a tap.

private:
    struct Slot {
        std::optional<ContactId> contact; ///< Set while a finger is on the glass.
        TouchState latest;                ///< The newest report queued.
        std::vector<TouchState> waiting;
        TouchState current; ///< Of phase None when no finger is listed.
        InputControl* control = nullptr;
    };

    void Update() override;
    void Advance(Slot& slot);
    void PublishReport(const Slot& slot);

    Slot* FindSlot(std::optional<ContactId> contact);
    static void Finish(Slot& slot, TouchPhase phase);

    std::array<Slot, slotCount> slots;
    std::vector<Finger> activeFingers;
    int touchCount = 0;
};

} // namespace Engine
