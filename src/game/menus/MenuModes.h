#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/core/IdentityOf.h"

namespace Marovane::Menus {

/// The authored menus of one kind. Their ids are unique.
template<class Mode>
class MenuModes : public Asset {
public:
    std::vector<Ref<Mode>> modes;

    static void Describe(TypeBuilder<MenuModes>& type) { type.Field("modes", &MenuModes::modes); }
};

enum class ItemPageStyle { Item, Brush, Palette, Canvas };

} // namespace Marovane::Menus
