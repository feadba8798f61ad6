#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Icon.h"
#include "engine/ui/text/Label.h"
#include "framework/flow/FlowComponent.h"
#include "game/widgets/feedback/UIStateBroadcaster.h"

// The bindings by which the player sees and picks a brush or a colour.

namespace Marovane::Easel {

/// One item of a list of choices, on a Toggle. It is on exactly while its index is the selected one.
class ChoiceToggleFlowComponent : public FlowComponent {
public:
    static void Describe(TypeBuilder<ChoiceToggleFlowComponent>& type);

protected:
    void OnChanged() override;

    SerializedFlowField selected; ///< An ExposedValueInt.
    SerializedFlowField onSelectedChanged;

private:
    void OnCreate() override;
    void Pick(bool isOn);

    SerializedFlowField onPicked; ///< Raised by every tap, even on the item that is selected.
};

class ColorToggleFlowComponent final : public ChoiceToggleFlowComponent {
public:
    static void Describe(TypeBuilder<ColorToggleFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField colorData;
    Handle<Graphic> colorableButton;
};

class SelectedToolTextFlowComponent;

class BrushToolToggleFlowComponent final : public ChoiceToggleFlowComponent {
public:
    static void Describe(TypeBuilder<BrushToolToggleFlowComponent>& type);

private:
    void OnChanged() override;
    void OnEnable() override;
    void OnDisable() override;
    void FollowState(std::uint32_t state, bool isActive);

    SerializedFlowField brushData;
    Handle<Label> titleText;
    Handle<Graphic> iconImage; ///< An Icon or an Image.
    Handle<SelectedToolTextFlowComponent> toolTextFlowComp;
    Ref<UI::UIStateDefinition> toolTextStateToListenFor; ///< The state that counts as hovering.
    Handle<UI::UIStateBroadcaster> stateBroadcaster;
};

/// Names the brush that the pointer came to last, or else the one in hand.
class SelectedToolTextFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SelectedToolTextFlowComponent>& type);

    void UpdateToolList(int brushIndex, bool isHovered);

private:
    void OnChanged() override { OnFlowUpdate(); }
    void OnFlowUpdate() override;

    SerializedFlowField parameter;
    SerializedFlowField brushes;
    std::vector<int> hovered;
};

/// Shows the icon of the brush in hand on the Icon or Image of its object.
class SelectedToolSpriteFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SelectedToolSpriteFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField parameter;
    SerializedFlowField brushes;
};

} // namespace Marovane::Easel
