#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Puts a sprite on whichever Icon, Image, GraphicSprite or SpriteRenderer the object has. No object is no
/// error.
void ShowSprite(GameObject* object, Ref<Sprite> sprite);

} // namespace Marovane::UI
