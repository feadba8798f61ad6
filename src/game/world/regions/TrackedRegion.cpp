/*
 * Answers whether an entity stands in a region made of several volumes. Add and Remove only edit
 * the list and raise `forceRecalc`; the next Refresh rereads the volumes, and Contains tests
 * against those stored copies. Refresh has to run after an Add, since a new piece holds a default,
 * zero-sized volume until then.
 */
#include "game/world/regions/TrackedRegion.h"

namespace Marovane::Loitering {

void TrackedRegion::Add(IRegionVolume& volume) {
    pieces.push_back({.source = &volume, .hasJobForm = volume.HasJobForm()});
    forceRecalc = true;
}

void TrackedRegion::Remove(const IRegionVolume& volume) {
    const auto found =
        std::ranges::find_if(pieces, [&](const Piece& piece) { return piece.source.Get() == &volume; });
    if (found != pieces.end())
        pieces.erase(found);
    forceRecalc = true;
}

void TrackedRegion::Refresh() {
    // A volume that died while the tracker was switched off could not take its leave.
    std::erase_if(pieces, [](const Piece& piece) { return !piece.source; });

    for (Piece& piece : pieces) {
        if (!piece.hasJobForm)
            continue;
        if (forceRecalc)
            piece.isStatic = piece.source->CreateVolume().isStatic;
        // A static piece keeps the volume from the last forced pass, and `isStatic` itself is
        // reread only in such a pass.
        if (forceRecalc || !piece.isStatic)
            piece.volume = piece.source->UpdateVolume();
    }
    forceRecalc = false;
}

bool TrackedRegion::Contains(const ITrackable& entity, bool wasInside) const {
    const Vec3 point = entity.Position();
    const bool inJobForm = std::ranges::any_of(pieces, [&](const Piece& piece) {
        return piece.hasJobForm &&
               std::visit([&](const auto& volume) { return volume.Contains(point); }, piece.volume);
    });
    return inJobForm || std::ranges::any_of(pieces, [&](const Piece& piece) {
               return !piece.hasJobForm && piece.source->Contains(entity, wasInside);
           });
}

} // namespace Marovane::Loitering
