#pragma once

#include "engine/base/Format.h"
#include "engine/scene/data/TypeBuilder.h"

#include <new>

namespace Engine {

class GraphValue;

/// What a graph can do with the values of one C++ type. Get it with GraphTypeOf, and compare by address.
struct GraphType {
    TypeId id;
    GraphValue (*makeDefault)() = nullptr;
    GraphValue (*read)(const DataNode& node, DataReader& reader) = nullptr;
    void (*copy)(const void* from, void* to) = nullptr;
    void (*destroy)(void* value) = nullptr;

    // Each of these is null for a type that cannot do it.
    bool (*equal)(const void* first, const void* second) = nullptr;
    bool (*isNull)(const void* value) = nullptr;
    FormatArgument (*format)(const void* value) = nullptr;

    /// Answers none for an asset of another kind.
    GraphValue (*fromAsset)(const Ref<Asset>& asset) = nullptr;
};

template<class T>
const GraphType& GraphTypeOf();

/// A value on its way through a graph, or none. It is kept in place, so passing one around allocates nothing.
class GraphValue {
public:
    static constexpr std::size_t capacity = 32;

    GraphValue() = default;
    GraphValue(const GraphValue& other) { CopyFrom(other); }
    GraphValue& operator=(const GraphValue& other);
    ~GraphValue() { Clear(); }

    template<class T>
    static GraphValue Of(T value) {
        static_assert(sizeof(T) <= capacity && alignof(T) <= alignof(void*), "Share it through a pointer.");
        GraphValue result;
        new (result.storage) T(std::move(value));
        result.type = &GraphTypeOf<T>();
        return result;
    }

    /// Null for none.
    const GraphType* Type() const { return type; }

    /// Throws unless it is exactly a T.
    template<class T>
    T& As() {
        RequireType(GraphTypeOf<T>());
        return *std::launder(reinterpret_cast<T*>(storage));
    }
    template<class T>
    const T& As() const {
        return const_cast<GraphValue&>(*this).As<T>();
    }

    void RequireType(const GraphType& wanted) const;

    /// None, an empty pointer, or a handle whose target is gone.
    bool IsNull() const { return !type || (type->isNull && type->isNull(storage)); }
    bool operator==(const GraphValue& other) const;

    /// The empty text for a value that cannot be shown.
    FormatArgument ToFormatArgument() const;

private:
    void CopyFrom(const GraphValue& other);
    void Clear();

    const GraphType* type = nullptr;
    alignas(void*) std::byte storage[capacity];
};

namespace Detail {

template<class T>
concept AssetPointer = std::derived_from<typename T::element_type, Asset>;

template<class T>
GraphType MakeGraphType() {
    GraphType type{TypeId::Of<T>()};
    type.makeDefault = [] { return GraphValue::Of(T{}); };
    type.read = [](const DataNode& node, DataReader& reader) {
        return GraphValue::Of(ReadAs<T>(node, reader));
    };
    type.copy = [](const void* from, void* to) { new (to) T(*static_cast<const T*>(from)); };
    type.destroy = [](void* value) { static_cast<T*>(value)->~T(); };

    if constexpr (std::equality_comparable<T>) {
        type.equal = [](const void* first, const void* second) {
            return *static_cast<const T*>(first) == *static_cast<const T*>(second);
        };
    }
    if constexpr (requires(const T& value) { value.operator bool(); })
        type.isNull = [](const void* value) { return !*static_cast<const T*>(value); };
    if constexpr (std::convertible_to<T, FormatArgument>)
        type.format = [](const void* value) -> FormatArgument { return *static_cast<const T*>(value); };
    if constexpr (AssetPointer<T>) {
        type.fromAsset = [](const Ref<Asset>& asset) {
            T cast = std::dynamic_pointer_cast<typename T::element_type>(asset);
            return cast ? GraphValue::Of(std::move(cast)) : GraphValue();
        };
    }
    return type;
}

} // namespace Detail

template<class T>
const GraphType& GraphTypeOf() {
    static const GraphType type = Detail::MakeGraphType<T>();
    return type;
}

/// Values by name, of which there are only ever a few.
class VariableTable {
public:
    /// Null for a name that was never set.
    const GraphValue* Find(std::string_view name) const;
    void Set(std::string_view name, const GraphValue& value);
    void Clear() { entries.clear(); }

private:
    std::vector<std::pair<std::string, GraphValue>> entries;
};

} // namespace Engine
