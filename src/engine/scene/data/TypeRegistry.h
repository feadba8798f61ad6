#pragma once

#include "engine/base/FileSystem.h"
#include "engine/base/Global.h"
#include "engine/scene/data/TypeBuilder.h"

#include <map>
#include <set>
#include <unordered_map>

namespace Engine {

/// The names by which data/ knows our types and kinds of file. It is Global<TypeRegistry>(), filled at
/// start-up by each library's RegisterTypes.
class TypeRegistry {
public:
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    struct Entry {
        std::string name;
        std::string library;
        TypeId id;
        const TypeInfo& (*info)() = nullptr;
    };

    /// Makes an asset of a file that is not YAML. It may throw; the file's name is put in front.
    using Importer = std::shared_ptr<Asset> (*)(const std::string& key, Bytes bytes);

    /// Builds on an object of a scene or template, before its components and children are added.
    using ObjectKey = void (*)(const DataNode& value, GameObject& object, DataReader& reader);

    /// Names the library of the types that are added from now on.
    void BeginLibrary(std::string name) { library = std::move(name); }

    /// The name is the class's own unless one is given. Throws when it is taken.
    template<class T>
    void Add(std::string name = {}) {
        Add({std::move(name), library, TypeId::Of<T>(), &TypeOf<T>});
    }

    /// An object that has this key in data gets a T for its transform, with the key's value as T's fields.
    template<class T>
    void AddTransformKind(std::string key) {
        transformKinds[std::move(key)] = &TypeOf<T>();
    }

    void AddObjectKey(std::string key, ObjectKey build) { objectKeys[std::move(key)] = build; }

    /// Data that names an asset of type T that does not exist, or that fails to load, is reported as any mistake
    /// is, and goes on without it: the name reads as none, and the rest of the file loads.
    template<class T>
    void AllowMissing() {
        allowedMissing.insert(TypeId::Of<T>());
    }

    bool AllowsMissing(TypeId id) const { return allowedMissing.contains(id); }

    /// The extension has its dot: ".png".
    void AddImporter(std::string extension, Importer importer) { importers[std::move(extension)] = importer; }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(TypeId id) const;

    /// Fails at `where`, naming the nearest type, when there is none of that name.
    const TypeInfo& Require(std::string_view name, const DataNode& where) const;

    /// In the order they were added.
    std::span<const Entry> Entries() const { return entries; }

    const std::map<std::string, const TypeInfo*>& TransformKinds() const { return transformKinds; }
    const std::map<std::string, ObjectKey>& ObjectKeys() const { return objectKeys; }
    Importer FindImporter(const std::string& extension) const;

private:
    void Add(Entry entry);

    std::string library;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> byName;
    std::unordered_map<TypeId, std::size_t> byId;
    std::map<std::string, const TypeInfo*> transformKinds;
    std::map<std::string, ObjectKey> objectKeys;
    std::map<std::string, Importer> importers;
    std::set<TypeId> allowedMissing;
};

} // namespace Engine
