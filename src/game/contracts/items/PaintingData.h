#pragma once

#include "engine/base/Event.h"
#include "framework/core/text/Stringable.h"
#include "game/contracts/items/IItemPrefab.h"
#include "game/contracts/items/ItemData.h"
#include "game/contracts/painting/IPaintMaterial.h"
#include "game/contracts/painting/PaintStreamBytes.h"
#include "game/contracts/painting/TrackedStampData.h"

namespace Marovane {

/// A copy of a painting's properties; the stream, the stamps and the material are shared, not copied.
/// Changes reach the catalogue, and so the views made later, only through ApplyChanges. A default view
/// belongs to no item, and applying it does nothing.
class PaintingData {
public:
    /// Raised by ApplyChanges, for every painting of the game.
    static Event<ItemId>& OnPaintingDataApplied();

    float timeSpent = 0.0f;       ///< In seconds.
    PaintStreamBytes inputStream; ///< The strokes, from which the picture is rebuilt. May be null.
    StampData stampData;          ///< For brush analysis. May be null.

    PaintingData() = default;

    /// Throws std::logic_error for an item that is not a painting.
    explicit PaintingData(const ItemData& itemData);

    static ItemType Type() { return ItemType::Painting(); }
    ItemId Reference() const { return reference; }
    ItemId Template() const { return templateId; }
    const IPaintingPrefab* Prefab() const { return prefab; }
    std::shared_ptr<const Engine::Mesh> Mesh() const { return prefab ? prefab->CanvasMesh() : nullptr; }

    const std::shared_ptr<IPaintMaterial>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<IPaintMaterial> value) { material = std::move(value); }
    bool IsPaintable() const { return material && material->IsPaintable(); }

    void OverwriteInputStream(PaintStreamBytes value) { inputStream = std::move(value); }
    void OverwriteStampData(StampData value) { stampData = std::move(value); }

    int Revision() const { return revision; }
    void SetRevision(int value) { revision = value; }
    void BumpRevision() { revision = static_cast<int>(static_cast<unsigned>(revision) + 1); }

    const Stringable& Name() const { return name; }
    void SetName(Stringable value) { name = std::move(value); }

    /// Whether the player is kept from renaming it.
    bool IsNameFixed() const { return isNameFixed; }
    void SetIsNameFixed(bool value) { isNameFixed = value; }

    const Stringable& StoreDescription() const { return storeDescription; }
    void SetStoreDescription(Stringable value) { storeDescription = std::move(value); }

    int BaseCost() const { return baseCost; }
    void SetBaseCost(int value) { baseCost = value; }
    bool IsPurchaseable() const { return baseCost > 0; }

    /// Paintings have no shop tier: it is never stored, and reads 0 in every new view.
    int Tier() const { return tier; }
    void SetTier(int value) { tier = value; }

    /// In quarter turns. A locked canvas keeps its index; one without orientation stays at 0.
    int RotIndex() const { return rotIndex; }
    void OverwriteRotIndex(int index);

    bool OmniDirectional() const { return omniDirectional; }
    void OverwriteOmniDirectional(bool value) { omniDirectional = value; }

    bool LockedRotIndex() const { return lockedRotIndex; }
    void OverwriteLockedRotIndex(bool value) { lockedRotIndex = value; }

    /// A kind of blank canvas that paintings are generated from, rather than a painting.
    bool IsTemplateOnly() const { return isTemplateOnly; }
    void SetTemplateOnly(bool value) { isTemplateOnly = value; }

    /// The player has painted it.
    bool IsAuthored() const { return isAuthored; }
    void SetIsAuthored(bool value) { isAuthored = value; }

    bool IsOutOfPlay() const { return isOutOfPlay; }
    void SetIsOutOfPlay(bool value) { isOutOfPlay = value; }

    bool IsDiscarded() const { return isDiscarded; }
    void SetIsDiscarded(bool value) { isDiscarded = value; }

    bool IsQuestImportant() const { return isQuestImportant; }
    void SetIsQuestImportant(bool value) { isQuestImportant = value; }

    bool HideInHistoryView() const { return hideInHistoryView; }
    void SetHistoryHidden(bool value) { hideInHistoryView = value; }

    void ApplyChanges() const;
    void ApplyChangesNoEvent() const;

    /// Destroys the material. Only for the catalogue, when it goes.
    void Dispose();

private:
    /// The one list of what is stored under which key, for reading and for writing.
    static void VisitProperties(auto& painting, auto visit);

    std::shared_ptr<IBlackboard> blackboard;
    ItemId reference;
    ItemId templateId;
    const IPaintingPrefab* prefab = nullptr;
    std::shared_ptr<IPaintMaterial> material;
    Stringable name;
    Stringable storeDescription;
    int revision = 0;
    int baseCost = 0;
    int tier = 0;
    int rotIndex = 0;
    bool omniDirectional = false;
    bool lockedRotIndex = false;
    bool isTemplateOnly = false;
    bool isAuthored = false;
    bool isOutOfPlay = false;
    bool isDiscarded = false;
    bool isQuestImportant = false;
    bool isNameFixed = false;
    bool hideInHistoryView = false;
};

} // namespace Marovane
