#pragma once

#include <functional>
#include <string>
#include <typeinfo>

namespace Engine {

/// The identity of a C++ type, for map keys and log lines. Its order and hash differ from build to build.
class TypeId {
public:
    TypeId() = default;

    template<class T>
    static TypeId Of() {
        return TypeId(typeid(T));
    }

    /// The most derived type of a polymorphic object.
    template<class T>
    static TypeId OfObject(const T& object) {
        return TypeId(typeid(object));
    }

    /// Without namespaces: "Alias<IGameTime>".
    std::string Name() const;
    std::string FullName() const;

    std::size_t Hash() const { return info->hash_code(); }
    bool operator==(const TypeId& other) const { return *info == *other.info; }
    bool operator<(const TypeId& other) const { return info->before(*other.info); }

private:
    explicit TypeId(const std::type_info& info) : info(&info) {}

    const std::type_info* info = &typeid(void);
};

} // namespace Engine

template<>
struct std::hash<Engine::TypeId> {
    std::size_t operator()(const Engine::TypeId& id) const { return id.Hash(); }
};
