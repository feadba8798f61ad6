#pragma once

#include "game/contracts/actors/Sensor.h"

namespace Marovane::Items {

inline bool IsNearbyGalleryUp(const IReadOnlySensor& sensor) {
    return !sensor.GallerySlots().empty();
}

/// One of the gallery slots that hold something, or null.
IActor* GetRandomGalleryWithPainting(const IReadOnlySensor& sensor);

} // namespace Marovane::Items
