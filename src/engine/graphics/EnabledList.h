#pragma once

#include "engine/base/Global.h"

#include <span>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order in which they were enabled.
template<class T>
class EnabledList {
public:
    static std::span<T* const> All() { return Global<EnabledList>().components; }

    static void Add(T* component) { Global<EnabledList>().components.push_back(component); }

    static void Remove(T* component) {
        if (EnabledList* list = FindGlobal<EnabledList>())
            std::erase(list->components, component);
    }

private:
    std::vector<T*> components;
};

} // namespace Engine
