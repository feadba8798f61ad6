#pragma once

#include "engine/base/TypeId.h"
#include "engine/scene/Object.h"
#include "engine/scene/data/DataNode.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class Asset;
class GameObject;

/// The C++ type that a reference in data must have. It may be an interface.
struct WantedType {
    template<class T>
    static WantedType Of() {
        return {TypeId::Of<T>(),
                [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }

    TypeId id;
    bool (*accepts)(const Object& object) = nullptr;
};

/// Where in data/ a value is being read, which is what its references are relative to. Throws DataError.
class DataReader {
public:
    /// The full key of the asset that a name means: one of this file, a full key, or one of this folder.
    std::string ResolveKey(const DataNode& name) const;

    /// An asset named by its key, or written in place. Null for a null.
    std::shared_ptr<const Asset> ReadAsset(const DataNode& node, WantedType wanted) const;

    /// An object or a component of this file, an asset, or the matching part of a template. Null for a null.
    Object* ReadReference(const DataNode& node, WantedType wanted) const;

    /// Makes the type that the node's tag names, or else the wanted type itself, without reading its fields.
    static std::unique_ptr<Object> Create(const DataNode& node, WantedType wanted);

    std::string fileKey;
    GameObject* owner = nullptr; ///< Whose component is being read; null in an asset.
    bool isOverride = false;     ///< The fields already hold a template's values.
};

/// Which copy stands for which original, while a tree of objects is being copied.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }

    /// The copy of something inside the tree; anything else stays itself.
    template<class T>
    Handle<T> Remap(const Handle<T>& handle) const {
        if constexpr (std::is_polymorphic_v<T>) {
            const auto found = copies.find(dynamic_cast<const Object*>(handle.Get()));
            if (found != copies.end())
                return dynamic_cast<T*>(found->second);
        }
        return handle;
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

} // namespace Engine
