#include "engine/graphics/Shader.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/ProgramSet.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/assets/TextAsset.h"

namespace Engine {
namespace {

struct CompilationLog {
    bool isOn = false;
};

/// Passes without code draw in the error colour. There are enough for any pass that a caller may ask for.
ShaderSource Unreadable(const std::string& fileName) {
    constexpr int passCount = 8;

    ShaderSource source;
    source.files = {fileName};
    source.passes.resize(passCount);
    return source;
}

std::optional<std::string> ReadInclude(const std::string& name) {
    const Ref<TextAsset> file = Assets::Find<TextAsset>("shaders/" + name);
    return file ? std::optional(file->Text()) : std::nullopt;
}

} // namespace

// The program set is built from the member, since `from` has been moved away by then. This relies
// on `source` being declared before `programs`.
Shader::Shader(ShaderSource from)
    : source(std::move(from)), programs(std::make_unique<Gl::ProgramSet>(source)) {}

// Defined here because the unique_ptr can only delete a ProgramSet where that class is complete.
Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::Find<Shader>(fmt::format("shaders/{}.shader", name));
}

std::shared_ptr<Shader> Shader::FromText(const std::string& fileName, std::string_view text) {
    try {
        return std::make_shared<Shader>(ShaderSource::Parse(fileName, text, ReadInclude));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return std::make_shared<Shader>(Unreadable(fileName));
    }
}

bool Shader::LogsCompilation() {
    return Global<CompilationLog>().isOn;
}

void Shader::SetLogsCompilation(bool logs) {
    Global<CompilationLog>().isOn = logs;
}

// The view points into this shader's own tags, so it must not outlive the shader.
std::string_view Shader::PassTag(int pass, std::string_view tag) const {
    if (pass < 0 || pass >= PassCount())
        return {};

    const auto& tags = source.passes[pass].tags;
    const auto found = tags.find(tag);
    return found != tags.end() ? std::string_view(found->second) : std::string_view();
}

bool Shader::CompileAll() const {
    if (!Graphics::IsRunning())
        return false;

    // The shift is made in 64 bits because 32 keywords are allowed, and a 32-bit one cannot be
    // shifted by 32. Three keywords give 8 - 1 = 7, the lowest three bits.
    const auto allKeywords = static_cast<std::uint32_t>((std::uint64_t{1} << source.keywords.size()) - 1);
    bool compiles = true;
    for (int pass = 0; pass < PassCount(); ++pass) {
        // After the first failure `&&` skips the remaining compilations.
        compiles = compiles && programs->Compiles(pass, 0) && programs->Compiles(pass, allKeywords);
        for (std::size_t bit = 0; bit < source.keywords.size(); ++bit)
            compiles = compiles && programs->Compiles(pass, 1u << bit);
    }
    return compiles;
}

} // namespace Engine
