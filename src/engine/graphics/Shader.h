#pragma once

#include "engine/graphics/ShaderSource.h"

namespace Engine {

namespace Gl {
class ProgramSet;
}

/// A `.shader` file: numbered passes of GLSL, each compiled on first use for the keywords that are on.
/// ShaderSource describes the format.
///
/// A pass that does not compile is reported once, with file and line, and draws in magenta.
class Shader : public Asset {
public:
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// The shader in "shaders/<name>.shader", or none.
    static Ref<Shader> Find(std::string_view name);

    /// Reads a shader whose includes are in the data folder. One that cannot be read is reported.
    static std::shared_ptr<Shader> FromText(const std::string& fileName, std::string_view text);

    /// Whether every compilation is logged. Off unless switched on.
    static bool LogsCompilation();
    static void SetLogsCompilation(bool logs);

    int PassCount() const { return static_cast<int>(source.passes.size()); }

    /// Empty when there is no such pass or tag.
    std::string_view PassTag(int pass, std::string_view tag) const;

    const ShaderSource& Source() const { return source; }

    /// Compiles every pass with no keyword, with each alone and with all. False if any fails.
    bool CompileAll() const;

    /// For the graphics library's own use.
    Gl::ProgramSet& Programs() const { return *programs; }

private:
    ShaderSource source;
    std::unique_ptr<Gl::ProgramSet> programs;
};

} // namespace Engine
