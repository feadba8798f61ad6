#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/drawing/Graphic.h"

namespace Engine {

/// A picture in one colour, drawn from the shape atlas like a glyph: sharp at any size, and in the same draw
/// as the text round it. It takes the largest square in its rectangle.
class Icon final : public Graphic {
public:
    Icon();

    /// The picture data/ui/icons/<name>.svg, or none.
    static Ref<Sprite> Find(std::string_view name);

    /// As Find, but a mistyped name fails at the node.
    static Ref<Sprite> Require(const DataNode& name);

    const Ref<Sprite>& GetSprite() const { return icon.sprite; }
    void SetSprite(Ref<Sprite> sprite) { Change(icon.sprite, std::move(sprite)); }

    float PreferredWidth() override { return naturalSide; }
    float PreferredHeight(float) override { return naturalSide; }

    static void Describe(TypeBuilder<Icon>& type);

protected:
    void Build(UiGeometry& geometry) override;

private:
    static constexpr float naturalSide = 28.0f;

    /// In data: the name alone.
    struct Named {
        Ref<Sprite> sprite;

        void Read(const DataNode& node, DataReader&) { sprite = node.IsNull() ? nullptr : Require(node); }
    };

    Named icon;
};

} // namespace Engine
