#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {

/// A typeface with its fallbacks, as names of installed font files. Each character is taken from the first
/// file that has it; files that are not installed are passed over.
class Font : public Asset {
public:
    /// The font of labels that name none.
    static Ref<Font> Default();

    /// Looks in the first file alone.
    bool HasGlyph(char32_t character) const;

    /// For a character that no file has, the first face, which draws its sign for a missing one.
    /// Null only when none of the files is installed.
    const FontFace* FaceFor(char32_t character, bool bold) const;

    void OnLoaded() override;
    static void Describe(TypeBuilder<Font>& type);

private:
    const FontFace* FirstFace() const;

    std::vector<std::string> files;
    std::vector<std::string> boldFiles; ///< Tried first for bold text.
};

} // namespace Engine
