/*
 * Hands a sprite to the first component found that can show it.
 */
#include "game/widgets/space/ShowSprite.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/drawing/Icon.h"
#include "engine/ui/drawing/Image.h"
#include "game/widgets/space/Graphics3D.h"

namespace Marovane::UI {

void ShowSprite(GameObject* object, Ref<Sprite> sprite) {
    if (!object)
        return;

    // The order decides when an object has several. GraphicSprite must come before SpriteRenderer,
    // because its SetSprite also refits the bounds at once.
    if (auto* icon = object->GetComponent<Icon>())
        icon->SetSprite(std::move(sprite));
    else if (auto* image = object->GetComponent<Image>())
        image->SetSprite(std::move(sprite));
    else if (auto* graphic = object->GetComponent<GraphicSprite>())
        graphic->SetSprite(std::move(sprite));
    else
        object->RequireComponent<SpriteRenderer>().sprite = std::move(sprite);
}

} // namespace Marovane::UI
