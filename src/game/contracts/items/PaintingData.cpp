/*
 * Moves a painting's properties between a view and the bag that its catalogue record shares. The
 * constructor reads and ApplyChangesNoEvent writes through the same VisitProperties list, so both
 * agree on the keys. Setters touch the view alone until it is applied, and ApplyChanges then also
 * tells the listeners.
 */
#include "game/contracts/items/PaintingData.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "game/contracts/items/PlainItemData.h"

#include <type_traits>

namespace Marovane {

namespace {

// These keys share one bag with those of ItemData (1 and 3) and PlainItemData (11 to 15), so a new
// key must differ from them too.
constexpr int PaintMaterialIndex = 21;
constexpr int TimeSpentIndex = 23;
constexpr int RevisionIndex = 24;
constexpr int InputStreamIndex = 25;
constexpr int RotationIndex = 27;
constexpr int OmniDirectionalIndex = 28;
constexpr int StampDataIndex = 29;
constexpr int IsTemplateOnlyIndex = 30;
constexpr int IsAuthoredIndex = 31;
constexpr int IsOutOfPlayIndex = 32;
constexpr int IsDiscardedIndex = 33;
constexpr int IsQuestImportantIndex = 34;
constexpr int IsNameFixedIndex = 35;
constexpr int HideInHistoryViewIndex = 37;
constexpr int LockedRotIndexIndex = 38;

// A null prefab passes through as null; only a prefab of another kind throws.
const IPaintingPrefab* PaintingPrefabOf(const ItemData& itemData) {
    const IItemPrefab* prefab = itemData.GetPrefab();
    const auto* paintingPrefab = dynamic_cast<const IPaintingPrefab*>(prefab);
    if (prefab && !paintingPrefab)
        ThrowInvalidCast(TypeId::OfObject(*prefab).Name(), TypeId::Of<IPaintingPrefab>().Name());
    return paintingPrefab;
}

// A type of its own, so that Global is asked for this event and not for a plain Event<ItemId>.
struct AppliedEvent : Event<ItemId> {};

} // namespace

Event<ItemId>& PaintingData::OnPaintingDataApplied() {
    return Global<AppliedEvent>();
}

void PaintingData::VisitProperties(auto& painting, auto visit) {
    visit(TimeSpentIndex, painting.timeSpent);
    visit(RevisionIndex, painting.revision);
    visit(InputStreamIndex, painting.inputStream);
    visit(StampDataIndex, painting.stampData);
    visit(PaintMaterialIndex, painting.material);
    // Name, description and cost use the plain item's keys, so both kinds of view read the same
    // values.
    visit(PlainItemData::ItemNameIndex, painting.name);
    visit(PlainItemData::StoreDescriptionIndex, painting.storeDescription);
    visit(PlainItemData::BaseCostIndex, painting.baseCost);
    visit(RotationIndex, painting.rotIndex);
    visit(OmniDirectionalIndex, painting.omniDirectional);
    visit(LockedRotIndexIndex, painting.lockedRotIndex);
    visit(IsTemplateOnlyIndex, painting.isTemplateOnly);
    visit(IsAuthoredIndex, painting.isAuthored);
    visit(IsOutOfPlayIndex, painting.isOutOfPlay);
    visit(IsDiscardedIndex, painting.isDiscarded);
    visit(IsQuestImportantIndex, painting.isQuestImportant);
    visit(IsNameFixedIndex, painting.isNameFixed);
    visit(HideInHistoryViewIndex, painting.hideInHistoryView);
}

// The record must have a bag, because the prefab is read through it.
PaintingData::PaintingData(const ItemData& itemData)
    : blackboard(itemData.blackboard),
      reference(itemData.itemId),
      templateId(itemData.templateId),
      prefab(PaintingPrefabOf(itemData)) {
    VisitProperties(*this, [this]<class T>(int key, T& property) {
        if constexpr (std::is_arithmetic_v<T>)
            property = std::get<T>(blackboard->Get(key, T{}));
        else
            property = blackboard->GetObject<T>(key);
    });
}

void PaintingData::OverwriteRotIndex(int index) {
    // The lock is checked first and wins over omniDirectional. Given 3, a locked canvas at 1 stays
    // at 1, an omnidirectional one goes to 0, and others take 3.
    if (lockedRotIndex)
        return;

    Log::Info("Updated rotIndex inside OverwriteRotIndex()");
    rotIndex = omniDirectional ? 0 : index;
}

void PaintingData::ApplyChanges() const {
    if (!blackboard)
        return;

    ApplyChangesNoEvent();
    // Raised after the write, so a listener that makes a new view reads the new values.
    OnPaintingDataApplied().Raise(reference);
}

void PaintingData::ApplyChangesNoEvent() const {
    if (!blackboard)
        return;

    VisitProperties(*this, [this]<class T>(int key, const T& property) {
        if constexpr (std::is_arithmetic_v<T>)
            blackboard->Set(key, property);
        else
            blackboard->SetObject(key, property);
    });
}

void PaintingData::Dispose() {
    if (material)
        std::exchange(material, nullptr)->Destroy();
}

} // namespace Marovane
