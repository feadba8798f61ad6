/*
 * Turns a C++ type into code that reads it from a DataNode and copies it with its object, choosing
 * the way at compile time. ReadValue and CopyValue are the entry points, and containers come back
 * to them for their elements, so a map of lists of handles needs no code of its own. MakeValueType
 * wraps both behind void pointers, which is how fields listed in a TypeBuilder reach them. A
 * DataReader travels along while reading to resolve references, and a CloneMap while copying to
 * redirect handles.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Geometry.h"
#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/DataReader.h"
#include "engine/scene/data/TypeInfo.h"

#include <limits>
#include <map>
#include <optional>
#include <vector>

// How a value of each C++ type is read from data and copied with its object; docs/data.md shows the YAML.
//
// A type of our own takes part by having `static void Describe(TypeBuilder<T>&)`, or, where its data has a
// shape of its own, `void Read(const DataNode&, DataReader&)` and, if it holds handles, `void CopyFrom(const
// T&, const CloneMap&)`.

namespace Engine {

template<class T>
const TypeInfo& TypeOf();

template<class T>
void ReadValue(const DataNode& node, T& value, DataReader& reader);

template<class T>
void CopyValue(const T& from, T& to, const CloneMap& clones);

template<class T>
T ReadAs(const DataNode& node, DataReader& reader) {
    T value{};
    ReadValue(node, value, reader);
    return value;
}

/// Specialized for the types that cannot have those members. Copy may be left out where assignment does.
template<class T>
struct Codec {};

namespace Detail {

// Also true of a type that merely inherits Describe; BuildTypeInfo tells the two cases apart.
template<class T>
concept Described = requires { &T::Describe; };

template<class T>
concept Resettable = std::is_default_constructible_v<T> && std::is_move_assignable_v<T>;

// ReadValue tries these overloads first. They take a non-const reference, so an int cannot slip
// into the bool or double one by conversion. They must stand above ReadValue, which names them
// with a qualifier and so sees only earlier declarations.
void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, char& value);
void Read(const DataNode& node, float& value);
void Read(const DataNode& node, double& value);
void Read(const DataNode& node, std::string& value);
void Read(const DataNode& node, Vec2& value);
void Read(const DataNode& node, Vec3& value);
void Read(const DataNode& node, Vec4& value);
void Read(const DataNode& node, Vec2i& value);
void Read(const DataNode& node, Vec3i& value);
void Read(const DataNode& node, Quat& value);
void Read(const DataNode& node, Color& value);
void Read(const DataNode& node, Rect& value);
void Read(const DataNode& node, Bounds& value);
void Read(const DataNode& node, Curve& value);
void Read(const DataNode& node, DataNode& value);

std::int64_t ReadInteger(const DataNode& node, std::int64_t lowest, std::uint64_t highest);
std::int64_t ReadEnum(const DataNode& node, std::span<const EnumEntry> entries);
void RequireCount(const DataNode& node, std::size_t count);
[[noreturn]] void FailUnreadable(const DataNode& node, TypeId type);

template<class T>
T Copied(const T& from, const CloneMap& clones) {
    T to{};
    CopyValue(from, to, clones);
    return to;
}

} // namespace Detail

// The first branch that compiles for T wins. A Codec specialization must be visible before
// ReadValue is instantiated for its type, or the empty primary template makes that test false and
// a later branch is taken silently. A type that fits nothing still compiles and fails when data
// gives it a value.
template<class T>
void ReadValue(const DataNode& node, T& value, DataReader& reader) {
    if constexpr (requires { Detail::Read(node, value); })
        Detail::Read(node, value);
    else if constexpr (std::is_integral_v<T>)
        value = T(Detail::ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(Detail::ReadEnum(node, EnumEntries<T>()));
    else if constexpr (requires { Codec<T>::Read(node, value, reader); })
        Codec<T>::Read(node, value, reader);
    else if constexpr (requires { value.Read(node, reader); })
        value.Read(node, reader);
    else if constexpr (Detail::Described<T>)
        TypeOf<T>().ReadFields(node, &value, reader);
    else
        Detail::FailUnreadable(node, TypeId::Of<T>());
}

// Assignment comes last, since on its own it would leave handles pointing into the original tree.
// A type that fits no branch is passed over, and `to` keeps what it had.
template<class T>
void CopyValue(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Copy(from, to, clones); })
        Codec<T>::Copy(from, to, clones);
    else if constexpr (requires { to.CopyFrom(from, clones); })
        to.CopyFrom(from, clones);
    else if constexpr (Detail::Described<T>)
        TypeOf<T>().CopyFields(&from, &to, clones);
    else if constexpr (std::is_copy_assignable_v<T>)
        to = from;
}

// The void pointers are cast straight back, so a caller must pass the address of exactly a T, not
// of a base or a derived object. The last function restores the default, or does nothing where T
// is not Resettable.
template<class T>
ValueType MakeValueType() {
    return {TypeId::Of<T>(),
            [](const DataNode& node, void* value, DataReader& reader) {
                ReadValue(node, *static_cast<T*>(value), reader);
            },
            [](const void* from, void* to, const CloneMap& clones) {
                CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
            },
            []([[maybe_unused]] void* value) {
                if constexpr (Detail::Resettable<T>)
                    *static_cast<T*>(value) = T();
            }};
}

// Built once per T and never moved, so its address can be kept, as TypeBuilder::Field does.
template<class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = MakeValueType<T>();
    return type;
}

template<class T>
const ParameterType& ParameterTypeOf() {
    static const ParameterType type{MakeValueType<T>(), [] { return AnyValue(T{}); },
                                    [](AnyValue& value) -> void* { return std::any_cast<T>(&value); }};
    return type;
}

template<std::default_initializable T>
struct Codec<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& list, DataReader& reader) {
        // Data replaces the whole list and adds nothing to earlier entries; a null empties it.
        list.clear();
        for (const DataNode& item : node.List())
            list.push_back(ReadAs<T>(item, reader));
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        // `from` and `to` must be different lists, since `to` is emptied first. Going item by item
        // lets handles be remapped and owned parts be duplicated.
        to.clear();
        for (const T& item : from)
            to.push_back(Detail::Copied(item, clones));
    }
};

template<class T, std::size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(const DataNode& node, std::array<T, Count>& list, DataReader& reader) {
        // Must come first, because items[i] below is not bounds-checked. Elements are read in
        // place, not into fresh values as in a vector.
        Detail::RequireCount(node, Count);
        for (std::size_t i = 0; i < Count; ++i)
            ReadValue(node.items[i], list[i], reader);
    }

    static void Copy(const std::array<T, Count>& from, std::array<T, Count>& to, const CloneMap& clones) {
        for (std::size_t i = 0; i < Count; ++i)
            CopyValue(from[i], to[i], clones);
    }
};

template<std::default_initializable T>
struct Codec<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, DataReader& reader) {
        value = node.IsNull() ? std::optional<T>() : ReadAs<T>(node, reader);
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        to = from ? Detail::Copied(*from, clones) : std::optional<T>();
    }
};

namespace Detail {

// Serves std::map and a vector of pairs alike, as both take insert(end, entry): a mere hint to the
// map, the actual place in the vector. If two differently spelled keys read as equal, a map keeps
// the first entry and a vector keeps both.
template<class Table, class Key, class Value>
struct TableCodec {
    static void Read(const DataNode& node, Table& table, DataReader& reader) {
        table.clear();
        for (std::size_t i = 0; i < node.Keys().size(); ++i)
            table.insert(table.end(),
                         {ReadAs<Key>(node.keys[i], reader), ReadAs<Value>(node.items[i], reader)});
    }

    static void Copy(const Table& from, Table& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from)
            to.insert(to.end(), {Copied(key, clones), Copied(value, clones)});
    }
};

} // namespace Detail

template<class Key, class Value, class Less>
struct Codec<std::map<Key, Value, Less>> : Detail::TableCodec<std::map<Key, Value, Less>, Key, Value> {};

/// A map in data, kept in the order it was written.
template<class Key, class Value>
    requires std::default_initializable<std::pair<Key, Value>>
struct Codec<std::vector<std::pair<Key, Value>>>
    : Detail::TableCodec<std::vector<std::pair<Key, Value>>, Key, Value> {};

template<class T>
struct Codec<Handle<T>> {
    // The cast needs a polymorphic T. ReadReference has already checked the type, so the result is
    // null only for a null reference.
    static void Read(const DataNode& node, Handle<T>& handle, DataReader& reader)
        requires std::is_polymorphic_v<T>
    {
        handle = dynamic_cast<T*>(reader.ReadReference(node, WantedType::Of<T>()));
    }

    static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& clones) {
        to = clones.Remap(from);
    }
};

// There is no Copy, so CopyValue falls back to assignment and both objects share the asset.
template<class T>
    requires std::is_polymorphic_v<T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(const DataNode& node, Ref<T>& asset, DataReader& reader) {
        asset = std::dynamic_pointer_cast<const T>(reader.ReadAsset(node, WantedType::Of<T>()));
    }
};

/// A part of any registered type, of which every copy of the owner gets its own. T may be an interface.
template<class T>
    requires std::has_virtual_destructor_v<T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const DataNode& node, std::unique_ptr<T>& part, DataReader& reader) {
        part.reset();
        // A bare !Spinner is a null node too, but asks for a Spinner without listed fields, so the
        // tag has to be checked as well.
        if (node.IsNull() && node.tag.empty())
            return;

        // `part` takes ownership before Read runs, so the object is freed if Read throws. Create
        // has checked that it is a T, so the cast succeeds.
        Object* object = DataReader::Create(node, WantedType::Of<T>()).release();
        part.reset(dynamic_cast<T*>(object));
        object->Read(node, reader);
    }

    static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const CloneMap& clones) {
        // Goes through Object because T may be an interface without CreateAnother or CopyFrom. An
        // empty `from` empties `to`.
        const auto* original = dynamic_cast<const Object*>(from.get());
        Object* object = original ? original->CreateAnother().release() : nullptr;
        to.reset(dynamic_cast<T*>(object));
        if (object)
            object->CopyFrom(*original, clones);
    }
};

} // namespace Engine
