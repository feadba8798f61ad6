/*
 * Draws the tiles of item lists from their bound data. Both families of tile, the general one and
 * those built on StudioTile, leave the 3D copy to a TileItemPlace: drawing a tile calls its Show,
 * and each late update calls Follow, which keeps the copy masked, in line with the eye and, while
 * selected, swaying. Placeholders below the anchor must be cleared before the first draw, because
 * the clearing would destroy the tile's own copy as well.
 */
#include "game/widgets/items/ItemTiles.h"

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Label.h"
#include "framework/core/labels/ReplaceableText.h"
#include "framework/flow/UIHelper.h"
#include "game/widgets/feedback/PointerFx.h"

namespace Marovane::UI {

void ShowStackCount(Label* countDisplay, GameObject* countDisplayObj, int count) {
    if (!countDisplay || !countDisplayObj)
        return;

    // Counts of 0 and 1 both hide the object; the text is written regardless.
    countDisplayObj->SetActive(count > 1);
    countDisplay->SetText(std::to_string(count));
}

void BindPointerEffects(Component& tile, const RectTransform* anchor) {
    if (!anchor)
        return;

    // A template cannot name the copy, and so puts the effects on the anchor, which carries it.
    auto* press = anchor->Owner().GetComponentInChildren<PointerDownFx>(Inactive::Include);
    // Inactive objects are searched too, so an effect that is switched off at this moment is still
    // bound.
    auto* hover = anchor->Owner().GetComponentInChildren<PointerEnterFx>(Inactive::Include);
    if (!press && !hover)
        return;

    EventTrigger& trigger = UIHelper::AddEventTrigger(tile);
    if (press) {
        UIHelper::AddTriggerEvent(trigger, EventTriggerType::PointerDown,
                                  {press, &PointerDownFx::OnPointerDown});
        UIHelper::AddTriggerEvent(trigger, EventTriggerType::PointerUp, {press, &PointerDownFx::OnPointerUp});
    }
    if (hover) {
        UIHelper::AddTriggerEvent(trigger, EventTriggerType::PointerEnter,
                                  {hover, &PointerEnterFx::OnPointerEnter});
        UIHelper::AddTriggerEvent(trigger, EventTriggerType::PointerExit,
                                  {hover, &PointerEnterFx::OnPointerExit});
    }
}

// Passing the item already shown is cheap: SpawnedItemCopy keeps its copy and returns at once, so
// tiles can call this on every redraw.
void TileItemPlace::Show(ItemId item, IItemDatabase& database, Component& tile, RectTransform* newAnchor,
                         RectTransform* newBounds) {
    if (!newAnchor)
        return;

    RectTransform& fit = newBounds ? *newBounds : *newAnchor;
    // The listener moves only when the rectangle does. Otherwise each redraw would add one more,
    // and a single resize would refit the copy many times.
    if (bounds.Get() != &fit) {
        if (bounds)
            bounds->onResized.RemoveAllOf(tile);
        // The handler captures this place, which therefore has to stay where it is for as long as
        // the tile listens. It reads the bounds afresh, as their object may be gone by then.
        fit.onResized.Add(&tile, [this] {
            if (bounds)
                copy.Refit(*bounds);
        });
    }
    anchor = newAnchor;
    bounds = &fit;
    copy.Show(item, database, *newAnchor, fit);
}

void TileItemPlace::Follow(bool isTurning) {
    // The anchor is unset until the first Show that is given one, so late updates before that do
    // nothing.
    if (anchor)
        copy.Follow(*anchor, isTurning);
}

void InventoryItemFlowComponent::Describe(TypeBuilder<InventoryItemFlowComponent>& type) {
    type.Base<RadioToggleFlowComponent>();
    type.Field("dataField", &InventoryItemFlowComponent::dataField);
    type.Field("isShowing", &InventoryItemFlowComponent::isShowing);
    type.Field("onConfirm", &InventoryItemFlowComponent::onConfirm);
    type.Field("onPointed", &InventoryItemFlowComponent::onPointed);
    type.Field("nameDisplayMode", &InventoryItemFlowComponent::nameDisplayMode);
    type.Field("usePlusIcon", &InventoryItemFlowComponent::usePlusIcon);
    type.Field("itemAnchor", &InventoryItemFlowComponent::itemAnchor);
    type.Field("itemBounds", &InventoryItemFlowComponent::itemBounds);
    type.Field("itemText", &InventoryItemFlowComponent::itemText);
    type.Field("priceText", &InventoryItemFlowComponent::priceText);
    type.Field("countDisplay", &InventoryItemFlowComponent::countDisplay);
    type.Field("countDisplayObj", &InventoryItemFlowComponent::countDisplayObj);
    type.Field("newPaintingIcon", &InventoryItemFlowComponent::newPaintingIcon);
    type.Field("unviewedHeader", &InventoryItemFlowComponent::unviewedHeader);
    type.Field("isLoadingPresentation", &InventoryItemFlowComponent::isLoadingPresentation);
}

void InventoryItemFlowComponent::OnPointerClick(PointerEventData&) {
    // The click that selects the tile gets here before the selection has been written.
    const auto* control = Owner().GetComponent<Selectable>();
    // The first click finds the tile unselected and only selects; the second finds it selected and
    // confirms. A tile without a Selectable counts as interactable.
    if (IsSelected() && (!control || control->IsInteractable()))
        Raise(onConfirm);
}

void InventoryItemFlowComponent::OnInit() {
    RadioToggleFlowComponent::OnInit();
    // Initialization may run again, when clearing would destroy the copy that Draw has made and
    // binding would double the pointer effects. The flag is set even if there is no anchor.
    if (!std::exchange(initialized, true) && itemAnchor) {
        SpawnedItemCopy::ClearPlaceholders(itemAnchor->Owner());
        BindPointerEffects(*this, itemAnchor.Get());
    }
    Draw();
}

void InventoryItemFlowComponent::OnChanged() {
    RadioToggleFlowComponent::OnChanged();
    Draw();
}

void InventoryItemFlowComponent::Draw() {
    const auto data = GetData<InventoryItemUIData>(dataField);

    ShowStackCount(countDisplay.Get(), countDisplayObj.Get(), data.itemStack.count);
    if (itemText)
        itemText->SetText(Caption(data));
    if (priceText)
        priceText->SetFormat(data.price);
    if (isLoadingPresentation)
        isLoadingPresentation->SetActive(data.isLoading);

    const ItemId item = data.itemStack.reference;
    const auto painting = item.IsValid() ? itemDatabase->TryGetPaintingData(item) : std::nullopt;
    // A painting's quarter turns go onto the anchor, so index 1 gives 90 degrees and 3 gives 270,
    // while any tilt about x and y is kept. This comes before the copy is shown, so that a new one
    // is fitted with the turn in place; an existing one turns along with its parent.
    if (painting && itemAnchor) {
        const Vec3 angles = itemAnchor->LocalEulerAngles();
        itemAnchor->SetLocalEulerAngles({angles.x, angles.y, 90.0f * painting->RotIndex()});
    }
    place.Show(item, *itemDatabase, *this, itemAnchor.Get(), itemBounds.Get());

    DrawMarkers(item);
}

void InventoryItemFlowComponent::DrawMarkers(ItemId item) {
    const auto painting = item.IsValid() ? itemDatabase->TryGetPaintingData(item) : std::nullopt;
    // False for items that are not paintings as well, so the second marker below has to test for a
    // painting again.
    const bool isPaintable = painting && painting->IsPaintable();

    if (unviewedHeader)
        unviewedHeader->SetActive(isPaintable && !unviewedCanvasTracker->IsViewed(item));
    // Without usePlusIcon the icon is left in whatever state it has, not hidden.
    if (usePlusIcon && newPaintingIcon)
        newPaintingIcon->SetActive(painting && !isPaintable);
}

// An item named Vase with a price of 40 reads "Vase", "40" or "Vase 40 €", depending on the mode.
std::string InventoryItemFlowComponent::Caption(const InventoryItemUIData& data) const {
    if (nameDisplayMode == NameDisplayMode::Price)
        return std::to_string(data.price);
    if (nameDisplayMode == NameDisplayMode::Both)
        return fmt::format("{0} {1} €", data.name.Value(), data.price);

    return data.name.Value();
}

template<class Binding>
void StudioTile<Binding>::Describe(TypeBuilder<StudioTile>& type) {
    type.template Base<Binding>();
    type.Field("itemsField", &StudioTile::itemsField);
    type.Field("itemAnchor", &StudioTile::itemAnchor).Required();
    type.Field("priceObject", &StudioTile::priceObject).Required();
    type.Field("priceText", &StudioTile::priceText).Required();
}

// Redraws the price and the copy, and returns the data so that a derived tile can go on with it
// without reading the field again.
template<class Binding>
InventoryItemUIData StudioTile<Binding>::DrawPiece() {
    const auto data = this->template GetData<InventoryItemUIData>(itemsField);

    priceObject->SetActive(data.price != 0);
    if (data.price != 0)
        priceText->SetFormat(data.price);

    // With no bounds given, the copy is fitted to the anchor's own rectangle.
    place.Show(data.itemStack.reference, *itemDatabase, *this, itemAnchor.Get(), nullptr);
    return data;
}

template<class Binding>
void StudioTile<Binding>::OnCreate() {
    Binding::OnCreate();
    if (itemAnchor) {
        SpawnedItemCopy::ClearPlaceholders(itemAnchor->Owner());
        BindPointerEffects(*this, itemAnchor.Get());
    }
}

template<class Binding>
void StudioTile<Binding>::OnLateUpdate() {
    bool isTurning = false;
    // Decided at compile time, because a plain FlowComponent binding need not have IsSelected.
    // Such a tile still follows, but never sways.
    if constexpr (std::is_base_of_v<RadioToggleFlowComponent, Binding>)
        isTurning = this->IsSelected();
    place.Follow(isTurning);
}

// The template's members are defined only in this source, so a tile with another binding needs its
// own line here, and an extern one in the header.
template class StudioTile<FlowComponent>;
template class StudioTile<RadioToggleFlowComponent>;

void StudioEditItemFlowComponent::Describe(TypeBuilder<StudioEditItemFlowComponent>& type) {
    type.Base<StudioTile>();
    type.Field("appliedItem", &StudioEditItemFlowComponent::appliedItem);
    type.Field("appliedHighlight", &StudioEditItemFlowComponent::appliedHighlight).Required();
}

void StudioEditItemFlowComponent::OnInit() {
    RadioToggleFlowComponent::OnInit();
    Draw();
}

void StudioEditItemFlowComponent::OnChanged() {
    RadioToggleFlowComponent::OnChanged();
    Draw();
}

void StudioEditItemFlowComponent::Draw() {
    const ItemId applied = GetData<InventoryItemUIData>(appliedItem).itemStack.reference;
    // DrawPiece does the redrawing as part of this test. Only the ids are compared, so a different
    // count or price does not matter.
    appliedHighlight->SetActive(DrawPiece().itemStack.reference == applied);
}

} // namespace Marovane::UI
