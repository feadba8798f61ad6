#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"

namespace Marovane::UI {

/// What a press and a hover can both do to 3D objects. An EventTrigger calls the subclasses' methods.
/// Each target is the component's own object unless given, and times are game seconds.
class PointerFx : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;
    void SetEngaged(bool engaged);

    GameObject& OrOwner(const Handle<GameObject>& target) const { return target ? *target : Owner(); }

    /// The same fields serve under "click" and under "hover".
    template<class Self>
    static void DescribeAs(TypeBuilder<Self>& type, const std::string& prefix);

    Vec3 startScale{1.0f};
    float timePassed = infinity; ///< Since it was last engaged or let go.
    bool isEngaged = false;

private:
    bool scales = false;
    Vec3 scaleValue{1.0f}; ///< Times the scale at the start.
    float scaleTime = 0.05f;
    Handle<GameObject> scaleTarget;

    bool replacesObject = false;
    Handle<GameObject> baseObject;
    Handle<GameObject> replacement;

    bool replacesMaterial = false;
    Handle<GameObject> materialTarget;
    Ref<Material> material;

    bool recolors = false;
    Color colorValue = Color::white;
    Handle<GameObject> colorTarget;

    Ref<Material> baseMaterial;
};

class PointerDownFx final : public PointerFx {
public:
    void OnPointerDown();
    void OnPointerUp() { SetEngaged(false); }

    static void Describe(TypeBuilder<PointerDownFx>& type);

private:
    bool clickAnim = false;
    std::string clickAnimTrigger;
    Handle<Animator> clickAnimator;
};

class PointerEnterFx final : public PointerFx {
public:
    void OnPointerEnter();
    void OnPointerExit() { SetEngaged(false); }

    static void Describe(TypeBuilder<PointerEnterFx>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool hoverAnim = false;
    Vec3 hoverAnimOffset{0.0f};
    float hoverAnimDuration = 0.0f;
    Curve hoverAnimCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Handle<GameObject> hoverAnimTarget;

    Vec3 startPosition{0.0f};
};

} // namespace Marovane::UI
