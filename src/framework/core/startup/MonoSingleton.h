#pragma once

#include "engine/base/Global.h"
#include "engine/scene/GameObject.h"
#include "framework/core/startup/Initializer.h"

#include <span>
#include <string>

namespace Tolvex {

/// Lets the factory know a MonoSingleton whatever its type.
class MonoSingletonBase : public Component {
public:
    /// Makes a persistent object that is named after the type, and whose component becomes the instance.
    static void Create(const TypeInfo& type);

private:
    virtual void BecomeInstance() = 0;
};

/// A component of which start-up creates one, on a persistent object of its own.
template<class TSingleton>
class MonoSingleton : public MonoSingletonBase {
public:
    /// Null until it has been created.
    static TSingleton* Instance() { return Global<Slot>().instance.Get(); }

private:
    struct Slot {
        Handle<TSingleton> instance;
    };

    void BecomeInstance() final { Global<Slot>().instance = static_cast<TSingleton*>(this); }
};

namespace MonoSingletonFactory {

/// Creates every MonoSingleton that these libraries have registered, in order.
/// Throws std::invalid_argument at a library that has registered no type at all.
void InitializeSingletons(std::span<const std::string> libraries);

} // namespace MonoSingletonFactory

/// The entry of the start-up list that creates the singletons.
class MonoSingletonAssemblyOrder final : public InitializeableScriptableObject {
public:
    void Initialize() const override { MonoSingletonFactory::InitializeSingletons(assemblies); }

    static void Describe(TypeBuilder<MonoSingletonAssemblyOrder>& type);

private:
    std::vector<std::string> assemblies{"framework/core", "game/core"};
};

} // namespace Tolvex
