#include "game/widgets/items/ItemTiles.h"

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Label.h"
#include "framework/core/labels/ReplaceableText.h"

namespace Marovane::UI {

void ShowStackCount(Label* countDisplay, GameObject* countDisplayObj, int count) {
    if (!countDisplay || !countDisplayObj)
        return;

    countDisplayObj->SetActive(count > 1);
    countDisplay->SetText(std::to_string(count));
}

void InventoryItemFlowComponent::Describe(TypeBuilder<InventoryItemFlowComponent>& type) {
    type.Base<RadioToggleFlowComponent>();
    type.Field("dataField", &InventoryItemFlowComponent::dataField);
    type.Field("isShowing", &InventoryItemFlowComponent::isShowing);
    type.Field("onConfirm", &InventoryItemFlowComponent::onConfirm);
    type.Field("nameDisplayMode", &InventoryItemFlowComponent::nameDisplayMode);
    type.Field("usePlusIcon", &InventoryItemFlowComponent::usePlusIcon);
    type.Field("picture", &InventoryItemFlowComponent::picture);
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
    if (IsSelected() && (!control || control->IsInteractable()))
        Raise(onConfirm);
}

void InventoryItemFlowComponent::OnInit() {
    RadioToggleFlowComponent::OnInit();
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
    if (picture)
        picture->Show(data.itemStack.reference);
    if (isLoadingPresentation)
        isLoadingPresentation->SetActive(data.isLoading);

    DrawMarkers(data.itemStack.reference);
}

void InventoryItemFlowComponent::DrawMarkers(ItemId item) {
    const auto painting = item.IsValid() ? itemDatabase->TryGetPaintingData(item) : std::nullopt;
    const bool isPaintable = painting && painting->IsPaintable();

    if (unviewedHeader)
        unviewedHeader->SetActive(isPaintable && !unviewedCanvasTracker->IsViewed(item));
    if (usePlusIcon && newPaintingIcon)
        newPaintingIcon->SetActive(painting && !isPaintable);
}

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
    type.Field("picture", &StudioTile::picture).Required();
    type.Field("priceObject", &StudioTile::priceObject).Required();
    type.Field("priceText", &StudioTile::priceText).Required();
}

template<class Binding>
InventoryItemUIData StudioTile<Binding>::DrawPiece() {
    const auto data = this->template GetData<InventoryItemUIData>(itemsField);

    priceObject->SetActive(data.price != 0);
    if (data.price != 0)
        priceText->SetFormat(data.price);

    picture->Show(data.itemStack.reference);
    return data;
}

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
    appliedHighlight->SetActive(DrawPiece().itemStack.reference == applied);
}

} // namespace Marovane::UI
