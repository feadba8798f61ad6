#pragma once

#include "game/core/fsm/IFSMState.h"
#include "game/screens/menu/SettingsUI.h"
#include "game/venue/settings/SettingsOptions.h"

namespace Marovane::VenueFlow {

/// The menu in which the settings pages run. It outlives their states.
class ISettingsPageContext {
public:
    virtual ~ISettingsPageContext() = default;
    virtual UI::SettingsUI& SettingsUI() = 0;
};

/// One page of rows. They are read from the options on entry, and written to them as the player edits.
class SettingsPageFSMState final : public IFSMState {
public:
    SettingsPageFSMState(ISettingsPageContext& context, Stringable title,
                         std::vector<SettingsOptionPtr> options)
        : context(context), title(std::move(title)), options(std::move(options)) {}

    void Enter() override {
        UI::SettingsObjectData& screen = context.SettingsUI().Data();
        screen.currentCategoryTitle = title;
        screen.settingsFields.clear();
        savedHandle.clear();

        for (const SettingsOptionPtr& option : options)
            savedHandle.push_back(screen.settingsFields.emplace_back(option->ToUIValue()).handle);
    }

    void Update(float) override {
        const std::vector<UI::SettingsData>& rows = context.SettingsUI().Data().settingsFields;

        for (std::size_t i = 0; i < options.size(); ++i) {
            if (rows[i].handle != savedHandle[i]) {
                savedHandle[i] = rows[i].handle;
                options[i]->OverwriteWithUIValue(savedHandle[i]);
            }
        }
    }

private:
    ISettingsPageContext& context;
    Stringable title;
    std::vector<SettingsOptionPtr> options;
    std::vector<UI::ModularValueHandle> savedHandle;
};

} // namespace Marovane::VenueFlow
