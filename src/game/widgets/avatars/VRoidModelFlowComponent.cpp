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
}

void VRoidModelFlowComponent::OnCreate() {
    Owner().RequireComponent<Button>().onClick.Add(this, [this] { Raise(onSelected, GroupIndex()); });
}

void VRoidModelFlowComponent::OnChanged() {
    const Ref<Texture> picture = GetData<DataFetchRequest<Ref<Texture>>>(model).BestData();
    portrait->RequireComponent<RawImage>().SetTexture(picture);
    portrait->SetActive(picture != nullptr);
    if (waiting)
        waiting->SetActive(picture == nullptr);
}

} // namespace Marovane::UI
