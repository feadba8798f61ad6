/*
 * Swaps a label's font for the active language's override and puts the base font back when there
 * is none. OnCreate notes the base font, OnEnable applies the right one and registers for
 * switches, and OnDisable ends the registration.
 */
#include "framework/services/localization/labels/LocalizedFont.h"

#include "engine/ui/text/Label.h"
#include "framework/services/localization/Localizer.h"
#include "framework/services/localization/labels/LocalizedText.h"

namespace Tolvex::Services {

void LocalizedFont::OnCreate() {
    // Read before UpdateFont first runs. Later the label may wear a replacement, which would then
    // pass for its own font.
    if (!baseFont)
        baseFont = Owner().RequireComponent<Label>().GetFont();
    if (Owner().GetComponent<LocalizedText>())
        SetEnabled(false);
}

void LocalizedFont::OnEnable() {
    // Switches made while this was disabled were not heard, so the font is brought up to date
    // here.
    UpdateFont();
    Localizer::RegisterLanguageChangeCallback(*this);
}

void LocalizedFont::OnDisable() {
    Localizer::DeregisterLanguageChangeCallback(*this);
}

void LocalizedFont::UpdateFont() {
    const Ref<Font> overrideFont = Localizer::OverrideFont();
    Owner().RequireComponent<Label>().SetFont(overrideFont ? overrideFont : baseFont);
}

void LocalizedFont::Describe(TypeBuilder<LocalizedFont>& type) {
    type.Field("baseFont", &LocalizedFont::baseFont);
}

} // namespace Tolvex::Services
