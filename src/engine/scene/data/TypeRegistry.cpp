/*
 * Keeps the registered types in one list, in order of arrival, and finds them through two maps, by
 * name and by id. The maps hold positions rather than pointers, since the entries move when the
 * list grows. An entry's `info` is called when a lookup finds it, not when it is added.
 */
#include "engine/scene/data/TypeRegistry.h"

#include "engine/base/Text.h"

namespace Engine {

void TypeRegistry::Add(Entry entry) {
    if (entry.name.empty())
        entry.name = entry.id.Name();

    const auto [listed, isNew] = byName.emplace(entry.name, entries.size());
    // The same type under the same name again is passed over without a word.
    if (!isNew && entries[listed->second].id != entry.id)
        throw std::logic_error(fmt::format("Two types are registered as '{}'.", entry.name));
    if (!isNew)
        return;

    // A type added under a second name gets a second entry, but emplace leaves its id pointing to
    // the first.
    byId.emplace(entry.id, entries.size());
    entries.push_back(std::move(entry));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &entries[found->second].info();
}

const TypeInfo* TypeRegistry::Find(TypeId id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &entries[found->second].info();
}

const TypeInfo& TypeRegistry::Require(std::string_view name, const DataNode& where) const {
    if (const TypeInfo* type = Find(name))
        return *type;

    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.push_back(entry.name);
    where.Fail(DescribeUnknownName("type", name, names));
}

TypeRegistry::Importer TypeRegistry::FindImporter(const std::string& extension) const {
    const auto found = importers.find(extension);
    return found == importers.end() ? nullptr : found->second;
}

} // namespace Engine
