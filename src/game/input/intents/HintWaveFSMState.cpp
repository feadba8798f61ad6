/*
 * One sphere query on entry gathers the interactables around the character and sorts them by
 * distance; each update then beeps those that a growing reach has passed. Enter must run before
 * Update, because it fills the list, restarts the stopwatch and rewinds the index that Update
 * advances.
 */
#include "game/input/intents/HintWaveFSMState.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/input/intents/StyleIntentBroadcaster.h"

#include <algorithm>
#include <array>

namespace Marovane::InputManagement {

HintWaveFSMState::HintWaveFSMState(IActorMotor& source, float radius, float duration, Trigger transition,
                                   Trigger resetTransition, Filter filter)
    : source(&source),
      radius(radius),
      duration(duration),
      transition(std::move(transition)),
      resetTransition(std::move(resetTransition)),
      filter(filter) {
    emitList.reserve(maxQueryColliders);
}

void HintWaveFSMState::Enter() {
    const Vec3 origin = source->Position();

    std::array<Collider*, maxQueryColliders> colliders;
    const int count = Physics::OverlapSphere(origin, radius, colliders);
    for (const Collider* collider : std::span(colliders).first(count)) {
        IInteractable* interactable = FindInteractable(*collider);
        // Several colliders can lead to the same interactable, which would otherwise beep once for
        // each.
        const auto isListed = [&](const Target& target) { return target.interactable.Get() == interactable; };
        if (!interactable || std::ranges::any_of(emitList, isListed) ||
            (filter && !filter(*interactable, origin)))
            continue;

        // The distance is fixed here, so later movement of either side does not change when the
        // beep comes.
        const Vec3 position = dynamic_cast<Component&>(*interactable).GetTransform().Position();
        emitList.push_back({interactable, glm::distance(origin, position)});
    }
    std::ranges::sort(emitList, {}, &Target::distance);

    stopwatch = Stopwatch::Create();
    nextToBeep = 0;
}

void HintWaveFSMState::Update(float /*delta*/) {
    const float elapsed = stopwatch.Elapsed();
    // With a radius of 10 and a duration of 2, the reach is 2.5 after half a second.
    const float reach = radius * elapsed / duration;

    // A long frame may pass several targets at once. The sort lets the loop stop at the first one
    // out of reach, and a destroyed one is stepped over without a beep.
    while (nextToBeep < emitList.size() && emitList[nextToBeep].distance <= reach) {
        if (IInteractable* interactable = emitList[nextToBeep++].interactable.Get())
            interactable->BeepHint();
    }

    if (elapsed >= duration)
        transition->Set();
}

void HintWaveFSMState::Exit() {
    resetTransition->Clear();
    emitList.clear();
}

} // namespace Marovane::InputManagement
