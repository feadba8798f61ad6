/*
 * Keeps the enabled volumes listed and gathers those with a positive weight in order of priority,
 * the order in which VolumeStack::Get blends them over the defaults.
 */
#include "engine/graphics/effects/PostProcessVolume.h"

#include "engine/graphics/EnabledList.h"

#include <algorithm>

namespace Engine {

void VolumeProfile::Describe(TypeBuilder<VolumeProfile>& type) {
    type.Field("effects", &VolumeProfile::effects);
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& type) {
    type.Field("profile", &PostProcessVolume::profile);
    type.Field("weight", &PostProcessVolume::weight).Range(0.0f, 1.0f);
    type.Field("priority", &PostProcessVolume::priority);
}

void PostProcessVolume::OnEnable() {
    EnabledList<PostProcessVolume>::Add(this);
}

void PostProcessVolume::OnDisable() {
    EnabledList<PostProcessVolume>::Remove(this);
}

// Holds plain pointers, so the result must not outlive the volumes.
void VolumeStack::Gather() {
    volumes.clear();
    for (const PostProcessVolume* volume : EnabledList<PostProcessVolume>::All()) {
        // Inserting after equals keeps ties in list order: a second volume of priority 0 goes
        // between 0 and 5.
        if (volume->weight > 0)
            volumes.insert(
                std::ranges::upper_bound(volumes, volume->priority, {}, &PostProcessVolume::priority),
                volume);
    }
}

} // namespace Engine
