/*
 * Keeps toggles, a label and a sprite in step with one shared index of the chosen brush or colour.
 * A tap reaches Pick(), which writes that index and raises the events, while OnChanged() turns the
 * index back into the on or off state of a toggle. Hovering takes a second path: the state
 * broadcaster calls FollowState(), which adds or removes the toggle's index in the text
 * component's list, and that component's next update puts the hovered name before the selected
 * one.
 */
#include "game/easel/bindings/ChoiceBindings.h"

#include "engine/scene/data/TypeBuilder.h"
#include "engine/ui/drawing/Image.h"
#include "game/screens/records/PaintingChoiceData.h"

namespace Marovane::Easel {

namespace {

using BrushTools = std::vector<UI::BrushToolData>;

// Gives null for an index outside the list, so -1 or an index equal to the size means no tool. The
// pointer leads into the vector itself and must not be kept once the list can change.
const UI::BrushToolData* ToolAt(const BrushTools& tools, int index) {
    return index >= 0 && index < static_cast<int>(tools.size()) ? &tools[index] : nullptr;
}

// A null graphic fails both casts, so an unset handle or a missing component shows nothing and
// does no harm.
void ShowSprite(Graphic* graphic, const Ref<Sprite>& sprite) {
    if (auto* icon = dynamic_cast<Icon*>(graphic))
        icon->SetSprite(sprite);
    else if (auto* image = dynamic_cast<Image*>(graphic))
        image->SetSprite(sprite);
}

} // namespace

// Registers only onPicked. The selected and onSelectedChanged fields are registered by the derived
// types, each under its own names, so a new derived type has to do the same.
void ChoiceToggleFlowComponent::Describe(TypeBuilder<ChoiceToggleFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("onPicked", &ChoiceToggleFlowComponent::onPicked);
}

void ChoiceToggleFlowComponent::OnCreate() {
    Owner().RequireComponent<Toggle>().onValueChanged.Add(this, &ChoiceToggleFlowComponent::Pick);
}

void ChoiceToggleFlowComponent::OnChanged() {
    const bool isSelected = GetShared<ExposedValueInt>(selected)->value == GroupIndex();
    // Set without notifying, since a notification would run Pick() again from a mere refresh.
    Owner().RequireComponent<Toggle>().SetIsOnWithoutNotify(isSelected);
}

// A tap on the selected item arrives with isOn false: the index stays as it is, the refresh
// switches the toggle on again, and only onPicked is raised. A tap on another item writes the
// index before onSelectedChanged is raised, so listeners already read the new choice.
void ChoiceToggleFlowComponent::Pick(bool isOn) {
    if (isOn) {
        GetShared<ExposedValueInt>(selected)->value = GroupIndex();
        Raise(onSelectedChanged, GroupIndex());
    }

    ChoiceToggleFlowComponent::OnChanged(); // The selected item cannot be switched off.
    Raise(onPicked);
}

void ColorToggleFlowComponent::Describe(TypeBuilder<ColorToggleFlowComponent>& type) {
    type.Base<ChoiceToggleFlowComponent>();
    type.Field("selectedColor", &ColorToggleFlowComponent::selected).Required();
    type.Field("onSelectedColorChanged", &ColorToggleFlowComponent::onSelectedChanged);
    type.Field("colorData", &ColorToggleFlowComponent::colorData);
    type.Field("colorableButton", &ColorToggleFlowComponent::colorableButton);
}

void ColorToggleFlowComponent::OnChanged() {
    ChoiceToggleFlowComponent::OnChanged();
    // The alpha is forced to 1, so a colour stored with alpha 0.2 still gives an opaque button.
    if (colorableButton)
        colorableButton->SetColor(GetData<UI::ColorSelectData>(colorData).color.WithAlpha(1.0f));
}

void BrushToolToggleFlowComponent::Describe(TypeBuilder<BrushToolToggleFlowComponent>& type) {
    using Self = BrushToolToggleFlowComponent;
    type.Base<ChoiceToggleFlowComponent>();
    type.Field("selectedBrush", &Self::selected).Required();
    type.Field("onSelectedBrushChanged", &Self::onSelectedChanged);
    type.Field("brushData", &Self::brushData);
    type.Field("titleText", &Self::titleText);
    type.Field("iconImage", &Self::iconImage);
    type.Field("toolTextFlowComp", &Self::toolTextFlowComp);
    type.Field("toolTextStateToListenFor", &Self::toolTextStateToListenFor);
    type.Field("stateBroadcaster", &Self::stateBroadcaster);
}

void BrushToolToggleFlowComponent::OnChanged() {
    ChoiceToggleFlowComponent::OnChanged();

    const auto tool = GetData<UI::BrushToolData>(brushData);
    ShowSprite(iconImage.Get(), tool.iconImage);
    if (titleText)
        titleText->SetText(tool.toolDisplayName.Value());
}

void BrushToolToggleFlowComponent::OnEnable() {
    FlowComponent::OnEnable();
    // All three references must be set before listening starts, because FollowState() uses the
    // state and the text component without checking them.
    if (stateBroadcaster && toolTextFlowComp && toolTextStateToListenFor)
        stateBroadcaster->onUIStateChange.Add(this, &BrushToolToggleFlowComponent::FollowState);
}

void BrushToolToggleFlowComponent::OnDisable() {
    if (stateBroadcaster)
        stateBroadcaster->onUIStateChange.RemoveAllOf(*this);
    // Takes this index out of the hovered list, or the label would go on naming a toggle that is
    // disabled while the pointer is on it.
    if (toolTextFlowComp)
        toolTextFlowComp->UpdateToolList(GroupIndex(), false);
    FlowComponent::OnDisable();
}

void BrushToolToggleFlowComponent::FollowState(std::uint32_t state, bool isActive) {
    if (state == toolTextStateToListenFor->id)
        toolTextFlowComp->UpdateToolList(GroupIndex(), isActive);
}

void SelectedToolTextFlowComponent::Describe(TypeBuilder<SelectedToolTextFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("parameter", &SelectedToolTextFlowComponent::parameter).Required();
    type.Field("brushes", &SelectedToolTextFlowComponent::brushes).Required();
}

void SelectedToolTextFlowComponent::UpdateToolList(int brushIndex, bool isHovered) {
    // Erasing first keeps each index in the list at most once and moves a renewed hover to the
    // back. Hovering 3 and then 1 gives {3, 1} and names 1; leaving 1 gives {3} and names 3 again.
    std::erase(hovered, brushIndex);
    if (isHovered)
        hovered.push_back(brushIndex);
}

void SelectedToolTextFlowComponent::OnFlowUpdate() {
    const BrushTools& tools = *GetShared<BrushTools>(brushes);
    // A hovered index outside the list counts as no hover, so the selected brush is tried next,
    // and the text is empty if that fails too.
    const UI::BrushToolData* tool = hovered.empty() ? nullptr : ToolAt(tools, hovered.back());
    if (!tool)
        tool = ToolAt(tools, GetShared<ExposedValueInt>(parameter)->value);

    Owner().RequireComponent<Label>().SetText(tool ? tool->toolDisplayName.Value() : "");
}

void SelectedToolSpriteFlowComponent::Describe(TypeBuilder<SelectedToolSpriteFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("parameter", &SelectedToolSpriteFlowComponent::parameter).Required();
    type.Field("brushes", &SelectedToolSpriteFlowComponent::brushes).Required();
}

void SelectedToolSpriteFlowComponent::OnChanged() {
    // With an index outside the list the sprite shown last stays, whereas the text component
    // clears its label.
    if (const auto* tool =
            ToolAt(*GetShared<BrushTools>(brushes), GetShared<ExposedValueInt>(parameter)->value))
        ShowSprite(Owner().GetComponent<Graphic>(), tool->iconImage);
}

} // namespace Marovane::Easel
