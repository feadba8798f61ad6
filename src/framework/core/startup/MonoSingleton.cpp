/*
 * Turns registered component types into live singletons: library by library, in the order given,
 * it walks the type registry and gives each match a persistent object, a component and then its
 * instance pointer.
 */
#include "framework/core/startup/MonoSingleton.h"

#include "engine/scene/data/TypeRegistry.h"

namespace Tolvex {
namespace {

void InitializeSingletonsIn(const std::string& library) {
    const auto entries = Global<TypeRegistry>().Entries();
    // Tells an unknown library from one that merely has no singletons. Libraries earlier in the
    // list are already done when this throws.
    if (std::ranges::count(entries, library, &TypeRegistry::Entry::library) == 0)
        throw std::invalid_argument(fmt::format("There is no library '{}' to find singletons in.", library));

    for (const TypeRegistry::Entry& entry : entries) {
        if (entry.library != library || !entry.info().DerivesFrom<MonoSingletonBase>())
            continue;

        Log::Info("Loading: {}", entry.id.FullName());
        MonoSingletonBase::Create(entry.info());
    }
}

} // namespace

void MonoSingletonBase::Create(const TypeInfo& type) {
    GameObject& object = GameObject::Create(type.id.Name());
    object.MakePersistent();
    // Instance() changes only after AddComponent returns. A second call for the same type makes
    // another object and repoints Instance() to it.
    dynamic_cast<MonoSingletonBase&>(object.AddComponent(type)).BecomeInstance();
}

void MonoSingletonFactory::InitializeSingletons(std::span<const std::string> libraries) {
    for (const std::string& library : libraries)
        InitializeSingletonsIn(library);
}

void MonoSingletonAssemblyOrder::Describe(TypeBuilder<MonoSingletonAssemblyOrder>& type) {
    type.Field("assemblies", &MonoSingletonAssemblyOrder::assemblies);
}

} // namespace Tolvex
