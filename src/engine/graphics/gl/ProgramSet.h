#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/gl/Program.h"

namespace Engine::Gl {

/// The programs of one shader: one for each pass and choice of keywords that has been asked for.
class ProgramSet {
public:
    explicit ProgramSet(const ShaderSource& source) : source(source) {}

    Program& Select(int pass, const Material& material, std::span<const PropertyId> extraKeywords,
                    const UniformSource& uniforms);

    /// Bit n of `keywords` stands for the shader's keyword n.
    bool Compiles(int pass, std::uint32_t keywords) { return !VariantOf(pass, keywords).isBroken; }

private:
    struct Variant {
        int pass = 0;
        std::uint32_t keywords = 0;
        bool isBroken = false;
        std::unique_ptr<Program> program;
    };

    Variant& VariantOf(int pass, std::uint32_t keywords);
    Variant Compile(int pass, std::uint32_t keywords) const;
    std::string Preamble(const ShaderSource::Pass& pass, std::uint32_t keywords) const;
    std::string NameFilesIn(const std::string& errors) const;

    const ShaderSource& source;
    unsigned generation = 0;
    std::vector<Variant> variants;
};

} // namespace Engine::Gl
