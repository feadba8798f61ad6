#pragma once

#include <algorithm>
#include <vector>

namespace Tolvex::Flow {

/// A list that may be added to and removed from while it is walked. Removing only marks an entry; Cleanup,
/// which must not run during a walk, drops the marked ones.
template<class T>
class MutableList {
public:
    /// Skips the marked entries, and reaches those that are added on the way.
    class Iterator {
    public:
        explicit Iterator(MutableList& list) : list(&list) {}

        bool MoveNext() {
            const int count = static_cast<int>(list->entries.size());
            do {
                ++index;
            } while (index < count && !list->entries[index].isAlive);
            return index < count;
        }

        /// A copy, since the caller may go on to grow the list.
        T Current() const { return list->entries.at(index).item; }

        void RemoveCurrent() { list->entries.at(index).isAlive = false; }

        /// Also revives a removed entry.
        void Overwrite(T item) { list->entries.at(index) = {std::move(item)}; }
        void Reset() { index = -1; }

    private:
        MutableList* list;
        int index = -1;
    };

    explicit MutableList(int defaultSize = 32) { entries.reserve(defaultSize); }

    void Add(T item) { entries.push_back({std::move(item)}); }

    /// Marks every equal entry.
    void Remove(const T& item) {
        for (Entry& entry : entries) {
            if (entry.item == item)
                entry.isAlive = false;
        }
    }

    bool Contains(const T& item) const {
        return std::ranges::any_of(entries,
                                   [&](const Entry& entry) { return entry.isAlive && entry.item == item; });
    }

    void Cleanup() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.isAlive; });
    }

    Iterator GetIterator() { return Iterator(*this); }

private:
    struct Entry {
        T item;
        bool isAlive = true;
    };

    std::vector<Entry> entries;
};

} // namespace Tolvex::Flow
