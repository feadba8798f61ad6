#pragma once

#include "engine/base/Handle.h"

#include <memory>

namespace Engine {

struct DataNode;
struct TypeInfo;
class CloneMap;
class DataReader;

template<class T>
class TypeBuilder;

/// Anything that data can create by the name of its type: an asset, a component, or a part of one that a
/// `std::unique_ptr<T>` field owns.
class Object : public virtual Trackable {
public:
    virtual ~Object() = default;

    /// The authored fields and methods of the most derived type. None, for a type that is not registered.
    const TypeInfo& GetType() const;

    /// Reads the fields that Describe lists. A type whose data has a shape of its own overrides both of
    /// these.
    virtual void Read(const DataNode& node, DataReader& reader);

    /// The original is of the same most derived type.
    virtual void CopyFrom(const Object& original, const CloneMap& clones);

    /// A new object of the same type, with default fields.
    std::unique_ptr<Object> CreateAnother() const;

private:
    friend struct TypeInfo;

    mutable const TypeInfo* typeInfo = nullptr;
};

} // namespace Engine
