/*
 * Reads the text form of an id into two 64-bit halves, checking each character against a pattern
 * of dashes and digits.
 */
#include "engine/input/actions/ActionId.h"

namespace Engine {

std::optional<ActionId> ActionId::Parse(std::string_view text) {
    constexpr std::string_view form = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    constexpr std::string_view digits = "0123456789abcdef";
    if (text.size() != form.size())
        return std::nullopt;

    ActionId id;
    for (std::size_t index = 0; index < form.size(); ++index) {
        if (form[index] == '-') {
            if (text[index] != '-')
                return std::nullopt;
            continue;
        }

        const std::size_t digit = digits.find(text[index]);
        if (digit == std::string_view::npos)
            return std::nullopt;
        // Shifts all 128 bits by one digit: the top four bits of low move into high, so after 32
        // digits the first 16 fill high.
        id.high = id.high << 4 | id.low >> 60;
        id.low = id.low << 4 | digit;
    }
    return id;
}

} // namespace Engine
