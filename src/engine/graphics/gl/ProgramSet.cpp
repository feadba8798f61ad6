/*
 * Picks, and compiles when first needed, the program for a pass of a shader under a set of
 * keywords. Select works out which keywords are on and packs them into a bit mask; VariantOf looks
 * for that pass and mask, and has Compile build the program if it is new. Compile assembles the
 * GLSL of both stages around the shader's own code and falls back on a built-in error program.
 * Variants are kept until the GL context changes.
 */
#include "engine/graphics/gl/ProgramSet.h"

#include "engine/base/Log.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/MeshObject.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace Engine::Gl {
namespace {

// GLSL ES gives fragment floats and the array and shadow samplers no default precision, so shaders
// that use them would not compile without these lines.
constexpr const char* precisions = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DArray;
precision highp sampler2DShadow;
)";

// Positions are taken as clip coordinates already, so no matrix is applied.
constexpr const char* blitVertexStage = R"(
out vec2 uv;
void main() {
    uv = inUv;
    gl_Position = vec4(inPosition, 1.0);
}
)";

// Built in rather than read from a file: it has to work when the files do not.
constexpr const char* errorVertexStage = R"(#version 300 es
layout(location = 0) in vec3 inPosition;
uniform mat4 _ModelMatrix;
uniform mat4 _ViewProjectionMatrix;
void main() { gl_Position = _ViewProjectionMatrix * _ModelMatrix * vec4(inPosition, 1.0); }
)";

constexpr const char* errorFragmentStage = R"(#version 300 es
out lowp vec4 outColor;
void main() { outColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

/// A number that is set and not zero. A value of another kind does not count.
bool IsNotZero(const PropertyValue* value) {
    if (const auto* number = std::get_if<float>(value))
        return *number != 0.0f;
    const auto* integer = std::get_if<int>(value);
    return integer && *integer != 0;
}

} // namespace

Program& ProgramSet::Select(int pass, const Material& material, std::span<const PropertyId> extraKeywords,
                            const UniformSource& uniforms) {
    // A keyword is on if the material or the caller enables it, if a texture property tied to it
    // holds a texture, or if a float tied to it is not zero. Properties are looked up through the
    // draw's blocks, so an override can change which program is chosen.
    const auto isSwitchedOn = [&](PropertyId keyword) {
        const auto holdsTexture = [&](const ShaderSource::TextureProperty& property) {
            return property.keyword == keyword && uniforms.FindTexture(property.id);
        };
        const auto isNotZero = [&](const ShaderSource::SwitchingFloat& property) {
            return property.keyword == keyword && IsNotZero(uniforms.Find(property.id));
        };
        return material.IsKeywordEnabled(keyword) || std::ranges::count(extraKeywords, keyword) > 0 ||
               std::ranges::any_of(source.textures, holdsTexture) ||
               std::ranges::any_of(source.switchingFloats, isNotZero);
    };

    // Bit n is the shader's keyword n, the order that Preamble relies on: keywords 0 and 2 give
    // 0b101. The mask has room for 32.
    std::uint32_t keywords = 0;
    for (std::size_t bit = 0; bit < source.keywords.size(); ++bit) {
        if (isSwitchedOn(source.keywords[bit]))
            keywords |= 1u << bit;
    }
    // The Program lives behind a unique_ptr, so this reference survives growth of the vector,
    // while a reference to the Variant itself does not.
    return *VariantOf(pass, keywords).program;
}

ProgramSet::Variant& ProgramSet::VariantOf(int pass, std::uint32_t keywords) {
    if (generation != Device::Generation()) {
        generation = Device::Generation();
        // Programs of an earlier context are of no use in this one; their destructors see the
        // changed generation and leave GL alone.
        variants.clear();
    }

    for (Variant& variant : variants) {
        if (variant.pass == pass && variant.keywords == keywords)
            return variant;
    }
    return variants.emplace_back(Compile(pass, keywords));
}

ProgramSet::Variant ProgramSet::Compile(int passIndex, std::uint32_t keywords) const {
    if (Shader::LogsCompilation())
        Log::Info("Compiling {}, pass {}, keywords {:#b}", source.files[0], passIndex, keywords);

    const ShaderSource::Pass& pass = source.passes[passIndex];
    const std::string preamble = Preamble(pass, keywords);
    const std::string shared = source.shared + pass.shared;
    const bool isBlit = pass.vertex.empty();

    // Both stages include the same shared code. VARYING becomes `out` here and `in` in the
    // fragment stage, so one declaration serves both.
    const std::string vertex = preamble + "#define VERTEX\n#define VARYING out\n" +
                               MeshObject::streamDeclarations + shared +
                               (isBlit ? blitVertexStage : pass.vertex);
    std::string outputs;
    // Three targets declare outColor, outColor1 and outColor2 at locations 0 to 2. With `inout`, a
    // pass can read what the target already holds.
    for (int target = 0; target < pass.targetCount; ++target) {
        outputs += fmt::format("layout(location = {}) {} vec4 outColor{};\n", target,
                               pass.readsTargets ? "inout" : "out", target > 0 ? std::to_string(target) : "");
    }
    const std::string fragment = preamble + "#define FRAGMENT\n#define VARYING in\n" + outputs +
                                 (isBlit ? "in vec2 uv;\n" : "") + shared + pass.fragment;

    // A pass without code stands in for a file that could not be read, which has been reported already.
    std::string errors;
    Variant variant{passIndex, keywords, false, nullptr};
    if (!pass.fragment.empty()) {
        variant.program = Program::Link(vertex, fragment, errors);
        if (!variant.program)
            Log::Error("{}: pass {} does not compile:{}", source.files[0], passIndex, NameFilesIn(errors));
    }

    if (!variant.program) {
        // The broken variant is stored like any other, so its error is logged once for each
        // context and not at every draw.
        variant.isBroken = true;
        variant.program = Program::Link(errorVertexStage, errorFragmentStage, errors);
    }
    // Past this point a variant always has a program, which Select dereferences unchecked.
    if (!variant.program)
        throw std::runtime_error("the graphics driver compiles no shaders: " + errors);
    return variant;
}

std::string ProgramSet::Preamble(const ShaderSource::Pass& pass, std::uint32_t keywords) const {
    // GLSL wants #version first and #extension before any other code, so the precision statements
    // are appended last.
    std::string preamble = "#version 300 es\n";
    if (pass.state.clipDistances > 0 && Device::Current()->HasClipDistances())
        preamble += "#extension GL_EXT_clip_cull_distance : require\n#define HAS_CLIP_DISTANCES 1\n";
    // `require` makes compilation fail on a driver without the extension, and the pass then gets
    // the error program.
    if (pass.readsTargets)
        preamble += "#extension GL_EXT_shader_framebuffer_fetch : require\n";

    for (std::size_t bit = 0; bit < source.keywords.size(); ++bit) {
        if (keywords & (1u << bit))
            preamble += fmt::format("#define {} 1\n", source.keywords[bit].Name());
    }
    return preamble + precisions;
}

/// Drivers start a message with "source:line", some after a word such as "ERROR: ".
std::string ProgramSet::NameFilesIn(const std::string& errors) const {
    std::string named;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        // A line without digits starts at its end, so sscanf sees an empty string and the line is
        // kept as it is.
        const std::size_t start = std::min(line.find_first_of("0123456789"), line.size());
        int sourceNumber = 0;
        int codedLine = 0;
        int length = 0;
        if (std::sscanf(line.c_str() + start, "%d%*1[:(]%d%n", &sourceNumber, &codedLine, &length) == 2)
            line = source.DescribeLine(codedLine) + line.substr(start + length);
        named += "\n  " + line;
    }
    return named;
}

} // namespace Engine::Gl
