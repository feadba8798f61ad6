#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/input/actions/ActionId.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

/// The actions of the "Hotkeys" map, by id. The listeners of one action and one kind of value run lowest
/// priority first, until one answers true; the three kinds do not stop each other. Releases are reported too.
class IHotkeyInput {
public:
    template<class T>
    using OnEvt = Delegate<bool(T value)>;

    virtual ~IHotkeyInput() = default;

    virtual void AddListener(ActionId action, const OnEvt<float>& callback, int priority) = 0;
    virtual void AddListener(ActionId action, const OnEvt<Vec2>& callback, int priority) = 0;
    virtual void AddListener(ActionId action, const OnEvt<bool>& callback, int priority) = 0;

    virtual void RemoveListener(ActionId action, const OnEvt<float>& callback) = 0;
    virtual void RemoveListener(ActionId action, const OnEvt<Vec2>& callback) = 0;
    virtual void RemoveListener(ActionId action, const OnEvt<bool>& callback) = 0;
};

class DefaultHotkeyInput final : public IHotkeyInput {
public:
    void AddListener(ActionId, const OnEvt<float>&, int) override {}
    void AddListener(ActionId, const OnEvt<Vec2>&, int) override {}
    void AddListener(ActionId, const OnEvt<bool>&, int) override {}

    void RemoveListener(ActionId, const OnEvt<float>&) override {}
    void RemoveListener(ActionId, const OnEvt<Vec2>&) override {}
    void RemoveListener(ActionId, const OnEvt<bool>&) override {}
};

using HotkeyInputAlias = ForwardingAlias<IHotkeyInput, DefaultHotkeyInput>;

} // namespace Marovane
