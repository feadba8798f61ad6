/*
 * Links GL programs and feeds them their uniforms. Link compiles both stages and then lists the
 * active uniforms, giving a texture unit to each sampler. For every draw, Use makes the program
 * current and walks that list: samplers get a texture bound, and other uniforms are uploaded if
 * their value differs from the last one sent. The file-wide programInUse mirrors GL's current
 * program, so a glUseProgram call made elsewhere would put it out of step.
 */
#include "engine/graphics/gl/Program.h"

#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/TextureObject.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine::Gl {
namespace {

constexpr GLsizei maxLogLength = 4096;
// Room for 127 characters and the terminator; GL cuts a longer name short, and the lookup of its
// location would then fail.
constexpr GLsizei maxNameLength = 128;

const Program* programInUse = nullptr;

bool AttachStage(GLuint program, GLenum stage, const std::string& code, std::string& errors) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) {
        glAttachShader(program, shader);
    } else {
        char log[maxLogLength] = {};
        glGetShaderInfoLog(shader, maxLogLength, nullptr, log);
        errors = log;
    }

    // An attached shader is merely marked here and goes when its program does; one that failed to
    // compile is deleted at once.
    glDeleteShader(shader);
    return isCompiled;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY || type == GL_SAMPLER_2D_SHADOW;
}

/// Every kind of value as a run of vectors. `scratch` holds those that are not stored as one.
std::span<const Vec4> AsVectors(const PropertyValue* value, std::array<Vec4, 4>& scratch) {
    // A null value matches no kind below, so a uniform that nobody has set is uploaded as zeros
    // instead of keeping the previous draw's value. An empty vector list ends the same way, so the
    // result is never empty.
    scratch = {};
    if (const auto* vectors = std::get_if<std::vector<Vec4>>(value); vectors && !vectors->empty())
        return *vectors;

    if (const auto* matrix = std::get_if<Mat4>(value))
        scratch = {(*matrix)[0], (*matrix)[1], (*matrix)[2], (*matrix)[3]};
    else if (const auto* vector = std::get_if<Vec4>(value))
        scratch[0] = *vector;
    else if (const auto* color = std::get_if<Color>(value))
        scratch[0] = color->Linear().Rgba();
    else if (const auto* number = std::get_if<float>(value))
        scratch[0].x = *number;
    else if (const auto* integer = std::get_if<int>(value))
        scratch[0].x = static_cast<float>(*integer);
    return scratch;
}

} // namespace

const PropertyValue* UniformSource::Find(PropertyId id) const {
    for (const PropertyBlock* block : blocks) {
        if (const PropertyValue* value = block ? block->Find(id) : nullptr)
            return value;
    }
    return nullptr;
}

const Texture* UniformSource::FindTexture(PropertyId id) const {
    // get_if accepts the null that Find returns for an unset property. A property of another kind
    // also gives null.
    const auto* texture = std::get_if<Ref<Texture>>(Find(id));
    return texture ? texture->get() : nullptr;
}

Program::Program(unsigned name) : generation(Device::Generation()), name(name) {}

Program::~Program() {
    // A later Program could be allocated at this address, and Use would then take it for the
    // current one and skip glUseProgram.
    if (programInUse == this)
        programInUse = nullptr;
    // After a change of context the same number may name another program, which must not be
    // deleted.
    if (generation == Device::Generation())
        glDeleteProgram(name);
}

std::unique_ptr<Program> Program::Link(const std::string& vertex, const std::string& fragment,
                                       std::string& errors) {
    std::unique_ptr<Program> program(new Program(glCreateProgram()));
    // The first stage that fails ends the link, so `errors` holds the log of that stage alone.
    // Returning drops the unique_ptr, whose destructor deletes the GL program.
    if (!AttachStage(program->name, GL_VERTEX_SHADER, vertex, errors) ||
        !AttachStage(program->name, GL_FRAGMENT_SHADER, fragment, errors))
        return nullptr;

    GLint isLinked = GL_FALSE;
    glLinkProgram(program->name);
    glGetProgramiv(program->name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[maxLogLength] = {};
        glGetProgramInfoLog(program->name, maxLogLength, nullptr, log);
        errors = log;
        return nullptr;
    }

    program->ListUniforms();
    return program;
}

void Program::ForgetCurrent() {
    programInUse = nullptr;
}

void Program::ListUniforms() {
    // glUniform1i below writes to the program in use, so this one has to be current before
    // samplers are given their units.
    glUseProgram(name);
    programInUse = this;

    GLint count = 0;
    int nextTextureUnit = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[maxNameLength] = {};
        Uniform& uniform = uniforms.emplace_back();
        glGetActiveUniform(name, i, maxNameLength, nullptr, &uniform.arraySize, &uniform.type, text);

        const std::string_view fullName = text;
        // GL reports an array by its first element: `points[0]` is filed under `points`, the name
        // that properties use. Without a bracket, find gives npos and substr keeps the whole name.
        uniform.id = fullName.substr(0, fullName.find('['));
        uniform.location = glGetUniformLocation(name, text);
        if (IsSampler(uniform.type)) {
            // Units are handed out once, from 0 upwards, and stay with the program; afterwards
            // only the textures bound to them change.
            uniform.textureUnit = nextTextureUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
    }
}

void Program::Use(const UniformSource& source) {
    if (programInUse != this) {
        glUseProgram(name);
        programInUse = this;
    }

    for (Uniform& uniform : uniforms) {
        // Texture bindings belong to the context and are shared by all programs, so they are made
        // anew for every draw. Uniform values belong to the program and last from one use to the
        // next, which is why Upload can skip them.
        if (uniform.textureUnit >= 0)
            BindTexture(uniform, source);
        else
            Upload(uniform, source.Find(uniform.id));
    }
}

void Program::BindTexture(const Uniform& uniform, const UniformSource& source) {
    const bool wantsArray = uniform.type == GL_SAMPLER_2D_ARRAY;
    const Texture* texture = source.FindTexture(uniform.id);
    glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);

    // Sampling a texture while drawing into it is undefined in GL, so a target is treated as if it
    // were unset. So is a texture whose kind, array or plain, does not match the sampler.
    if (texture && std::ranges::count(source.targets, texture) == 0 &&
        texture->Gpu().IsArray() == wantsArray) {
        texture->Gpu().Bind();
    } else if (wantsArray) {
        // Nothing stands in for a missing array, but the unit must not keep the one that an
        // earlier draw left there.
        glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    } else {
        const auto& declared = source.shader.textures;
        const auto property = std::ranges::find(declared, uniform.id, &ShaderSource::TextureProperty::id);
        const bool isWhite = property != declared.end() && property->isWhiteWhenUnset;
        (isWhite ? Texture::White() : Texture::Clear())->Gpu().Bind();
    }
}

void Program::Upload(Uniform& uniform, const PropertyValue* value) {
    std::array<Vec4, 4> scratch;
    const std::span<const Vec4> vectors = AsVectors(value, scratch);
    // `uploaded` starts empty and `vectors` never is, so the first use always uploads, even zeros.
    if (std::ranges::equal(vectors, uniform.uploaded))
        return;
    uniform.uploaded.assign(vectors.begin(), vectors.end());

    const float* numbers = &vectors[0].x;
    const auto count = static_cast<GLsizei>(vectors.size());
    switch (uniform.type) {
    case GL_FLOAT:
        return glUniform1f(uniform.location, numbers[0]);
    case GL_INT:
    case GL_BOOL:
        // Numbers arrive as floats and are truncated: 0.5 reaches an int as 0 and a bool as false.
        return glUniform1i(uniform.location, static_cast<GLint>(numbers[0]));
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC4:
        // A lone value still comes as four vectors, so the count is capped by the declared size: a
        // plain vec4 takes 1 of the 4.
        return glUniform4fv(uniform.location, std::min(count, uniform.arraySize), numbers);
    case GL_FLOAT_MAT4:
        // Four vectors make one matrix: 8 vectors fill 2 elements of an array of 4, and the rest
        // are not written.
        return glUniformMatrix4fv(uniform.location, std::min(count / 4, uniform.arraySize), GL_FALSE,
                                  numbers);
    default:
        throw std::logic_error(fmt::format("uniform {} has a type that no property has", uniform.id.Name()));
    }
}

} // namespace Engine::Gl
