/*
 * Keeps one tiered material for each registered item and finds its tiers by cache key. A tier is
 * made blank by Create, filled by the caller and published by SetAvailable, after which TryGet
 * answers it until Release. Lookups go through Find, whose null means an unregistered item: Create
 * throws for it, while the other callers answer nothing or do nothing. A separate set marks the
 * items whose idle maps may leave the device.
 */
#include "game/painting/cache/MaterialFactory.h"

#include "engine/base/Log.h"
#include "game/contracts/painting/PaintIds.h"

namespace Marovane::Painting {

PaintMaterialPtr MaterialFactory::Register(ItemId item,
                                           std::shared_ptr<const IPaintMaterialFactory> factory) {
    if (materialInstances.contains(item))
        throw std::logic_error(fmt::format("The material of item {} is already registered", item));

    const auto material = std::make_shared<TieredPaintMaterial>(std::move(factory));
    materialInstances.emplace(item, material);
    // The map and the caller share this one object, so a tier set available later reaches the
    // material already handed out.
    return material;
}

PaintMaterialPtr MaterialFactory::Create(CacheKey key) const {
    const TieredPaintMaterial* tiered = Find(key.item);
    if (!tiered)
        throw std::logic_error(fmt::format("No factory for item: '{}'", key.item));

    const IPaintMaterialFactory& factory = tiered->Factory();
    return key.tier == CacheTier::Full ? factory.CreatePaintMaterial() : factory.CreateThumbnailMaterial();
}

PaintMaterialPtr MaterialFactory::TryGet(CacheKey key) const {
    const TieredPaintMaterial* tiered = Find(key.item);
    return tiered ? tiered->TryGetForTier(key.tier) : nullptr;
}

std::optional<TextureSettings> MaterialFactory::TryGetSettings(CacheKey key, TextureId textureId) const {
    const TieredPaintMaterial* tiered = Find(key.item);
    return tiered ? tiered->Factory().GetSettings(textureId, key.tier != CacheTier::Full) : std::nullopt;
}

void MaterialFactory::SetAvailable(CacheKey key, PaintMaterialPtr material) {
    if (TieredPaintMaterial* tiered = Find(key.item)) {
        Log::Info("MaterialFactory.SetAvailable {}", key.ToString());
        tiered->SetAvailable(key.tier, std::move(material));
    }
}

void MaterialFactory::Release(CacheKey key) {
    if (TieredPaintMaterial* tiered = Find(key.item)) {
        Log::Info("MaterialFactory.Release {}", key.ToString());
        tiered->SetUnavailable(key.tier);
    }
}

void MaterialFactory::Clear() {
    // Each is destroyed by hand because callers of Register may still hold the pointer, so
    // emptying the map alone need not end the material.
    for (const auto& [item, material] : materialInstances)
        material->Destroy();
    materialInstances.clear();
    keptOutOfSight.clear();
}

void MaterialFactory::SetKeptOutOfSight(ItemId item, bool isKept) {
    if (isKept)
        keptOutOfSight.insert(item);
    else
        keptOutOfSight.erase(item);
}

void MaterialFactory::LetIdleMapsGo(float idleSeconds) const {
    for (const ItemId item : keptOutOfSight) {
        const TieredPaintMaterial* material = Find(item);
        // SetKeptOutOfSight takes any id, registered or not, so the set may name an item without a
        // material.
        if (!material)
            continue;
        ForEachMap(*material, [&](const Texture& map) {
            // With `idleSeconds` at 10, a map last used 12 seconds ago goes and one used 4 seconds
            // ago stays. One without a source stays however idle, as nothing could make it again.
            if (map.HasSource() && map.IsOnDevice() && map.SecondsSinceUse() >= idleSeconds)
                map.LetGo();
        });
    }
}

void MaterialFactory::BringMapsBack(ItemId item) const {
    if (const TieredPaintMaterial* material = Find(item))
        ForEachMap(*material, [](const Texture& map) { map.Prepare(); });
}

// Visits at most four maps, two for each loaded tier, and skips a tier or a map that is absent.
void MaterialFactory::ForEachMap(const TieredPaintMaterial& material,
                                 const std::function<void(const Texture&)>& act) {
    for (const CacheTier tier : {CacheTier::Full, CacheTier::Low}) {
        const PaintMaterialPtr loaded = material.TryGetForTier(tier);
        for (const TextureId id :
             {TextureIdConsts::TextureIdPaintOutputRGBA, TextureIdConsts::TextureIdPaintOutputFW}) {
            if (const Ref<Texture> map = loaded ? loaded->GetRead(id) : nullptr)
                act(*map);
        }
    }
}

TieredPaintMaterial* MaterialFactory::Find(ItemId item) const {
    const auto found = materialInstances.find(item);
    return found != materialInstances.end() ? found->second.get() : nullptr;
}

} // namespace Marovane::Painting
