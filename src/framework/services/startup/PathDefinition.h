#pragma once

#include "engine/base/FileSystem.h"
#include "engine/scene/assets/Asset.h"

#include <string>
#include <vector>

namespace Tolvex::Services {

/// A rule that rewrites a path.
class PathResolver : public Asset {
public:
    virtual std::string Parse(std::string_view source) const = 0;
};

/// Resolves a relative path against the working folder.
class PathResolverRooted final : public PathResolver {
public:
    std::string Parse(std::string_view source) const override;
};

/// Expands tokens such as %persistentData%, and makes the path absolute.
class StandalonePathResolver final : public PathResolver {
public:
    std::string Parse(std::string_view source) const override;
};

/// A base folder that several modules may share.
struct PathDefinition : Asset {
    std::string path;
    std::vector<Ref<PathResolver>> resolvers; ///< Applied in order.

    const std::string& GetPath() const { return path; }
    Path Resolve() const;

    /// An absolute `append` replaces the base.
    Path Resolve(std::string_view append) const { return Resolve() / append; }

    static void Describe(TypeBuilder<PathDefinition>& type);
};

/// How a module names a file or a folder: `{path: startup/Paths/PlayerData, subPath: Saves}`.
/// Without a definition, the tokens of `subPath` itself are expanded.
struct ResolvablePath {
    Ref<PathDefinition> path;
    std::string subPath;

    /// Empty without a definition.
    std::string GetPath() const { return path ? path->GetPath() : std::string(); }
    Path Resolve() const;

    static void Describe(TypeBuilder<ResolvablePath>& type);
};

} // namespace Tolvex::Services
