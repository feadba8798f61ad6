#pragma once

// The buttons that move a brush or a palette between the backpack and the toolbox.

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/core/injection/Inject.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/widgets/items/Poof.h"

namespace Engine {
class Graphic;
class Label;
} // namespace Engine

namespace Marovane::Items {
class BrushMappingContainer;
class PaletteCollection;
} // namespace Marovane::Items

namespace Marovane::UI {

/// Gives the graphics among its children a palette's colours, in order.
class PaletteSwatches final : public Component {
public:
    /// Answers false, and changes nothing, for an item that is no palette.
    bool Show(ItemId item);

    static void Describe(TypeBuilder<PaletteSwatches>& type);

private:
    Ref<Items::PaletteCollection> paletteCollection;
};

/// A list item on a button, which reports its index when clicked and puffs as its item comes and goes.
class ToolButton : public FlowComponent {
public:
    static void Describe(TypeBuilder<ToolButton>& type);

protected:
    virtual void DrawFace(const InventoryItemUIData& data) = 0;

private:
    void OnInit() final;
    void OnChanged() final;

    void OnPoof(int index);

    SerializedFlowField dataField;
    SerializedFlowField onItemClicked;
    SerializedFlowField triggerPoof;    ///< The indexes at which an item has arrived.
    SerializedFlowField triggerPoofNow; ///< The index from which one is leaving.
    Handle<Poof> poof;
    Handle<Label> itemText;
    Handle<GameObject> newItemMarker;

    bool initialized = false;
    InjectReference<IUnviewedCanvasTracker> unviewedCanvasTracker;
};

class ItemButtonWithOverlayImageFlowComponent final : public ToolButton {
public:
    static void Describe(TypeBuilder<ItemButtonWithOverlayImageFlowComponent>& type);

private:
    void DrawFace(const InventoryItemUIData& data) override;

    Ref<Items::BrushMappingContainer> brushMappingContainer;
    Handle<GameObject> sprite;
    Handle<Label> countDisplay;
    Handle<GameObject> countDisplayObj;
    Handle<GameObject> isLoadingPresentation;
};

class PaletteButtonFlowComponent final : public ToolButton {
public:
    static void Describe(TypeBuilder<PaletteButtonFlowComponent>& type);

private:
    void DrawFace(const InventoryItemUIData& data) override { swatches->Show(data.itemStack.reference); }

    Handle<PaletteSwatches> swatches;
};

} // namespace Marovane::UI
