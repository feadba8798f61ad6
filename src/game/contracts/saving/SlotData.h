#pragma once

#include "framework/core/text/Stringable.h"

#include <memory>

namespace Engine {
class Texture;
}

namespace Marovane {

enum class SlotState {
    Pending, ///< Not read yet, or not readable just now: there may be a career in it.
    Empty,
    Valid,
    Corrupt,
    Unreachable, ///< Its folder cannot be used: there may be a career in it, which nothing can reach for now.
    Unreadable,  ///< Its file is there but cannot be read: it may still be a career, which is left alone.
};

/// Whether its file or its folder cannot be opened just now: what is in it may yet be recovered, so it is
/// neither played, begun afresh over nor deleted.
constexpr bool IsOutOfUse(SlotState state) {
    return state == SlotState::Unreachable || state == SlotState::Unreadable;
}

/// What the save-slot screen shows of one slot.
struct SlotData {
    std::shared_ptr<const Texture> snapshot{}; ///< The view when the game was saved, if the save has one.
    Stringable milestone{};                    ///< The slot's title.
    int money = 0;
    SlotState slotState = SlotState::Pending;
    Stringable loadButtonText{}; ///< Left for the screen to fill.

    bool operator==(const SlotData&) const = default;

    /// For a screen's change detection.
    std::size_t Hash() const {
        std::size_t hash = std::hash<const Texture*>()(snapshot.get());
        const auto mix = [&](auto part) { hash = hash * 31 + static_cast<std::size_t>(part); };

        mix(milestone.Hash());
        mix(money);
        mix(slotState);
        mix(loadButtonText.Hash());
        return hash;
    }
};

} // namespace Marovane
