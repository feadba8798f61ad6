#pragma once

#include "engine/graphics/Material.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/drawing/UiGeometry.h"

namespace Engine {

/// Something drawn in a rectangle, over its parents and its earlier siblings.
class Graphic : public UiElement {
public:
    Color GetColor() const { return color; }
    virtual void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Whether the pointer hits its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget; }
    virtual void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The share that is drawn, if it has a fill method.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// None stands for the standard one. Another gets the vertex streams and `_MainTex` of Ui.shader.
    const Ref<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(Ref<Material> value) { Change(material, std::move(value)); }

    /// What its UVs point into. None stands for the shape atlas.
    virtual Ref<Texture> Picture() const { return nullptr; }

    /// True if it needs no texture and is large enough to be worth a draw of its own for that: where the CPU
    /// draws, not sampling the atlas saves a third of the time.
    virtual bool IsLargeAndPlain() const { return false; }

    /// Brings the geometry up to date, and answers a number that no other geometry has had.
    std::uint64_t Refresh();
    const UiGeometry& Geometry() const { return geometry; }

    Graphic* AsGraphic() override { return this; }

    static void Describe(TypeBuilder<Graphic>& type);

protected:
    /// Adds what is to be drawn in the rectangle. It is called anew after MarkDirty, and when the rectangle,
    /// the colour or the fill has changed.
    virtual void Build(UiGeometry& /*geometry*/) {}

    virtual void OnResized() {}
    void OnEnable() override;
    void OnDisable() override;

    void MarkDirty() { built.reset(); }

    /// Sets a field that the geometry depends on. False when it had that value already.
    template<class T>
    bool Change(T& field, std::type_identity_t<T> value) {
        if (field == value)
            return false;

        field = std::move(value);
        MarkDirty();
        return true;
    }

    /// The colour of text and icons that are given none.
    static Color DefaultInk();

    Color color = Color::white;
    bool raycastTarget = true;

private:
    struct Inputs {
        Rect area;
        Color color;
        float fillAmount = 0.0f;
        int atlasGeneration = 0;

        bool operator==(const Inputs&) const = default;
    };

    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    Ref<Material> material;

    UiGeometry geometry;
    std::optional<Inputs> built;
    std::uint64_t version = 0;
};

} // namespace Engine
