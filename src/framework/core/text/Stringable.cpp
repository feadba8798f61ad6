/*
 * Decides when two texts are equal and holds the shared empty and null texts.
 */
#include "framework/core/text/Stringable.h"

#include <functional>

namespace Tolvex {

std::uint32_t IStringable::Hash() const {
    // Cut to 32 bits, so two live texts can collide.
    return static_cast<std::uint32_t>(std::hash<const void*>{}(this));
}

bool ConstString::Equals(const IStringable& other) const {
    const auto* constant = dynamic_cast<const ConstString*>(&other);
    return constant && constant->text == text;
}

bool Stringable::operator==(const Stringable& other) const {
    if (text == other.text)
        return true;

    return text && other.text && text->Equals(*other.text);
}

const Stringable& EmptyString::Constant() {
    // Equality here is by identity, so this equals its own copies but not a ConstString without
    // words.
    static const Stringable constant = EmptyString();
    return constant;
}

const Stringable& NullString::Constant() {
    static const Stringable constant = NullString();
    return constant;
}

} // namespace Tolvex
