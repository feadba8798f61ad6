#pragma once

#include "engine/scene/GameObject.h"

namespace Marovane {

/// A cursor over the children of a node, which may gain or lose children during the walk.
class TransformIterator {
public:
    explicit TransformIterator(Transform& root) : root(&root.Owner()) {}

    bool MoveNext() { return ++index < root->ChildCount(); }
    Transform& Current() const { return root->Child(index).GetTransform(); }
    void Reset() { index = -1; }

    /// Visits a tree depth first, inactive nodes included. The callback may change the tree.
    static void IterateDeep(Transform& node, auto&& callback, bool includeSelf) {
        if (includeSelf)
            callback(node);

        for (TransformIterator children(node); children.MoveNext();) {
            callback(children.Current());
            if (children.index < children.root->ChildCount())
                IterateDeep(children.Current(), callback, false);
        }
    }

private:
    GameObject* root;
    int index = -1;
};

} // namespace Marovane
