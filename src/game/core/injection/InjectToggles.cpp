/*
 * Keeps one toggle for each interface of a provider and switches them as a group.
 */
#include "game/core/injection/InjectToggles.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Marovane {

InjectToggle& InjectToggles::Add(std::unique_ptr<InjectToggle> toggle) {
    for (const auto& existing : toggles) {
        if (existing->Interface() == toggle->Interface())
            throw std::logic_error(fmt::format("'{}' is provided twice", toggle->Interface().Name()));
    }
    // The reference is to the toggle on the heap, not to the vector's slot, so it stays valid as
    // more are added.
    return *toggles.emplace_back(std::move(toggle));
}

void InjectToggles::Activate() {
    for (const auto& toggle : toggles)
        toggle->Activate();
}

void InjectToggles::Deactivate() {
    for (const auto& toggle : toggles)
        toggle->Deactivate();
}

} // namespace Marovane
