/*
 * Draws one list item on a button and reports the button's index when it is clicked. Setup
 * subscribes to the click and to the departure event once, then runs the change handler, which
 * reads the item's data, lets the subclass draw its face through DrawFace, and sets the name and
 * the marker. Palette colours are drawn by a separate component, which clones its first child when
 * it has too few.
 */
#include "game/widgets/items/ToolButtons.h"

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/items/tools/BrushMappingContainer.h"
#include "game/items/tools/Palettes.h"
#include "game/widgets/items/ItemTiles.h"
#include "game/widgets/space/ShowSprite.h"

namespace Marovane::UI {

void PaletteSwatches::Describe(TypeBuilder<PaletteSwatches>& type) {
    type.Field("paletteCollection", &PaletteSwatches::paletteCollection).Required();
}

bool PaletteSwatches::Show(ItemId item) {
    const Ref<Items::PaletteColors> palette = paletteCollection->FindPalette(item);
    if (!palette)
        return false;

    // The first child is the pattern for as many more as the palette needs.
    const int count = static_cast<int>(palette->colors.size());
    // Child 0 is what gets cloned, so one child must already exist for a palette with any colours.
    // With 2 children and 5 colours this adds 3, and those are used again for the next palette.
    while (Owner().ChildCount() < count)
        Instantiate(Owner().Child(0)).SetParent(&Owner(), Keep::Local);

    for (int i = 0; i < count; ++i)
        Owner().Child(i).RequireComponent<Graphic>().SetColor(palette->colors[i]);

    return true;
}

void ToolButton::Describe(TypeBuilder<ToolButton>& type) {
    type.Base<FlowComponent>();
    type.Field("dataField", &ToolButton::dataField);
    type.Field("onItemClicked", &ToolButton::onItemClicked);
    type.Field("triggerPoof", &ToolButton::triggerPoof);
    type.Field("triggerPoofNow", &ToolButton::triggerPoofNow);
    type.Field("poof", &ToolButton::poof).Required();
    type.Field("itemText", &ToolButton::itemText);
    type.Field("newItemMarker", &ToolButton::newItemMarker);
}

void ToolButton::OnInit() {
    // The exchange yields true from the second run on, so the listeners are added once however
    // often this runs, and one click raises one event. The index is read at the click, not
    // captured here.
    if (!std::exchange(initialized, true)) {
        Owner().RequireComponent<Button>().onClick.Add(this, [this] { Raise(onItemClicked, GroupIndex()); });
        if (auto* departures = GetShared<Event<int>>(triggerPoofNow))
            departures->Add(this, &ToolButton::OnPoof);
    }

    OnChanged();
}

void ToolButton::OnChanged() {
    const auto data = GetData<InventoryItemUIData>(dataField);
    DrawFace(data);
    if (itemText)
        itemText->SetText(data.name.Value());
    if (newItemMarker)
        newItemMarker->SetActive(!unviewedCanvasTracker->IsViewed(data.itemStack.reference));

    // Several items can arrive together, so arrivals come as a list: with 1 and 4 in it, the
    // buttons at 1 and 4 play.
    const auto* arrivals = GetShared<Trigger<int>>(triggerPoof);
    if (arrivals && std::ranges::find(*arrivals, GroupIndex()) != arrivals->end())
        poof->Play();
}

void ToolButton::OnPoof(int index) {
    // The event carries one index to all the buttons that subscribed, so each picks out its own;
    // an inactive or disabled one stays still.
    if (index == GroupIndex() && IsActiveAndEnabled())
        poof->PlayCopy();
}

void ItemButtonWithOverlayImageFlowComponent::Describe(
    TypeBuilder<ItemButtonWithOverlayImageFlowComponent>& type) {
    using Self = ItemButtonWithOverlayImageFlowComponent;
    type.Base<ToolButton>();
    type.Field("brushMappingContainer", &Self::brushMappingContainer).Required();
    type.Field("sprite", &Self::sprite);
    type.Field("countDisplay", &Self::countDisplay);
    type.Field("countDisplayObj", &Self::countDisplayObj);
    type.Field("isLoadingPresentation", &Self::isLoadingPresentation);
}

void ItemButtonWithOverlayImageFlowComponent::DrawFace(const InventoryItemUIData& data) {
    ShowStackCount(countDisplay.Get(), countDisplayObj.Get(), data.itemStack.count);
    // An item without a brush config leaves the sprite as it was last drawn.
    if (const auto brush = brushMappingContainer->FindConfig(data.itemStack.reference))
        ShowSprite(sprite.Get(), brush->iconImage);
    if (isLoadingPresentation)
        isLoadingPresentation->SetActive(data.isLoading);
}

void PaletteButtonFlowComponent::Describe(TypeBuilder<PaletteButtonFlowComponent>& type) {
    type.Base<ToolButton>();
    // Required, since DrawFace calls it without a test.
    type.Field("swatches", &PaletteButtonFlowComponent::swatches).Required();
}

} // namespace Marovane::UI
