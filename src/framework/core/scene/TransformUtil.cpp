/*
 * The enumerator visits a transform before its children, depth first, with a stack of handles in
 * place of recursion.
 */
#include "framework/core/scene/TransformUtil.h"

namespace Tolvex {

void TransformStruct::Describe(TypeBuilder<TransformStruct>& type) {
    type.Field("position", &TransformStruct::position);
    type.Field("rotation", &TransformStruct::rotation);
    type.Field("scale", &TransformStruct::scale);
}

namespace TransformUtil {

TransformEnumerator::TransformEnumerator(Handle<Transform> root) : stack{std::move(root)} {
    // Steps onto the root, so the enumerator starts at a valid element unless the root is null.
    ++*this;
}

TransformEnumerator& TransformEnumerator::operator++() {
    current = nullptr;
    if (stack.empty())
        return *this;

    current = std::move(stack.back());
    stack.pop_back();
    if (!current)
        return *this;

    const GameObject& object = current->Owner();
    // Pushed in reverse because the stack gives back the last one first: children A, B go in as B,
    // A and come out as A, B.
    for (int index = object.ChildCount() - 1; index >= 0; --index)
        stack.emplace_back(&object.Child(index).GetTransform());
    return *this;
}

} // namespace TransformUtil
} // namespace Tolvex
