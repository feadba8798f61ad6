/*
 * Finds a sprite by its bare name under the icon folder and draws it as one tinted quad from the
 * shape atlas. Data goes through Require, which lists the known names when one is not found.
 */
#include "engine/ui/drawing/Icon.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/scene/assets/Assets.h"
#include "engine/ui/drawing/ShapeAtlas.h"

namespace Engine {

namespace {

constexpr std::string_view iconFolder = "ui/icons/";

} // namespace

Icon::Icon() {
    color = DefaultInk();
    raycastTarget = false;
}

Ref<Sprite> Icon::Find(std::string_view name) {
    return Assets::Find<Sprite>(fmt::format("{}{}.svg", iconFolder, name));
}

Ref<Sprite> Icon::Require(const DataNode& name) {
    if (Ref<Sprite> sprite = Find(name.Text()))
        return sprite;

    std::vector<std::string> names;
    for (const std::string& key : Assets::AllKeys()) {
        // The stem is the name as data gives it: "ui/icons/close.svg" is offered as "close".
        if (key.starts_with(iconFolder))
            names.push_back(Path(key).stem());
    }
    name.Fail(DescribeUnknownName("icon", name.text, names));
}

void Icon::Build(UiGeometry& geometry) {
    if (!icon.sprite)
        return;

    const Rect area = GetRect().LocalRect();
    // In 40 by 24 the side is 24, and centring leaves 8 free at the left and right.
    const float side = std::min(area.width, area.height);
    // Looked up at each build, since a new atlas generation makes Refresh build again.
    const ShapeAtlas::Entry entry = Global<ShapeAtlas>().Icon(icon.sprite);
    geometry.AddQuad(entry.Placed(area.Center() - side / 2.0f, side), entry.uv, {.color = color});
}

void Icon::Describe(TypeBuilder<Icon>& type) {
    type.Base<Graphic>();
    type.Field("icon", &Icon::icon).Shorthand();
}

} // namespace Engine
