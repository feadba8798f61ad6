#pragma once

#include "engine/base/Handle.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace Marovane {

/// What has been registered through a proxy, kept so that it can be moved from one provider to the next.
/// A registration is an object after any keys. The object is held weakly, since a proxy outlives scenes.
template<class Object, class... Keys>
class Registrations {
public:
    void Add(Keys... keys, Object& object) { entries.push_back({{keys...}, &object}); }

    void AddOnce(Keys... keys, Object& object) {
        if (Find(keys..., object) == entries.end())
            Add(keys..., object);
    }

    /// Removes the first such registration, if there is one.
    void Remove(Keys... keys, Object& object) {
        if (const auto found = Find(keys..., object); found != entries.end())
            entries.erase(found);
    }

    /// Takes each registration off `from` and puts it on `to`. Either may be null.
    template<class Provider, class Operation>
    void Move(Provider* from, Operation deregister, Provider* to, Operation reregister) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.object; });

        // A copy, because a provider may register or deregister through the proxy as it is called.
        for (const Entry& entry : std::vector(entries)) {
            entry.Call(from, deregister);
            entry.Call(to, reregister);
        }
    }

private:
    struct Entry {
        std::tuple<Keys...> keys;
        Handle<Object> object;

        void Call(auto* provider, auto operation) const {
            if (provider && object)
                std::apply([&](Keys... key) { std::invoke(operation, provider, key..., *object); }, keys);
        }
    };

    auto Find(Keys... keys, Object& object) {
        return std::ranges::find_if(entries, [&](const Entry& entry) {
            return entry.object.Get() == &object && entry.keys == std::tuple(keys...);
        });
    }

    std::vector<Entry> entries;
};

} // namespace Marovane
