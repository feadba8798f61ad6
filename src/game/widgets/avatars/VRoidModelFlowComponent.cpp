/*
 * Shows one avatar model in a list and reports clicks on it. Each change of data reads the model's
 * picture request afresh and sets the button, the portrait and the two optional signs from it, so
 * nothing is remembered between changes.
 */
#include "game/widgets/avatars/VRoidModelFlowComponent.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"

namespace Marovane::UI {

void VRoidModelFlowComponent::Describe(TypeBuilder<VRoidModelFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("model", &VRoidModelFlowComponent::model);
    type.Field("onSelected", &VRoidModelFlowComponent::onSelected);
    type.Field("portrait", &VRoidModelFlowComponent::portrait).Required();
    type.Field("waiting", &VRoidModelFlowComponent::waiting);
    type.Field("refused", &VRoidModelFlowComponent::refused);
}

void VRoidModelFlowComponent::OnCreate() {
    // GroupIndex is read at the time of the click, not when the handler is added.
    Owner().RequireComponent<Button>().onClick.Add(this, [this] { Raise(onSelected, GroupIndex()); });
}

void VRoidModelFlowComponent::OnChanged() {
    const auto request = GetData<DataFetchRequest<Ref<Texture>>>(model);
    const Ref<Texture> picture = request.BestData();

    // Reading the portrait reads the file: a model that has none is still fine, a file that is damaged is not.
    const bool isRefused = request.IsFinished() && !request.HasData() &&
                           request.RelevantCode() != ServiceResultCode::FileNotFound;
    // A request still under way is not refused, so a model can be chosen before its portrait
    // arrives.
    Owner().RequireComponent<Button>().SetInteractable(!isRefused);

    portrait->RequireComponent<RawImage>().SetTexture(picture);
    portrait->SetActive(picture != nullptr);
    // Without a refused object, the waiting one stays up for a refused model too, so the place is
    // not left blank.
    if (waiting)
        waiting->SetActive(picture == nullptr && !(isRefused && refused));
    if (refused)
        refused->SetActive(isRefused);
}

} // namespace Marovane::UI
