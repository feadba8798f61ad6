#pragma once

#include "engine/base/AnyValue.h"
#include "engine/scene/Object.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// What can be done with a value without knowing its C++ type.
struct ValueType {
    TypeId id;
    void (*read)(const DataNode& node, void* value, DataReader& reader) = nullptr;
    void (*copy)(const void* from, void* to, const CloneMap& clones) = nullptr;
    void (*reset)(void* value) = nullptr;
};

/// A ValueType whose values can travel in an AnyValue.
struct ParameterType : ValueType {
    AnyValue (*makeDefault)() = nullptr;
    void* (*addressIn)(AnyValue& value) = nullptr;
};

/// Leads from the address of a whole object to that of one of its bases.
using Upcasts = std::vector<void* (*)(void*)>;

/// Here and below, `object` is the address of the whole object: `dynamic_cast<void*>(pointer)`.
struct FieldInfo {
    AnyRef In(void* object) const;

    std::string name;
    const ValueType* valueType = nullptr;
    bool required = false;
    std::vector<std::function<std::string(const void* value)>>
        validators; ///< Each answers a complaint or "".
    std::vector<AnyValue> annotations;

    Upcasts upcasts;
    std::array<std::byte, sizeof(std::ptrdiff_t)> member{};
    void* (*locate)(void* owner, const FieldInfo& field) = nullptr;
};

struct MethodInfo {
    /// The arguments must have exactly the parameters' types. One taken by reference is changed in place.
    AnyValue Invoke(void* object, std::span<AnyValue> arguments = {}) const;
    AnyValue Invoke(Object& object, std::span<AnyValue> arguments = {}) const;

    std::string name;
    std::vector<const ParameterType*> parameters;
    TypeId result;

    Upcasts upcasts;
    std::function<AnyValue(void* owner, std::span<AnyValue> arguments)> call;
};

/// What a type's Describe has listed, its bases' entries first. Get it with TypeOf<T>() or Object::GetType().
struct TypeInfo {
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// A field that the node leaves out keeps its value.
    void ReadFields(const DataNode& node, void* object, DataReader& reader) const;
    void CopyFields(const void* from, void* to, const CloneMap& clones) const;
    void ResetFields(void* object) const;

    /// Throws for a type that is not an Object with a default constructor.
    std::unique_ptr<Object> Create() const;

    /// Slow: for start-up and for tests.
    template<class Base>
    bool DerivesFrom() const {
        // Only a catch clause can test a conversion between a type known here and one known elsewhere.
        try {
            throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    TypeId id;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::string shorthand; ///< The field that a bare value or list stands for.
    Object* (*construct)() = nullptr;
    void (*throwPointer)() = nullptr;
};

} // namespace Engine
