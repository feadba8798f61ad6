#pragma once

#include "engine/scene/data/TypeBuilder.h"
#include "game/saving/options/SettingsApplyAction.h"

#include <string>

namespace Marovane::InputManagement {

/// Where a target with a pen tablet switches its device by the player's option. The phone has none, so the
/// option is stored and has no effect.
class UseWintabSettingsApplyAction final : public Saving::SettingsApplyAction {
public:
    static void Describe(TypeBuilder<UseWintabSettingsApplyAction>& type) {
        type.Field("key", &UseWintabSettingsApplyAction::key);
        type.Field("layoutName", &UseWintabSettingsApplyAction::layoutName);
    }

    void Apply(const Saving::PlayerOptionsCollection&) const override {}

    std::string key = "UseWintab";
    std::string layoutName = "Wintab Pen";
};

} // namespace Marovane::InputManagement
