#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/flow/FlowComponent.h"
#include "framework/services/localization/LocalizerService.h"
#include "game/widgets/controls/HorizontalSwapper.h"
#include "game/widgets/settings/SettingsWidget.h"

// The widgets that only a settings page uses, and the row that picks one of all five.

namespace Marovane::UI {

class SettingsHeader final : public SettingsWidget {
public:
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::Header; }

private:
    void Show(const IValueHandle&) override {}
    void Store(IValueHandle&) const override {}
    void StartListening() override {}
    void StopListening() override {}
};

class SettingsSwapper final : public SettingsWidget {
public:
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::SwapperField; }

    static void Describe(TypeBuilder<SettingsSwapper>& type);

private:
    void Show(const IValueHandle& handle) override;
    void Store(IValueHandle& handle) const override { handle.SetIntValue(swapper->Value()); }
    void StartListening() override;
    void StopListening() override { swapper->onValueChanged.RemoveAllOf(*this); }

    Handle<HorizontalSwapper> swapper;
};

/// Counts its clicks, so that a click is a change of value like any other.
class SettingsButton final : public SettingsWidget, public ILanguageChangedReceiver {
public:
    ValueDisplayMode DisplayMode() const override { return ValueDisplayMode::Button; }
    void OnLanguageChanged() override { ShowCaption(); }

    static void Describe(TypeBuilder<SettingsButton>& type);

private:
    void Show(const IValueHandle& handle) override;
    void Store(IValueHandle& handle) const override { handle.SetIntValue(counter); }
    void StartListening() override;
    void StopListening() override;
    void ShowCaption() const;

    Handle<Button> button;
    Handle<Label> buttonText;

    std::optional<Stringable> buttonName;
    int counter = 0;
};

/// One row of a settings page: shows its SettingsData in whichever widget suits it, and writes edits back.
class SettingsItemFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SettingsItemFlowComponent>& type);

private:
    void OnInit() override;
    void OnChanged() override;
    void OnFlowUpdate() override;

    std::array<Handle<SettingsWidget>, 5> Modules() const {
        return {header, slider, toggle, swapper, button};
    }

    SerializedFlowField data;
    Handle<SettingsWidget> header;
    Handle<SettingsWidget> slider;
    Handle<SettingsWidget> toggle;
    Handle<SettingsWidget> swapper;
    Handle<SettingsWidget> button;

    Handle<SettingsWidget> activeModule;
};

} // namespace Marovane::UI
