#pragma once

#include "framework/services/localization/LocalizerService.h"

namespace Tolvex::Services {

/// Gives the active language's font to a Label whose text is set by code. It stands down beside a
/// LocalizedText, which does that itself.
class LocalizedFont final : public Component, public ILanguageChangedReceiver {
public:
    void OnLanguageChanged() override { UpdateFont(); }

    static void Describe(TypeBuilder<LocalizedFont>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateFont();

    Ref<Font> baseFont; ///< The label's own, unless one is given.
};

} // namespace Tolvex::Services
