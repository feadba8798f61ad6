#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

/// Entries at points in space, found by their distance from a point.
///
/// A node holds its entries until it has more than `NodeCapacity`, then hands them to its eight children,
/// unless those would be smaller than the least node size. A point outside the tree grows it, about its old
/// root, towards the point. Queries walk a node's own entries in the order they were added, then its
/// children in a fixed order, so the same adds always give the same order of results.
template<typename T>
class PointOctree {
public:
    static constexpr std::size_t NodeCapacity = 8;

    PointOctree(float initialSize, Vec3 centre, float leastNodeSize)
        : leastNodeSize(std::max(leastNodeSize, 1e-6f)),
          root(std::make_unique<Node>(centre, std::max(initialSize, this->leastNodeSize) * 0.5f)) {}

    void Add(T entry, Vec3 position) {
        while (!root->Encloses(position))
            Grow(position);
        root->Add({std::move(entry), position}, leastNodeSize);
        ++count;
    }

    /// Appends every entry within `distance` of `point` (at that distance too) to `found`.
    void GetNearby(Vec3 point, float distance, std::vector<T>& found) const {
        root->Collect(point, distance, found);
    }

    std::size_t Count() const { return count; }

private:
    struct Entry {
        T value;
        Vec3 position;
    };

    struct Node {
        Node(Vec3 centre, float halfSize) : centre(centre), halfSize(halfSize) {}

        bool Encloses(Vec3 point) const {
            const Vec3 offset = glm::abs(point - centre);
            return offset.x <= halfSize && offset.y <= halfSize && offset.z <= halfSize;
        }

        int ChildIndexOf(Vec3 point) const {
            return (point.x > centre.x ? 1 : 0) | (point.y > centre.y ? 2 : 0) | (point.z > centre.z ? 4 : 0);
        }

        void Add(Entry entry, float leastSize) {
            if (children[0]) {
                children[ChildIndexOf(entry.position)]->Add(std::move(entry), leastSize);
                return;
            }

            entries.push_back(std::move(entry));
            if (entries.size() > NodeCapacity && halfSize >= leastSize)
                Split(leastSize);
        }

        void Split(float leastSize) {
            const float childHalf = halfSize * 0.5f;
            for (int i = 0; i < 8; ++i) {
                const Vec3 direction((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
                children[i] = std::make_unique<Node>(centre + direction * childHalf, childHalf);
            }
            for (Entry& entry : std::exchange(entries, {}))
                children[ChildIndexOf(entry.position)]->Add(std::move(entry), leastSize);
        }

        void Collect(Vec3 point, float distance, std::vector<T>& found) const {
            const Bounds box{centre, Vec3(halfSize)};
            if (glm::distance(box.ClosestPoint(point), point) > distance)
                return;

            for (const Entry& entry : entries) {
                if (glm::distance(entry.position, point) <= distance)
                    found.push_back(entry.value);
            }
            for (const auto& child : children) {
                if (child)
                    child->Collect(point, distance, found);
            }
        }

        Vec3 centre;
        float halfSize;
        std::vector<Entry> entries;
        std::array<std::unique_ptr<Node>, 8> children;
    };

    /// Doubles the root, which becomes the child of the new root on the side away from `towards`.
    void Grow(Vec3 towards) {
        const float half = root->halfSize;
        const Vec3 direction(towards.x >= root->centre.x ? 1.0f : -1.0f,
                             towards.y >= root->centre.y ? 1.0f : -1.0f,
                             towards.z >= root->centre.z ? 1.0f : -1.0f);
        auto grown = std::make_unique<Node>(root->centre + direction * half, half * 2.0f);

        std::vector<Entry> kept;
        Collect(*root, kept);
        for (int i = 0; i < 8; ++i) {
            const Vec3 side((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
            grown->children[i] = std::make_unique<Node>(grown->centre + side * half, half);
        }
        root = std::move(grown);
        for (Entry& entry : kept)
            root->Add(std::move(entry), leastNodeSize);
    }

    static void Collect(Node& node, std::vector<Entry>& into) {
        for (Entry& entry : node.entries)
            into.push_back(std::move(entry));
        for (auto& child : node.children) {
            if (child)
                Collect(*child, into);
        }
    }

    float leastNodeSize;
    std::unique_ptr<Node> root;
    std::size_t count = 0;
};

} // namespace Engine
