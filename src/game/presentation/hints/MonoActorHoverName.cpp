#include "game/presentation/hints/MonoActorHoverName.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Label.h"
#include "game/contracts/view/IViewport.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

void HoverName::SetNewFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset,
                            bool showHotkey) {
    targetTransform = focus;
    offset = aboveOffset;

    if (title) {
        title->SetEnabled(isActive);
        if (title->Text() != text)
            title->SetText(std::string(text));
    }
    if (button)
        button->SetEnabled(isActive && showHotkey);
    if (gradient)
        gradient->SetEnabled(isActive);
}

void HoverName::SetTextColor(Color color) const {
    if (title)
        title->SetColor(color);
    if (gradient)
        gradient->color.a = Clamp01(2.0f * color.a);
}

void HoverName::Update() const {
    if (!title || !title->IsEnabled() || !targetTransform || !transform)
        return;

    const Vec3 focus = targetTransform->Position();
    const Vec3 direction = Normalized(focus - Inject::Get<IViewport>()->Position());
    transform->SetPositionAndRotation(focus + Axis::up * offset, LookRotation(direction));
}

/// One loan of a label. Once it has ended it no longer touches the label, which somebody else may have.
class MonoActorHoverName::TemporaryActorHoverName final : public ITemporaryActorHoverName {
public:
    TemporaryActorHoverName(MonoActorHoverName& lender, std::size_t index) : lender(&lender), index(index) {}
    ~TemporaryActorHoverName() override { Dispose(); }

    Ref<Template> GetParticle() const override { return lender ? lender->particle : nullptr; }
    const Curve* GetAnimCurve() const override { return lender ? &lender->animCurve : nullptr; }

    void SetFocus(Transform* focus, bool isActive, std::string_view text, float aboveOffset) override {
        if (lender)
            lender->hoverNames[index].SetNewFocus(focus, isActive, text, aboveOffset, false);
    }

    void SetTextColor(Color color) override {
        if (lender)
            lender->hoverNames[index].SetTextColor(color);
    }

    void Dispose() override {
        if (!lender)
            return;

        SetFocus(nullptr, false, "", 0.0f);
        lender->pool.push_back(index);
        lender = nullptr;
    }

private:
    Handle<MonoActorHoverName> lender;
    std::size_t index;
};

void MonoActorHoverName::Describe(TypeBuilder<MonoActorHoverName>& type) {
    type.Field("title", &MonoActorHoverName::title).Required();
    type.Field("button", &MonoActorHoverName::button);
    type.Field("gradient", &MonoActorHoverName::gradient);
    type.Field("animCurve", &MonoActorHoverName::animCurve);
    type.Field("particle", &MonoActorHoverName::particle);
}

void MonoActorHoverName::OnCreate() {
    baseHoverName = {.transform = &GetTransform(), .title = title, .button = button, .gradient = gradient};
    SetNewFocus(nullptr, false, "", 0.0f, false);
}

void MonoActorHoverName::SetNewFocus(Transform* focus, bool isActive, std::string_view text,
                                     float aboveOffset, bool showHotkey) {
    baseHoverName.SetNewFocus(focus, isActive, text, aboveOffset, showHotkey);
}

std::shared_ptr<ITemporaryActorHoverName> MonoActorHoverName::GetTemporary() {
    if (pool.empty()) {
        pool.push_back(hoverNames.size());
        hoverNames.push_back(CreateLabel());
    }

    const std::size_t index = pool.back();
    pool.pop_back();

    // The last borrower may have left it faded out.
    hoverNames[index].SetTextColor(Color::white);
    return std::make_shared<TemporaryActorHoverName>(*this, index);
}

HoverName MonoActorHoverName::CreateLabel() const {
    GameObject& root = GameObject::Create("HoverName_Inst");
    root.MoveToScene(*Owner().GetScene());

    Label& text = Instantiate(*title, {.parent = &root});
    HoverName label{.transform = &root.GetTransform(),
                    .title = &text,
                    .gradient = text.Owner().GetComponentInChildren<SpriteRenderer>(Inactive::Include)};
    label.SetNewFocus(nullptr, false, "", 0.0f, false);
    return label;
}

void MonoActorHoverName::OnLateUpdate() {
    baseHoverName.Update();
    for (const HoverName& label : hoverNames)
        label.Update();
}

} // namespace Marovane::Presentation
