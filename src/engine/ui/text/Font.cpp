/*
 * Picks a face for each character by trying file names in their order. FaceFor goes through the
 * bold files, then the regular ones, and ends at FirstFace.
 */
#include "engine/ui/text/Font.h"

#include "engine/scene/assets/Assets.h"

namespace Engine {

namespace {

const FontFace* FindFace(std::span<const std::string> files, char32_t character) {
    for (const std::string& file : files) {
        const FontFace* face = FontFace::Find(file);
        if (face && face->HasGlyph(character))
            return face;
    }
    return nullptr;
}

} // namespace

Ref<Font> Font::Default() {
    return Assets::Load<Font>("ui/fonts/Text");
}

bool Font::HasGlyph(char32_t character) const {
    return FirstFace() && FirstFace()->HasGlyph(character);
}

const FontFace* Font::FaceFor(char32_t character, bool bold) const {
    const FontFace* face = bold ? FindFace(boldFiles, character) : nullptr;
    // The fallback is made for each character, so a bold text may mix in regular glyphs where no
    // bold file has them.
    if (!face)
        face = FindFace(files, character);
    return face ? face : FirstFace();
}

const FontFace* Font::FirstFace() const {
    // A space is the test of a usable face; a file without one is passed over.
    return FindFace(files, U' ');
}

void Font::OnLoaded() {
    if (!files.empty() && !FontFace::Find(files.front()))
        Log::Warning("The font file {} is not installed; its fallbacks stand in for it.", files.front());
}

void Font::Describe(TypeBuilder<Font>& type) {
    type.Field("files", &Font::files).Required();
    type.Field("boldFiles", &Font::boldFiles);
}

} // namespace Engine
