#pragma once

#include "game/painting/replay/IPaintingLoader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Marovane::Painting {

template<class Key>
struct PendingPainting {
    Key key;
    PaintMaterialPtr material;
    Ref<Mesh> mesh;
    PaintStreamBytes inputStream;
    int priority = 0;
    PaintingSnapshot snapshot; ///< Where to go on from; null to begin at the beginning.
};

/// The paintings that wait to be repainted, in the order in which they will be.
/// Naming a key that is not queued throws std::logic_error, except to Find, Contains and Remove.
template<class Key>
class PaintingPriorityQueue {
public:
    using Entry = PendingPainting<Key>;

    std::size_t Count() const { return pending.size(); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Valid until the queue next changes.
    const Entry* Find(const Key& key) const {
        const auto entry = std::ranges::find(pending, key, &Entry::key);
        return entry != pending.end() ? &*entry : nullptr;
    }

    /// New work joins at the end, whatever the priorities before it.
    void Enqueue(const Key& key, PaintMaterialPtr material, Ref<Mesh> mesh, PaintStreamBytes inputStream) {
        if (Contains(key))
            throw std::logic_error("The painting is already queued");
        pending.push_back({key, std::move(material), std::move(mesh), std::move(inputStream)});
    }

    /// Moves a painting before the first of no higher priority. True when it displaced the head.
    bool Reprioritize(const Key& key, int priority) {
        Entry moved = std::move(*Locate(key));
        Remove(key);
        moved.priority = priority;

        const auto place = std::ranges::find_if(
            pending, [priority](const Entry& entry) { return entry.priority <= priority; });
        const bool displacesHead = place == pending.begin() && !pending.empty();
        pending.insert(place, std::move(moved));
        return displacesHead;
    }

    void SetSnapshot(const Key& key, PaintingSnapshot snapshot) {
        Locate(key)->snapshot = std::move(snapshot);
    }

    Entry Peek() const { return pending.at(0); }
    void Dequeue() { Remove(Peek().key); }

    void Remove(const Key& key) {
        std::erase_if(pending, [&key](const Entry& entry) { return entry.key == key; });
    }

    void Clear() { pending.clear(); }

private:
    auto Locate(const Key& key) {
        const auto entry = std::ranges::find(pending, key, &Entry::key);
        if (entry == pending.end())
            throw std::logic_error("The painting is not queued");
        return entry;
    }

    std::vector<Entry> pending;
};

} // namespace Marovane::Painting
