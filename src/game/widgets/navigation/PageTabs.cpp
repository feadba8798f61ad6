/*
 * Keeps a toggle and the screen's page number in step, both ways. Turning the toggle on emits the
 * tab's group index into `chosenPage`; a change of data sets the toggle from that field and then
 * calls ShowFace, which the subclasses fill with their own picture or text. `isFollowingPage` is
 * shared by both directions, so that following the page does not write it again.
 */
#include "game/widgets/navigation/PageTabs.h"

#include "engine/base/ScopedValue.h"
#include "game/screens/records/SettingsData.h"
#include "game/widgets/space/ShowSprite.h"

namespace Marovane::UI {

void PageTab::OnInit() {
    // The listener is added on the pass that first finds the toggle, so a repeated OnInit adds no
    // second one.
    if (!toggle && (toggle = Owner().GetComponent<Toggle>())) {
        toggle->onValueChanged.Add(this, [this](bool isOn) {
            if (isOn && !isFollowingPage)
                EmitData(chosenPage, GroupIndex());
        });
    }
    OnChanged();
}

void PageTab::OnChanged() {
    if (toggle) {
        // SetIsOn may call the listener from OnInit, which emits nothing while this flag is up.
        // With page 2 chosen, the tab of index 2 goes on and the others go off.
        const ScopedValue following(isFollowingPage, true);
        toggle->SetIsOn(GetData<int>(chosenPage) == GroupIndex());
    }
    ShowFace();
}

void PageTab::Describe(TypeBuilder<PageTab>& type) {
    type.Base<FlowComponent>();
    type.Field("chosenPage", &PageTab::chosenPage);
}

void PageToggleFlowComponent::ShowFace() {
    ShowSprite(image.Get(), GetData<Ref<Sprite>>(sprite));
}

void PageToggleFlowComponent::Describe(TypeBuilder<PageToggleFlowComponent>& type) {
    type.Base<PageTab>();
    type.Field("sprite", &PageToggleFlowComponent::sprite);
    type.Field("image", &PageToggleFlowComponent::image);
}

void ToolboxPageToggleFlowComponent::ShowFace() {
    PageToggleFlowComponent::ShowFace();
    if (isNewSprite)
        isNewSprite->SetActive(GetData<bool>(isNew));
}

void ToolboxPageToggleFlowComponent::Describe(TypeBuilder<ToolboxPageToggleFlowComponent>& type) {
    type.Base<PageToggleFlowComponent>();
    type.Field("isNew", &ToolboxPageToggleFlowComponent::isNew);
    type.Field("isNewSprite", &ToolboxPageToggleFlowComponent::isNewSprite);
}

void StringPageToggleFlowComponent::ShowFace() {
    if (text)
        text->SetText(GetData<Stringable>(optionName).Value());
}

void StringPageToggleFlowComponent::Describe(TypeBuilder<StringPageToggleFlowComponent>& type) {
    type.Base<PageTab>();
    type.Field("optionName", &StringPageToggleFlowComponent::optionName);
    type.Field("text", &StringPageToggleFlowComponent::text);
}

void SettingsPageFlowComponent::ShowFace() {
    ShowSprite(image.Get(), GetData<SettingsPageData>(data).sprite);
}

void SettingsPageFlowComponent::Describe(TypeBuilder<SettingsPageFlowComponent>& type) {
    type.Base<PageTab>();
    type.Field("data", &SettingsPageFlowComponent::data);
    type.Field("image", &SettingsPageFlowComponent::image);
}

} // namespace Marovane::UI
