#pragma once

#include "engine/graphics/ShaderSource.h"

#include <array>

namespace Engine::Gl {

/// Where the values of one draw's uniforms come from.
struct UniformSource {
    /// In order of precedence; entries may be null.
    std::span<const PropertyBlock* const> blocks;
    const ShaderSource& shader;

    /// The textures being drawn into, which must not be sampled.
    std::array<const Texture*, 4> targets;

    const PropertyValue* Find(PropertyId id) const;
    const Texture* FindTexture(PropertyId id) const;
};

/// One linked GL program, which remembers its uniforms' values and uploads only those that change.
class Program {
public:
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// None when the code is refused; `errors` then holds what the driver said.
    static std::unique_ptr<Program> Link(const std::string& vertex, const std::string& fragment,
                                         std::string& errors);

    /// For a new context, in which no program is in use.
    static void ForgetCurrent();

    void Use(const UniformSource& source);

private:
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        int arraySize = 1;
        int textureUnit = -1;
        std::vector<Vec4> uploaded;
    };

    explicit Program(unsigned name);

    void ListUniforms();
    static void BindTexture(const Uniform& uniform, const UniformSource& source);
    static void Upload(Uniform& uniform, const PropertyValue* value);

    unsigned generation;
    unsigned name;
    std::vector<Uniform> uniforms;
};

} // namespace Engine::Gl
