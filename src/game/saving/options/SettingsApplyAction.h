#pragma once

#include "engine/scene/assets/Asset.h"
#include "game/saving/options/PlayerOptionsCollection.h"

#include <memory>

namespace Marovane::Saving {

/// Carries one option, or a few, into the running game. It does nothing when its option cannot be read.
/// The values may come from a file edited by hand: an applier must survive any of them.
class ISettingsApplier {
public:
    virtual ~ISettingsApplier() = default;

    virtual void Apply(const PlayerOptionsCollection& options) const = 0;
};

using SettingsAppliers = std::vector<std::shared_ptr<const ISettingsApplier>>;

/// In order, passing over empty entries.
inline void ApplyAll(const SettingsAppliers& appliers, const PlayerOptionsCollection& options) {
    for (const auto& applier : appliers) {
        if (applier)
            applier->Apply(options);
    }
}

/// An authored applier.
class SettingsApplyAction : public Asset, public ISettingsApplier {};

} // namespace Marovane::Saving
