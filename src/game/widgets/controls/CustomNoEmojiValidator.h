#pragma once

#include "engine/ui/controls/InputField.h"

namespace Marovane::UI {

/// Refuses emoji and their like, and whatever the field's own font cannot draw.
class CustomNoEmojiValidator final : public InputValidator {
public:
    Handle<InputField> inputField; ///< Without one, the font is not asked.

    char32_t Validate(std::u32string_view text, int position, char32_t character) const override;
};

/// Gives a field that validator, and asks for the on-screen keyboard that has no emoji key.
class InputFieldMobileKeyboardValidator final : public Component {
public:
    static void Describe(TypeBuilder<InputFieldMobileKeyboardValidator>& type);

private:
    void OnEnable() override;

    Handle<InputField> inputField; ///< Its object's unless given.
    Ref<InputValidator> inputValidator;
    Ref<InputValidator> madeValidator; ///< Made at the first enabling when none is authored.
};

} // namespace Marovane::UI
