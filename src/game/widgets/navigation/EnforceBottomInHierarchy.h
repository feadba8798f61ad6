#pragma once

#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Keeps its object last among its siblings, and so drawn over them, however many are added before it.
class EnforceBottomInHierarchy final : public Component {
public:
    static void Describe(TypeBuilder<EnforceBottomInHierarchy>&) {}

private:
    void OnEnable() override { Owner().SetSiblingIndex(std::numeric_limits<int>::max()); }
};

} // namespace Marovane::UI
