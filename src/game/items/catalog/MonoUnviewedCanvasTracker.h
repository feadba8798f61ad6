#pragma once

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/saving/Marshallable.h"

namespace Marovane {
class IActor;
}

namespace Marovane::Items {

class KnownItemsList final : public Asset {
public:
    std::vector<Ref<ItemEntryBase>> items;

    static void Describe(TypeBuilder<KnownItemsList>& type);

    bool Contains(ItemId item) const;
};

/// The saved list of the paintings, brushes and palettes that the player has looked at.
class MonoUnviewedCanvasTracker final : public InjectBehaviour,
                                        public IUnviewedCanvasTracker,
                                        private IMarshalable {
public:
    Ref<KnownItemsList> alwaysKnownItems; ///< They count as viewed, and are never saved.

    static void Describe(TypeBuilder<MonoUnviewedCanvasTracker>& type);

    void AddToViewed(ItemId painting) override;
    bool IsViewed(ItemId painting) const override;
    bool IsAssumedViewed(ItemId item) const { return alwaysKnownItems && alwaysKnownItems->Contains(item); }

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IUnviewedCanvasTracker>(this); }
    void OnCreate() override;
    void OnDestroy() override { registration.Clear(); }
    void Marshal(IDataObjectMarshaller& marshal) override;

    std::vector<ItemId> viewedCanvases;
    Saving::MarshalRegistration registration;
};

/// The stacks of paintings that the author holds and has not looked at.
int CalculateUnviewedCanvases(const IActor& author);

} // namespace Marovane::Items
