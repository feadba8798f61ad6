/*
 * Looks up registered types and conversions, with types identified by the address of their
 * GraphType.
 */
#include "engine/graphs/GraphBindings.h"

#include "engine/base/Text.h"

namespace Engine {

const GraphType& GraphBindings::RequireType(std::string_view name, const DataNode& where) const {
    if (const auto found = types.find(name); found != types.end())
        return *found->second;

    std::vector<std::string> known;
    for (const auto& [knownName, type] : types)
        known.push_back(knownName);
    where.Fail(DescribeUnknownName("type", name, known));
}

std::string GraphBindings::NameOf(const GraphType* type) const {
    // A type registered under two names is reported by the one that sorts first, as the map is
    // ordered.
    for (const auto& [name, named] : types) {
        if (named == type)
            return name;
    }
    return type ? type->id.Name() : "none";
}

GraphBindings::Conversion GraphBindings::FindConversion(const GraphType* from, const GraphType* to) const {
    // Only this exact pair and direction counts; conversions are not chained.
    const auto found = conversions.find({from, to});
    return found == conversions.end() ? nullptr : found->second;
}

} // namespace Engine
