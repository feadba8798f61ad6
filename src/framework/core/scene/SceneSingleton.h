#pragma once

#include "engine/base/Global.h"
#include "engine/scene/GameObject.h"

namespace Tolvex {

/// A component of which a scene holds one. The one created last is the current one.
template<class T>
class SceneSingleton : public Component {
public:
    /// Null when there is none, or when it has been destroyed.
    static T* Current() { return Global<Slot>().current.Get(); }

protected:
    void OnCreate() override { Global<Slot>().current = &dynamic_cast<T&>(*this); }

private:
    struct Slot {
        Handle<T> current;
    };
};

} // namespace Tolvex
