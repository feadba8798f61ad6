#pragma once

// The tiles of lists of items. Each is a list item, bound to one InventoryItemUIData.

#include "engine/ui/events/EventHandlers.h"
#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/core/injection/Inject.h"
#include "game/screens/records/InventoryItemUIData.h"
#include "game/widgets/bindings/ControlBindings.h"
#include "game/widgets/items/SpawnedItemCopy.h"

namespace Engine {
class Label;
}

namespace Tolvex {
class ReplaceableText;
}

namespace Marovane::UI {

enum class NameDisplayMode { Name, Price, Both };

/// Shows how many a stack holds, unless that is one. Either part may be missing.
void ShowStackCount(Label* countDisplay, GameObject* countDisplayObj, int count);

/// Has the tile's own pointer events drive the PointerDownFx and PointerEnterFx at or below its anchor.
void BindPointerEffects(Component& tile, const RectTransform* anchor);

/// A tile's 3D copy of its item, below `anchor` and fitted into `bounds`, whose size it follows from the first
/// Show on.
class TileItemPlace {
public:
    /// Nothing without an anchor.
    void Show(ItemId item, IItemDatabase& database, Component& tile, RectTransform* anchor,
              RectTransform* bounds);
    void Follow(bool isTurning);

private:
    SpawnedItemCopy copy;
    Handle<RectTransform> anchor;
    Handle<RectTransform> bounds;
};

/// One choice among items. A click selects it, and a click on the selected tile confirms it. The selected tile's
/// copy sways. The owner hears the index of the tile that the pointer comes onto, and -1 as it leaves.
class InventoryItemFlowComponent final : public RadioToggleFlowComponent,
                                         public IPointerClickHandler,
                                         public IPointerEnterHandler,
                                         public IPointerExitHandler {
public:
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData&) override { Raise(onPointed, GroupIndex()); }
    void OnPointerExit(PointerEventData&) override { Raise(onPointed, -1); }

    static void Describe(TypeBuilder<InventoryItemFlowComponent>& type);

private:
    void OnInit() override;
    void OnChanged() override;
    void OnLateUpdate() override { place.Follow(IsSelected()); }

    void Draw();
    void DrawMarkers(ItemId item);
    std::string Caption(const InventoryItemUIData& data) const;

    SerializedFlowField dataField;
    SerializedFlowField isShowing; ///< Only redraws the tile.
    SerializedFlowField onConfirm;
    SerializedFlowField onPointed;
    NameDisplayMode nameDisplayMode = NameDisplayMode::Name;
    bool usePlusIcon = false;

    // Each part is optional.
    Handle<RectTransform> itemAnchor;
    Handle<RectTransform> itemBounds; ///< The anchor's rectangle, unless given.
    Handle<Label> itemText;
    Handle<ReplaceableText> priceText;
    Handle<Label> countDisplay;
    Handle<GameObject> countDisplayObj;
    Handle<GameObject> newPaintingIcon; ///< Marks a blank canvas.
    Handle<GameObject> unviewedHeader;
    Handle<GameObject> isLoadingPresentation;

    InjectReference<IItemDatabase> itemDatabase;
    InjectReference<IUnviewedCanvasTracker> unviewedCanvasTracker;
    TileItemPlace place;
    bool initialized = false;
};

/// What the tiles of the studio show: a piece, and its price unless it is owned.
template<class Binding>
class StudioTile : public Binding {
public:
    static void Describe(TypeBuilder<StudioTile>& type);

protected:
    InventoryItemUIData DrawPiece();
    void OnLateUpdate() override;

private:
    void OnCreate() override;

    SerializedFlowField itemsField;
    Handle<RectTransform> itemAnchor; ///< Its copy is fitted to its rectangle.
    TileItemPlace place;
    InjectReference<IItemDatabase> itemDatabase;
    Handle<GameObject> priceObject;
    Handle<ReplaceableText> priceText;
};

extern template class StudioTile<FlowComponent>;
extern template class StudioTile<RadioToggleFlowComponent>;

class StudioDisplayItemFlowComponent final : public StudioTile<FlowComponent> {
    void OnChanged() override { DrawPiece(); }
};

/// Can be selected, and is marked while its piece is the one in use.
class StudioEditItemFlowComponent final : public StudioTile<RadioToggleFlowComponent> {
public:
    static void Describe(TypeBuilder<StudioEditItemFlowComponent>& type);

private:
    void OnInit() override;
    void OnChanged() override;

    void Draw();

    SerializedFlowField appliedItem;
    Handle<GameObject> appliedHighlight;
};

} // namespace Marovane::UI
