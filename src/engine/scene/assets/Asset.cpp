/*
 * Resets an asset's described fields, given the address of the complete object.
 */
#include "engine/scene/assets/Asset.h"

#include "engine/scene/data/TypeInfo.h"

namespace Engine {

void Asset::DropReferences() {
    GetType().ResetFields(dynamic_cast<void*>(this));
}

} // namespace Engine
