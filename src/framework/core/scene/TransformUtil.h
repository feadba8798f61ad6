#pragma once

#include "engine/scene/GameObject.h"

#include <iterator>
#include <vector>

namespace Tolvex {

/// A placement that data can hold.
struct TransformStruct {
    Vec3 position{0.0f};
    Quat rotation = noRotation;
    Vec3 scale{1.0f};

    static void Describe(TypeBuilder<TransformStruct>& type);
};

namespace TransformUtil {

/// Walks a tree depth first. It looks at a node's children only on reaching it, and ends at a node that has
/// been destroyed meanwhile.
class TransformEnumerator {
public:
    explicit TransformEnumerator(Handle<Transform> root);

    Transform& operator*() const { return *current; }
    TransformEnumerator& operator++();
    bool operator==(std::default_sentinel_t) const { return !current; }

private:
    Handle<Transform> current;
    std::vector<Handle<Transform>> stack;
};

struct TransformEnumerable {
    Handle<Transform> transform;

    TransformEnumerator begin() const { return TransformEnumerator(transform); }
    std::default_sentinel_t end() const { return {}; }
};

/// The transform and everything below it, active or not.
inline TransformEnumerable AsEnumerable(Transform& transform) {
    return {&transform};
}

} // namespace TransformUtil
} // namespace Tolvex
