#pragma once

#include "engine/scene/assets/Asset.h"

#include <string_view>
#include <vector>

namespace Tolvex {

/// An entry of the start-up list.
class InitializeableScriptableObject : public Asset {
public:
    virtual void Initialize() const = 0;
};

class InitializableScriptableObjectList final : public Asset {
public:
    /// Initializes the entries in order, passing over empty ones.
    void Initialize() const;

    static void Describe(TypeBuilder<InitializableScriptableObjectList>& type);

private:
    std::vector<Ref<InitializeableScriptableObject>> toInitialize;
};

namespace Initializer {

inline constexpr std::string_view InitializableAssetName = "_Initializables";

/// Runs the start-up list. Call it once, before the first scene. Throws when the list cannot be loaded or one
/// of its entries fails.
void Initialize();

} // namespace Initializer
} // namespace Tolvex
