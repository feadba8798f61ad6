#pragma once

// Bindings that show one item, or one picture.

#include "framework/flow/FlowComponent.h"

namespace Engine {
class RawImage;
}

namespace Marovane::UI {

class ItemPicture;
class PaletteSwatches;

/// Shows the item of an ItemId on the ItemPicture of its object.
class SpawnedItemFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SpawnedItemFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField itemField;
};

/// Shows the selected element of a list of items, or nothing: its name on the label of its own object, if
/// there is one, and its looks on the parts that it is given.
class DisplaySelectedItemNameFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<DisplaySelectedItemNameFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField selectedIndex;
    SerializedFlowField dataField;
    Handle<ItemPicture> picture;
    Handle<PaletteSwatches> swatches; ///< Takes the place of the picture for a palette.
};

/// Shows a note while a list of items is empty.
class EmptyItemListFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<EmptyItemListFlowComponent>& type);

private:
    // A list that only shrinks raises no OnChanged.
    void OnInit() override { OnFlowUpdate(); }
    void OnFlowUpdate() override;

    SerializedFlowField dataField;
    Handle<GameObject> note;
};

/// A list item with a button, which shows a picture that may still be on its way.
class ImageOptionButtonFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<ImageOptionButtonFlowComponent>& type);

private:
    void OnInit() override;
    void OnChanged() override;

    SerializedFlowField imageOption;
    SerializedFlowField onItemClicked;
    Handle<RawImage> rawImage;
    bool initialized = false;
};

} // namespace Marovane::UI
