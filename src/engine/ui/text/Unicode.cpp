/*
 * Answers questions about single characters and pairs of them through utf8proc.
 */
#include "engine/ui/text/Unicode.h"

#include <utf8proc.h>

namespace Engine::Unicode {

// CategoryOf casts the library's number directly, so both enums must keep the same order.
static_assert(static_cast<int>(Category::NonSpacingMark) == UTF8PROC_CATEGORY_MN);
static_assert(static_cast<int>(Category::PrivateUse) == UTF8PROC_CATEGORY_CO);

Category CategoryOf(char32_t character) {
    return static_cast<Category>(utf8proc_category(static_cast<utf8proc_int32_t>(character)));
}

bool IsBlank(char32_t character) {
    const Category category = CategoryOf(character);
    // Relies on the separators, Control and Format being neighbours in the enum.
    return category >= Category::SpaceSeparator && category <= Category::Format;
}

bool IsGraphemeBoundary(char32_t before, char32_t after) {
    return utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(before),
                                   static_cast<utf8proc_int32_t>(after));
}

} // namespace Engine::Unicode
