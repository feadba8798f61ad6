/*
 * Answers whether a pointer lies over a screen that blocks the world, by asking the raycasters of
 * the enabled components in turn until one hits. Components enter and leave the shared list as
 * they are enabled and disabled.
 */
#include "game/input/polled/InputBlockingRaycaster.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

#include <vector>

namespace Marovane::InputManagement {
namespace {

struct Blockers {
    std::vector<const InputBlockingRaycaster*> enabled; ///< In the order in which they were enabled.
    std::vector<RaycastResult> raycastResults;
};

} // namespace

bool InputBlockingRaycaster::IsBlocking(const PointerEventData& eventData) {
    auto& [blockers, raycastResults] = Global<Blockers>();

    // Clearing once is enough: the loop returns at the first hit, so the list is still empty when
    // the next raycaster is asked.
    raycastResults.clear();
    for (const InputBlockingRaycaster* blocker : blockers) {
        if (blocker->raycaster)
            blocker->raycaster->Raycast(eventData, raycastResults);
        if (!raycastResults.empty())
            return true;
    }
    return false;
}

void InputBlockingRaycaster::OnCreate() {
    raycaster = Owner().GetComponent<Raycaster>();
    if (!raycaster)
        Log::Error("The InputBlockingRaycaster of '{}' has no raycaster beside it", Owner().FullPath());
}

void InputBlockingRaycaster::OnEnable() {
    Global<Blockers>().enabled.push_back(this);
}

void InputBlockingRaycaster::OnDisable() {
    std::erase(Global<Blockers>().enabled, this);
}

} // namespace Marovane::InputManagement
