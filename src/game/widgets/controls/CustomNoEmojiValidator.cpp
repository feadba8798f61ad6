/*
 * Filters typed characters one by one and installs that filter on an input field. Validate gives
 * back a character to keep it, or 0 to refuse it. OnEnable sets the keyboard type and chooses
 * between the authored validator and one of its own.
 */
#include "game/widgets/controls/CustomNoEmojiValidator.h"

#include "engine/base/Text.h"
#include "engine/ui/text/Unicode.h"

namespace Marovane::UI {

char32_t CustomNoEmojiValidator::Validate(std::u32string_view, int, char32_t character) const {
    using Unicode::Category;
    if (inputField && !inputField->GetFont()->HasGlyph(character))
        return 0;

    // Characters above 0xFFFF take a surrogate pair in UTF-16, so they are refused as a whole
    // without a lookup: U+1F600 goes, and so do the rarer ideographs from U+20000.
    const Category category = character > 0xFFFF ? Category::Surrogate : Unicode::CategoryOf(character);
    Log::Info("[Emoji] {} unicode is {}", ToUtf8({&character, 1}), EnumName(category));

    // This reaches beyond emoji: '^' is a modifier symbol and is refused, and a combining accent
    // is refused while a ready-made 'é' passes.
    const bool isRefused = category == Category::NonSpacingMark || category == Category::Surrogate ||
                           category == Category::ModifierSymbol || category == Category::OtherSymbol;
    return isRefused ? 0 : character;
}

void InputFieldMobileKeyboardValidator::OnEnable() {
    InputField& field = inputField ? *inputField : Owner().RequireComponent<InputField>();
    field.keyboardType = KeyboardType::EmailAddress;

    // One made here is not kept in the authored field, where a copy of this object would share it.
    if (!inputValidator && !madeValidator) {
        const auto validator = std::make_shared<CustomNoEmojiValidator>();
        // Ties the validator to this field's font, so it cannot serve a field with another font.
        validator->inputField = &field;
        madeValidator = validator;
    }
    field.validator = inputValidator ? inputValidator : madeValidator;
}

void InputFieldMobileKeyboardValidator::Describe(TypeBuilder<InputFieldMobileKeyboardValidator>& type) {
    type.Field("inputField", &InputFieldMobileKeyboardValidator::inputField);
    type.Field("inputValidator", &InputFieldMobileKeyboardValidator::inputValidator);
}

} // namespace Marovane::UI
