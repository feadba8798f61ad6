#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Marovane::InputManagement {

/// Listeners in ascending priority; among equals, the newest comes first. T is a Delegate that answers a
/// bool. Copies share one list.
template<class T>
class PriorityEventList {
public:
    struct Entry {
        T callback;
        int priority = 0;
        std::uint64_t serial = 0; ///< Tells an entry from an equal one added later.
    };

    explicit PriorityEventList(int capacity = 8) {
        list->entries.reserve(capacity);
        list->snapshots.reserve(capacity);
    }

    void Add(const T& callback, int priority) {
        std::erase_if(list->entries, [](const Entry& entry) { return !entry.callback; });

        const auto place = std::ranges::lower_bound(list->entries, priority, {}, &Entry::priority);
        list->entries.insert(place, {callback, priority, list->nextSerial++});
    }

    /// Removes every entry that calls the same function on the same object.
    void Remove(const T& callback) {
        std::erase_if(list->entries, [&](const Entry& entry) { return entry.callback == callback; });
    }

    /// Valid until the next Add or Remove.
    std::span<const Entry> Entries() const { return list->entries; }

    /// Calls the listeners in order until one gives `stopAnswer`, and tells whether one did. A listener that
    /// is removed meanwhile is skipped, one that is added waits for the next call, and one that throws is
    /// logged and passed over.
    template<class... Arguments>
    bool CallUntil(bool stopAnswer, Arguments&&... arguments) const {
        const std::shared_ptr<List> kept = list; // A listener may destroy the list's owner.
        std::vector<Entry>& snapshots = kept->snapshots;

        const std::size_t first = snapshots.size();
        snapshots.insert(snapshots.end(), kept->entries.begin(), kept->entries.end());
        const std::size_t end = snapshots.size();

        bool isStopped = false;
        for (std::size_t index = first; index < end && !isStopped; ++index) {
            const Entry entry = snapshots[index];
            if (entry.callback && std::ranges::count(kept->entries, entry.serial, &Entry::serial) > 0)
                Log::Guard([&] { isStopped = entry.callback(arguments...) == stopAnswer; });
        }

        snapshots.resize(first);
        return isStopped;
    }

private:
    struct List {
        std::vector<Entry> entries;
        std::vector<Entry> snapshots; ///< A stack, one range for each call under way.
        std::uint64_t nextSerial = 0;
    };

    std::shared_ptr<List> list = std::make_shared<List>();
};

} // namespace Marovane::InputManagement
