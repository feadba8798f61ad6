/*
 * Turns an authored path into a final one by passing the text through a chain of resolvers, each
 * receiving what the one before it returned. A ResolvablePath starts from its definition when it
 * has one, and otherwise expands its own subPath.
 */
#include "framework/services/startup/PathDefinition.h"

#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/io/PathUtil.h"

namespace Tolvex::Services {

std::string PathResolverRooted::Parse(std::string_view source) const {
    return PathUtil::MakeRooted(source);
}

std::string StandalonePathResolver::Parse(std::string_view source) const {
    return PathUtil::GetAbsolutePath(source);
}

Path PathDefinition::Resolve() const {
    std::string resolved = path;
    for (const Ref<PathResolver>& resolver : resolvers) {
        // Empty entries are skipped; with no resolver at all, the authored text comes back
        // unchanged.
        if (resolver)
            resolved = resolver->Parse(resolved);
    }
    return resolved;
}

void PathDefinition::Describe(TypeBuilder<PathDefinition>& type) {
    type.Field("path", &PathDefinition::path);
    type.Field("resolvers", &PathDefinition::resolvers);
}

Path ResolvablePath::Resolve() const {
    if (!path)
        return PathUtil::GetAbsolutePath(subPath);

    // A base that resolves to /data with the subPath Saves gives /data/Saves.
    return subPath.empty() ? path->Resolve() : path->Resolve(subPath);
}

void ResolvablePath::Describe(TypeBuilder<ResolvablePath>& type) {
    type.Field("path", &ResolvablePath::path);
    type.Field("subPath", &ResolvablePath::subPath).Shorthand();
}

} // namespace Tolvex::Services
