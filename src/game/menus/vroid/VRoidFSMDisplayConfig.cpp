/*
 * Builds the machine that opens and closes the avatar screen from the settings. It has only the
 * disabled state if the service is unavailable. Otherwise it moves between disabled, hidden and
 * displayed, driven by a check of the service and by two triggers that the screens' events set.
 */
#include "game/menus/vroid/VRoidFSMDisplayConfig.h"

#include "framework/services/localization/Localizer.h"
#include "game/menus/vroid/VRoidMenuStates.h"

namespace Marovane::Menus {

using Tolvex::Platform::VRoid;

void VRoidFSMDisplayConfig::Describe(TypeBuilder<VRoidFSMDisplayConfig>& type) {
    type.Field("vroidAvatarSelection", &VRoidFSMDisplayConfig::vroidAvatarSelection).Required();
    type.Field("resetAvatarSelection", &VRoidFSMDisplayConfig::resetAvatarSelection).Required();
    type.Field("debugMode", &VRoidFSMDisplayConfig::debugMode);
}

FSMMachinePtr VRoidFSMDisplayConfig::CreateFSM(UI::SettingsUI& settingsUI) const {
    auto builder = FSMMachine::Build();
    const auto disabled = builder.AddState<VRoidDisabledState>(settingsUI);

    if (VRoid::IsAvailable()) {
        auto context = std::make_shared<VRoidMenuContext>(settingsUI);
        // Marked as the state to start in. If the feature is not offered, the transition below
        // goes on to the disabled state.
        const auto hidden = builder.AddState(std::make_shared<VRoidHiddenState>(context, settingsUI), true);
        const auto display =
            builder.AddState<VRoidDisplayState>(context, vroidAvatarSelection, resetAvatarSelection);
        builder.AddState<VRoidDisposeState>(context);

        // A guest fixes the language, and brings no model of the player's own.
        const auto isOffered = [] { return VRoid::IsInitialized() && !Localizer::IsFixed(); };
        builder.AddTransition(isOffered, disabled, hidden);
        // Checked from the hidden state only, so a screen that is open stays until it is closed.
        builder.AddTransition([isOffered] { return !isOffered(); }, hidden, disabled);
        builder.AddTransition(When(context->openVRoidTrigger), hidden, display);
        builder.AddTransition(When(context->closeVRoidTrigger), display, hidden);

        // The handler holds a plain pointer and so does not keep the context alive. It is
        // registered under the context and is valid only as long as that exists.
        settingsUI.Data().onOpenVRoidMenu.Add(context.get(),
                                              [trigger = &context->openVRoidTrigger] { trigger->Set(); });
        context->ui.Data().onClose.Add(context.get(),
                                       [trigger = &context->closeVRoidTrigger] { trigger->Set(); });
    }
    return builder.Finish(true, true, debugMode);
}

} // namespace Marovane::Menus
