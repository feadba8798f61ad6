/*
 * Buffers what the feeder reports between updates and replays it at no more than one report per
 * touch and update. BeginTouch, MoveTouch and EndTouch write to a slot's `latest` and `waiting`;
 * Update moves the front of each queue into `current`, rebuilds the list of fingers and then
 * publishes. A slot is free for the feeder as soon as its contact is cleared, even while its last
 * reports still wait to be played.
 */
#include "engine/input/devices/Touchscreen.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace Engine {
namespace {

InputValue PositionOf(const InputValue& touch) {
    return touch.As<TouchState>().position;
}

bool IsFresh(const TouchState& touch) {
    return touch.phase != TouchPhase::None && touch.phase != TouchPhase::Stationary;
}

} // namespace

Touchscreen::Touchscreen() : InputDevice("Touchscreen") {
    AddDerived(primaryTouch, {.path = "primaryTouch/position", .alias = "position", .usage = "Point"},
               PositionOf);

    for (int index = 0; index < slotCount; ++index)
        slots[index].control = &AddControl({.path = "touch" + std::to_string(index), .rest = TouchState{}});
    activeFingers.reserve(slotCount);
}

void Touchscreen::BeginTouch(ContactId contact, Vec2 position) {
    // The same contact again means that its end was lost on the way here.
    if (Slot* stale = FindSlot(contact))
        Finish(*stale, TouchPhase::Canceled);

    Slot* slot = FindSlot(std::nullopt);
    if (!slot || !IsEnabled())
        return;

    // isPrimary is worked out before the contact is stored below; the other way round IsAnyDown
    // would count this very finger, and no touch would be primary.
    slot->latest = {.id = ++touchCount,
                    .phase = TouchPhase::Began,
                    .position = position,
                    .startPosition = position,
                    .startTime = Time::UnscaledNow(),
                    .isPrimary = !IsAnyDown()};
    slot->contact = contact;
    slot->waiting.push_back(slot->latest);
}

void Touchscreen::MoveTouch(ContactId contact, Vec2 position) {
    Slot* slot = FindSlot(contact);
    if (!slot || slot->latest.position == position)
        return;

    slot->latest.phase = TouchPhase::Moved;
    slot->latest.position = position;

    // Moves in a row shrink to the newest, while Began is not overwritten: Began, Moved, Moved
    // waits as Began, Moved. No distance is lost, since Advance takes the delta from the
    // positions.
    if (!slot->waiting.empty() && slot->waiting.back().phase == TouchPhase::Moved)
        slot->waiting.back() = slot->latest;
    else
        slot->waiting.push_back(slot->latest);
}

void Touchscreen::EndTouch(ContactId contact, Vec2 position) {
    Slot* slot = FindSlot(contact);
    if (!slot)
        return;

    TouchState& touch = slot->latest;
    touch.position = position;
    // Only the start and the end are compared, so a finger that strays and comes back in time
    // still taps. 0.15 seconds and 10 pixels make a tap; the time limit itself still passes, a
    // distance of exactly 18 pixels does not.
    touch.isTap = Time::UnscaledNow() - touch.startTime <= tapDuration &&
                  glm::distance(position, touch.startPosition) < tapRadius;
    Finish(*slot, TouchPhase::Ended);
}

void Touchscreen::QueueReset() {
    for (Slot& slot : slots) {
        if (slot.contact)
            Finish(slot, TouchPhase::Canceled);
    }
}

bool Touchscreen::IsDown(ContactId contact) const {
    return std::ranges::any_of(slots, [&](const Slot& slot) { return slot.contact == contact; });
}

bool Touchscreen::IsAnyDown() const {
    return std::ranges::any_of(slots, [](const Slot& slot) { return slot.contact.has_value(); });
}

const TouchState* Touchscreen::PrimaryTouch() const {
    // With no finger down every slot is free, so a primary touch always takes the first.
    const TouchState& touch = slots.front().current;
    return touch.isPrimary ? &touch : nullptr;
}

void Touchscreen::Update() {
    // The list is complete before any listener runs, so all of them see the same fingers.
    activeFingers.clear();
    for (int index = 0; index < slotCount; ++index) {
        Advance(slots[index]);
        if (slots[index].current.phase != TouchPhase::None)
            activeFingers.push_back({index, slots[index].current});
    }

    for (const Slot& slot : slots) {
        if (IsFresh(slot.current))
            PublishReport(slot);
    }
}

// Takes a slot one step on. A Began and an Ended queued together come out in two updates, the
// third clears the slot, and a next touch that is already waiting begins in the fourth.
void Touchscreen::Advance(Slot& slot) {
    TouchState& current = slot.current;

    // One update without a finger lies between two touches, or gestures would run into each other.
    if (current.phase == TouchPhase::Ended || current.phase == TouchPhase::Canceled) {
        current = {};
        return;
    }

    if (!slot.waiting.empty()) {
        const Vec2 previousPosition = current.position;
        current = slot.waiting.front();
        slot.waiting.erase(slot.waiting.begin());
        // A beginning gets no delta, as the position before it is not a point of this touch.
        if (current.phase != TouchPhase::Began)
            current.delta = current.position - previousPosition;
    } else if (current.IsInProgress()) {
        current.phase = TouchPhase::Stationary;
        current.delta = Vec2(0.0f);
    }
}

void Touchscreen::PublishReport(const Slot& slot) {
    const TouchState& touch = slot.current;

    Set(*slot.control, touch);
    if (touch.isPrimary) {
        Set(primaryTouch, touch);
        Set(press, touch.IsInProgress());
        Set(tap, touch.isTap);
    }
    // The controls are set before this so that they go out together. The second Publish below
    // drops `tap` again, which makes it a pulse.
    Publish(touch.phase == TouchPhase::Canceled);

    Set(tap, false);
    Publish();
}

Touchscreen::Slot* Touchscreen::FindSlot(std::optional<ContactId> contact) {
    const auto found = std::ranges::find(slots, contact, &Slot::contact);
    return found == slots.end() ? nullptr : &*found;
}

// Queues a copy of `latest`, so the caller sets the position and isTap first. Clearing the contact
// frees the slot at once; a later move or end of that contact finds nothing.
void Touchscreen::Finish(Slot& slot, TouchPhase phase) {
    slot.latest.phase = phase;
    slot.waiting.push_back(slot.latest);
    slot.contact.reset();
}

} // namespace Engine
