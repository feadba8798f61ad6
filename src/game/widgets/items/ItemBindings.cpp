/*
 * Carries values from flow fields to the widgets that show them. The item bindings overwrite the
 * whole display on each change, and a missing selection is shown as a default item and not as a
 * special case. The picture button also works the other way: a click raises a field with the
 * item's place in its group.
 */
#include "game/widgets/items/ItemBindings.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/labels/TMPExts.h"
#include "framework/services/results/DataFetchRequest.h"
#include "game/screens/records/ControlData.h"
#include "game/widgets/items/ItemPicture.h"
#include "game/widgets/items/ToolButtons.h"

namespace Marovane::UI {

void SpawnedItemFlowComponent::Describe(TypeBuilder<SpawnedItemFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("itemField", &SpawnedItemFlowComponent::itemField);
}

void SpawnedItemFlowComponent::OnChanged() {
    Owner().RequireComponent<ItemPicture>().Show(GetData<ItemId>(itemField));
}

void DisplaySelectedItemNameFlowComponent::Describe(TypeBuilder<DisplaySelectedItemNameFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("selectedIndex", &DisplaySelectedItemNameFlowComponent::selectedIndex);
    type.Field("dataField", &DisplaySelectedItemNameFlowComponent::dataField).Required();
    type.Field("picture", &DisplaySelectedItemNameFlowComponent::picture);
    type.Field("swatches", &DisplaySelectedItemNameFlowComponent::swatches);
}

void DisplaySelectedItemNameFlowComponent::OnChanged() {
    const auto& items = *GetShared<std::vector<InventoryItemUIData>>(dataField);
    const int index = GetData<SelectedIndexData>(selectedIndex).index;
    // An index outside the list, such as -1 or 3 in a list of three, gives a default item, which
    // overwrites the name and looks of the one shown before. std::ssize is signed, so the
    // comparison with an int holds no surprise for negative values.
    const InventoryItemUIData selected =
        index >= 0 && index < std::ssize(items) ? items[index] : InventoryItemUIData();

    if (auto* headerText = Owner().GetComponent<Label>())
        TMPExts::SetTextResize(*headerText, selected.name.Value());

    // Show both fills the swatches and tells whether they suit this item, so it has to run before
    // its result switches their object on or off.
    const bool showsSwatches = swatches && swatches->Show(selected.itemStack.reference);
    if (swatches)
        swatches->Owner().SetActive(showsSwatches);
    // An empty id is passed while the swatches are shown, so the picture does not go on showing an
    // item in the same place.
    if (picture)
        picture->Show(showsSwatches ? ItemId() : selected.itemStack.reference);
}

void EmptyItemListFlowComponent::Describe(TypeBuilder<EmptyItemListFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("dataField", &EmptyItemListFlowComponent::dataField).Required();
    type.Field("note", &EmptyItemListFlowComponent::note).Required();
}

void EmptyItemListFlowComponent::OnFlowUpdate() {
    note->SetActive(GetShared<std::vector<InventoryItemUIData>>(dataField)->empty());
}

void ImageOptionButtonFlowComponent::Describe(TypeBuilder<ImageOptionButtonFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("imageOption", &ImageOptionButtonFlowComponent::imageOption);
    type.Field("onItemClicked", &ImageOptionButtonFlowComponent::onItemClicked);
    type.Field("rawImage", &ImageOptionButtonFlowComponent::rawImage);
}

void ImageOptionButtonFlowComponent::OnInit() {
    auto* button = Owner().GetComponentInChildren<Button>();
    // The flag is set only once a button is found, and a repeated OnInit then adds no second
    // handler, which would raise each click twice. GroupIndex() is read at the click, not at
    // registration, so it gives the item's place at that time.
    if (button && !std::exchange(initialized, true))
        button->onClick.Add(this, [this] { Raise(onItemClicked, GroupIndex()); });

    // Shows the present picture at once, without waiting for the field to change.
    OnChanged();
}

void ImageOptionButtonFlowComponent::OnChanged() {
    if (rawImage)
        rawImage->SetTexture(GetData<DataFetchRequest<Ref<Texture>>>(imageOption).BestData());
}

} // namespace Marovane::UI
