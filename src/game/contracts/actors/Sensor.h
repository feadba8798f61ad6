/*
 * Holds what an actor currently perceives: whether it is talking, which gallery is active and
 * which stands are nearby. Readers take IReadOnlySensor, while the code that does the perceiving
 * writes through ISensor. TmpSensor detects nothing itself, so its answers are only as current as
 * the last call to a setter.
 */
#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/gallery/GalleryTokens.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Marovane {

/// What an actor perceives of its surroundings.
class IReadOnlySensor : public virtual IReferable {
public:
    virtual bool IsInConversation() const = 0;

    /// The stands nearby, in the order they were added.
    virtual std::span<const Handle<IActor>> GallerySlots() const = 0;
    virtual bool HasActiveGallery() const = 0;
    virtual IGallery* ActiveGallery() const = 0;
};

class ISensor : public IReadOnlySensor {
public:
    virtual void SetIsInConversation(bool value) = 0;
    virtual void SetActiveGallery(IGallery* gallery) = 0;

    virtual void AddGallerySlot(IActor& gallerySlot) = 0;

    /// Removes its first occurrence.
    virtual void RemoveGallerySlot(IActor& gallerySlot) = 0;
    virtual void ClearGallerySlots() = 0;
};

/// The sensor that only keeps what it is told.
class TmpSensor final : public ISensor {
public:
    bool IsInConversation() const override { return isInConversation; }
    void SetIsInConversation(bool value) override { isInConversation = value; }

    /// Always false, whatever ActiveGallery holds.
    bool HasActiveGallery() const override { return false; }
    IGallery* ActiveGallery() const override { return activeGallery.Get(); }
    void SetActiveGallery(IGallery* gallery) override { activeGallery = gallery; }

    // The span looks straight into the vector, so do not keep it across a call that adds, removes
    // or clears stands.
    std::span<const Handle<IActor>> GallerySlots() const override { return gallerySlots; }
    // Duplicates are kept: a stand added twice is listed twice and takes two removals to
    // disappear.
    void AddGallerySlot(IActor& gallerySlot) override { gallerySlots.emplace_back(&gallerySlot); }
    void ClearGallerySlots() override { gallerySlots.clear(); }

    void RemoveGallerySlot(IActor& gallerySlot) override {
        const auto found = std::find(gallerySlots.begin(), gallerySlots.end(), &gallerySlot);
        // A stand that is not listed is ignored. With A, B, A stored, removing A leaves B, A.
        if (found != gallerySlots.end())
            gallerySlots.erase(found);
    }

private:
    bool isInConversation = false;
    Handle<IGallery> activeGallery;
    std::vector<Handle<IActor>> gallerySlots;
};

} // namespace Marovane
