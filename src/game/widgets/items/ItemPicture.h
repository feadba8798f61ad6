#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/injection/Inject.h"

namespace Engine {
class RenderTexture;
class Texture;
} // namespace Engine

namespace Marovane::UI {

/// Shows an item on the RawImage of its object: an authored item by its icon, and a painting as it hangs, on
/// its own canvas and the right way up. Being flat, it scrolls, fades and is masked like the rest of a screen.
///
/// A painting is asked of the paint cache only while the picture is inside its mask.
class ItemPicture final : public Component {
public:
    /// The invalid id shows nothing.
    void Show(ItemId newItem);
    ItemId Item() const { return item; }

    bool HoldsPainting() const { return holdsPainting; }

    static void Describe(TypeBuilder<ItemPicture>& type);

private:
    /// What a drawing was made from, to tell when it is out of date.
    struct Source {
        const Texture* paint = nullptr;
        int revision = 0;
        int rotIndex = 0;

        bool operator==(const Source&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override { HoldPainting(false); }
    void OnLateUpdate() override;

    bool IsInView() const;
    void HoldPainting(bool holds);
    void Draw(const PaintingData& painting);

    int resolution = 256; ///< Of a painting's picture, in pixels.
    Color frameColor = Color::black;

    ItemId item;
    bool isPainting = false;
    bool holdsPainting = false;
    int enabledFrame = 0;
    std::optional<Source> drawnFrom;
    std::shared_ptr<RenderTexture> drawing;
    InjectReference<IItemDatabase> itemDatabase;
};

} // namespace Marovane::UI
