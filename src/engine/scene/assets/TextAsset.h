#pragma once

#include "engine/base/Text.h"
#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

/// A file of data/ that has no importer of its own, under a key that keeps its extension; or `!TextAsset
/// "..."`.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string contents) : contents(std::move(contents)) {}

    std::span<const std::uint8_t> RawBytes() const { return AsBytes(contents); }
    std::string Text() const { return DecodeText(RawBytes()); }

    static void Describe(TypeBuilder<TextAsset>& type) {
        type.Field("text", &TextAsset::contents).Shorthand();
    }

private:
    std::string contents;
};

} // namespace Engine
