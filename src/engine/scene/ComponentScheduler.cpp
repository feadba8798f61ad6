/*
 * Starts and updates running components and frees what was destroyed. A component switched on
 * waits in newcomers until the next Run starts it and inserts it, by order, into the lists of the
 * passes it is not idle in. Switching off or going idle only raises needsSweep, so stale pointers
 * stay listed until Collect sweeps them out.
 */
#include "engine/scene/ComponentScheduler.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Engine {
namespace {

std::uint8_t BitOf(std::size_t list) {
    return static_cast<std::uint8_t>(1u << list);
}

} // namespace

void ComponentScheduler::OnRunningChanged(Component& component) {
    if (component.lifecycle.running)
        newcomers.push_back(&component);
    else
        needsSweep = true;
}

// Nothing here clears the idle bit and List honours it, so switching the component off and on
// again does not bring it back into that pass.
void ComponentScheduler::MarkIdle(Component& component, UpdatePass pass) {
    component.lifecycle.idleIn |= BitOf(static_cast<std::size_t>(pass));
    needsSweep = true;
}

void ComponentScheduler::Run(UpdatePass pass) {
    StartNewcomers();
    switch (pass) {
    case UpdatePass::Fixed:
        return UpdateAll<&Component::OnFixedUpdate>(pass);
    case UpdatePass::Frame:
        return UpdateAll<&Component::OnUpdate>(pass);
    case UpdatePass::Late:
        return UpdateAll<&Component::OnLateUpdate>(pass);
    }
}

template<void (Component::*Update)()>
void ComponentScheduler::UpdateAll(UpdatePass pass) {
    // The lists change only between passes.
    for (Component* component : lists[static_cast<std::size_t>(pass)]) {
        // Caught inside the loop, so one component's exception does not cost the rest their
        // update.
        try {
            if (component->lifecycle.running)
                (component->*Update)();
        } catch (...) {
            component->LogException();
        }
    }
}

void ComponentScheduler::StartNewcomers() {
    while (!newcomers.empty()) {
        // OnStart may switch on more components, which grows newcomers and can reallocate it.
        // Hence the fixed count and the indexing; late arrivals form the next round.
        const std::size_t count = newcomers.size();
        if (!std::ranges::is_sorted(newcomers, {}, &Component::Order))
            std::ranges::stable_sort(newcomers, {}, &Component::Order);

        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *newcomers[i];
            // Marked as started before the call, so OnStart is not repeated when the component is
            // switched on again.
            if (component.lifecycle.running && !std::exchange(component.lifecycle.started, true))
                component.Run(&Component::OnStart);
            // Asked again because OnStart may have switched it off.
            if (component.lifecycle.running)
                List(component);
        }
        newcomers.erase(newcomers.begin(), newcomers.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void ComponentScheduler::List(Component& component) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Prevents duplicates when a component returns before a sweep. Listed in Fixed (bit 1) and
        // idle in Late (bit 4) gives 5, so only the Frame list (bit 2) takes it.
        if ((component.lifecycle.listedIn | component.lifecycle.idleIn) & BitOf(i))
            continue;

        component.lifecycle.listedIn |= BitOf(i);
        // Goes behind those of equal order, so ties run in the order they were listed.
        lists[i].insert(std::ranges::upper_bound(lists[i], component.Order(), {}, &Component::Order),
                        &component);
    }
}

void ComponentScheduler::Sweep() {
    if (!std::exchange(needsSweep, false))
        return;

    std::erase_if(newcomers, [](const Component* component) { return !component->lifecycle.running; });
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::erase_if(lists[i], [bit = BitOf(i)](Component* component) {
            const bool leaves = !component->lifecycle.running || (component->lifecycle.idleIn & bit);
            if (leaves)
                component->lifecycle.listedIn &= ~bit;
            return leaves;
        });
    }
}

void ComponentScheduler::Collect() {
    // Callbacks and destructors may destroy still more.
    do {
        for (const auto& destroy : std::exchange(deferred, {}))
            Log::Guard(destroy);

        // Must precede the freeing below, because the sweep reads each component through its
        // pointer.
        Sweep();
        std::exchange(buried, {}).clear();
    } while (!deferred.empty() || !buried.empty());
}

} // namespace Engine
