#pragma once

#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/RenderState.h"

#include <functional>
#include <map>
#include <optional>

namespace Engine {

/// A shader file taken apart. The file is GLSL ES 3.00 without the version line, divided by pragmas:
///
///     #pragma queue Transparent                 Opaque (the default), Cutout, Transparent, Overlay or a number
///     #pragma keywords WAVY STRIPED             macros that materials switch on
///     #pragma property _Tint color #FFFFFF      what a new material starts with: also "float 1",
///     #pragma property _Map texture white HAS_MAP     "vector 0 0 1 1" and "texture clear"; the optional
///                                               keyword is on whenever a texture is set
///     #pragma property _Fade float 0 FADING     and a number's wherever the value that the draw finds
///                                               (overrides, then the material) is not zero
///     #include "Transform.glsl"                 from the shaders folder, once
///     ...                                       code for every pass and both stages
///     #pragma pass                              starts pass 0, then 1...
///     #pragma tag PaintMode Stamp
///     #pragma blend One OneMinusSrcAlpha        Off (the default), two factors, or four with alpha's own
///     #pragma cull Off                          Back (the default) or Front
///     #pragma depthtest Always                  a CompareFunction; LessEqual by default
///     #pragma depthwrite Off
///     #pragma colorwrite Off
///     #pragma clipdistances 4                   HAS_CLIP_DISTANCES is defined where the driver has them
///     VARYING vec2 uv;                          code for both stages of this pass
///     #pragma vertex                            reads inPosition, inNormal, inColor, inUv, inExtra0 to 2
///     #pragma fragment                          writes outColor, and outColor1 to 3 after "#pragma targets 4"
///     #pragma targets 4 read                    the outputs start as what the targets hold under the fragment;
///                                               a pass sets every output that it does not leave to `writes`
///     #pragma writes 0 1                        the targets that the pass changes; all by default
///                                               (both only where Graphics::HasFramebufferFetch)
///
/// State given before the first pass holds for all of them. A pass without a vertex stage gets that of
/// a blit, which hands on `uv`. Everything is highp, and colours are written linear.
struct ShaderSource {
    struct Pass {
        RenderState state;
        int targetCount = 1;
        bool readsTargets = false;
        std::map<std::string, std::string, std::less<>> tags;
        std::string shared;
        std::string vertex;
        std::string fragment;
    };

    struct TextureProperty {
        PropertyId id;
        bool isWhiteWhenUnset = false;
        PropertyId keyword;
    };

    /// A number that switches a keyword on, so that the work that it asks for costs nothing where it is zero.
    struct SwitchingFloat {
        PropertyId id;
        PropertyId keyword;
    };

    /// Answers the text of an included file, or nothing when there is none.
    using IncludeReader = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr std::size_t maxKeywords = 32;

    /// Throws std::runtime_error, naming file and line, at a pragma or include that makes no sense.
    static ShaderSource Parse(const std::string& fileName, std::string_view text, const IncludeReader& read);

    /// "file:line" for a line number that the driver reports. Not every driver repeats a `#line` directive's
    /// file number, so the code carries the file in the line number itself.
    std::string DescribeLine(int reportedLine) const;

    /// The shader's own file, then those that it includes.
    std::vector<std::string> files;
    int queue = RenderQueue::Opaque;
    std::vector<PropertyId> keywords;
    PropertyBlock defaults;
    std::vector<TextureProperty> textures;
    std::vector<SwitchingFloat> switchingFloats;
    std::string shared;
    std::vector<Pass> passes;
};

} // namespace Engine
