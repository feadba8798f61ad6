#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/core/labels/ReplaceableText.h"
#include "game/input/controls/PlayerControls.h"
#include "game/menus/gate/ParentalGatePieces.h"

namespace Marovane::Menus {

enum class ParentalGateOutcome { Success, Failure, Cancel };

/// Sets sums, whose totals must be held over the face that is named. One wrong answer fails.
class ParentalGateCanvas final : public Component {
public:
    Event<ParentalGateOutcome> onOutcome;

    static void Describe(TypeBuilder<ParentalGateCanvas>& type);

    /// Makes the tiles and asks the first question. Call it once.
    void Begin();

private:
    void OnUpdate() override;
    void OnDisable() override { playerControls.reset(); }

    void CreateDraggableItems();
    void PlaceDraggableItems();
    void ResetDraggableItemsPositions();

    void PrepareQuestion();
    std::vector<int> DrawDistractors(int answer) const;
    void ShuffleFaces();

    void Hold(ParentalGateDraggableItem* item) { heldItem = item; }
    void Drop(ParentalGateDraggableItem* item);
    void Evaluate(ParentalGateCharacterView* view);

    Handle<CanvasHelper> canvasHelper;
    Handle<ParentalGateDraggableItem> draggableItemPrefab;
    Handle<RectTransform> draggablesContainer;
    int itemsCount = 6;
    float draggableXOffset = 50.0f;
    float draggableYOffset = -20.0f;
    std::vector<Handle<ParentalGateCharacterView>> characterViews;
    std::vector<Ref<SpriteNamePair>> faceDefinitions; ///< At least one for each view.
    Handle<ReplaceableText> label;
    Handle<ReplaceableText> stepLabel;
    Handle<Button> cancelButton;
    Vec2i range{5, 50}; ///< Of an addend. The end is not included.
    int stepCount = 2;

    std::unique_ptr<InputManagement::PlayerControls> playerControls;
    std::vector<Handle<ParentalGateDraggableItem>> draggableItems;
    Handle<ParentalGateDraggableItem> heldItem;
    int currentStep = 0;
    int correctDraggableIndex = -1;
    int correctCharacterIndex = -1;
};

} // namespace Marovane::Menus
