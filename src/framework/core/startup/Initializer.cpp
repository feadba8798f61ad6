/*
 * Loads one list asset by its fixed name and initializes its entries in stored order, so an entry
 * can rely on those before it.
 */
#include "framework/core/startup/Initializer.h"

#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Tolvex {

void InitializableScriptableObjectList::Initialize() const {
    // An entry that throws ends the loop and leaves the later ones uninitialized.
    for (const Ref<InitializeableScriptableObject>& entry : toInitialize) {
        if (entry)
            entry->Initialize();
    }
}

void InitializableScriptableObjectList::Describe(TypeBuilder<InitializableScriptableObjectList>& type) {
    type.Field("toInitialize", &InitializableScriptableObjectList::toInitialize);
}

void Initializer::Initialize() {
    Assets::Load<InitializableScriptableObjectList>(InitializableAssetName)->Initialize();
}

} // namespace Tolvex
