/*
 * Holds the life cycle that the settings widgets share. Activate shows the value and then starts
 * listening, edits raise a flag through NoteUserChange, and ApplyUserInput stores them and lowers
 * it.
 */
#pragma once

#include "engine/ui/text/Label.h"
#include "game/widgets/settings/ISettingsComponent.h"

namespace Marovane::UI {

/// What the settings widgets do alike: the title, and telling the player's changes from their own.
class SettingsWidget : public Component, public ISettingsComponent {
public:
    void SetTitle(std::string text) final {
        if (title)
            title->SetText(std::move(text));
    }

    bool HasUserChanges() const final { return hasUserChanges; }

    void Activate(const IValueHandle& handle) override {
        Owner().SetActive(true);
        UpdateValues(handle);
        // Activating twice adds no second listener, and Deactivate stops listening only if it had
        // begun.
        if (!std::exchange(isListening, true))
            StartListening();
    }

    void Deactivate() override {
        if (std::exchange(isListening, false))
            StopListening();
        Owner().SetActive(false);
    }

    void UpdateValues(const IValueHandle& handle) final {
        Show(handle);
        // Cleared after Show, because setting a control may itself raise the flag through its
        // listener.
        hasUserChanges = false;
    }

    void ApplyUserInput(IValueHandle& handle) final {
        hasUserChanges = false;
        Store(handle);
    }

    static void Describe(TypeBuilder<SettingsWidget>& type) { type.Field("title", &SettingsWidget::title); }

protected:
    virtual void Show(const IValueHandle& handle) = 0;
    virtual void Store(IValueHandle& handle) const = 0;
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

    void NoteUserChange() { hasUserChanges = true; }

private:
    Handle<Label> title;
    bool hasUserChanges = false;
    bool isListening = false;
};

} // namespace Marovane::UI
