/*
 * Builds the textures of a paintable material from its config and manages those needed only during
 * an edit. Textures the material shows are created at once and set on its own instance;
 * intermittent ones are only noted down, then taken from the pool by the first StartEdit and given
 * back by the matching last StopEdit. Reads and writes go by texture id, and asking for a writable
 * texture marks the material as modified.
 */
#include "game/painting/materials/PaintMaterial.h"

#include "engine/graphics/Graphics.h"
#include "game/painting/materials/IntermittentTextures.h"

#include <set>

namespace Marovane::Painting {
namespace {

// A plain copy needs equal format and size; a blit converts and scales, as when a thumbnail starts
// from a larger authored texture.
void Initialize(const std::shared_ptr<RenderTexture>& texture, const Ref<Texture>& source, Color clearColor) {
    if (!source)
        Graphics::Clear(texture, clearColor);
    else if (source->Format() == texture->Format() && source->Size() == texture->Size())
        Graphics::CopyTexture(source, texture);
    else
        Graphics::Blit(source, texture);
}

} // namespace

PaintMaterial::PaintMaterial(const PaintMaterialConfig& config, bool isThumbnail)
    : sharedMaterial(config.sharedMaterial) {
    if (!sharedMaterial)
        throw std::invalid_argument(fmt::format("{} has no shared material", config.Name()));
    materialInstance = sharedMaterial->Clone();

    std::set<TextureId> ids;
    for (const ExposedMaterialTexture& exposed : config.exposedTextures) {
        if (!ids.insert(exposed.Id()).second)
            throw std::invalid_argument(fmt::format("{} has texture {} twice", config.Name(), exposed.Id()));
        Expose(exposed, config, isThumbnail);
    }
}

void PaintMaterial::Expose(const ExposedMaterialTexture& exposed, const PaintMaterialConfig& config,
                           bool isThumbnail) {
    const std::string& property = exposed.materialPropertyName;
    const bool isShown = !property.empty() && materialInstance->HasTexture(property);
    const Ref<Texture> authored = isShown ? materialInstance->GetTexture(property) : nullptr;
    if (!exposed.isReadWrite) {
        readOnlyTextures[exposed.Id()] = authored;
        return;
    }

    const TextureDescription description = config.SettingsOf(exposed, isThumbnail).AsDescriptor();
    // A map the material shows must exist outside edits too, so it gets a lasting texture even
    // when marked intermittent.
    if (exposed.isIntermittent && !isShown) {
        const TextureId copyFrom = exposed.copyFrom ? exposed.copyFrom->Id() : TextureId();
        intermittentTextures.push_back({exposed.Id(), description, copyFrom, exposed.clearColor});
        return;
    }

    const auto texture = std::make_shared<RenderTexture>(description);
    texture->SetName("PaintableTexture");
    Initialize(texture, authored, exposed.clearColor);
    readWriteTextures[exposed.Id()] = texture;
    if (isShown)
        materialInstance->SetTexture(property, texture);
}

Ref<Texture> PaintMaterial::GetRead(TextureId id) const {
    // Writable maps come first, so during an edit this also finds the working maps.
    if (const auto writable = readWriteTextures.find(id); writable != readWriteTextures.end())
        return writable->second;

    const auto readable = readOnlyTextures.find(id);
    return readable != readOnlyTextures.end() ? readable->second : nullptr;
}

std::shared_ptr<RenderTexture> PaintMaterial::GetWrite(TextureId id) {
    isModified = true;
    const auto writable = readWriteTextures.find(id);
    return writable != readWriteTextures.end() ? writable->second : nullptr;
}

void PaintMaterial::StartEdit() {
    isModified = false;
    // Edits nest: after two starts, the first stop leaves the maps in place and the second
    // releases them. The modified flag is cleared by each start, nested or not.
    if (++editCounter > 1)
        return;

    workspace = std::make_unique<StrokeWorkspace>();
    for (const IntermittentTextureDefinition& definition : intermittentTextures) {
        auto texture = IntermittentTextures::Request(definition.descriptor);
        // A pooled texture still holds its previous content, so it is overwritten here.
        // Definitions run in config order, so copyFrom finds another working map only if that one
        // is listed earlier.
        Initialize(texture, GetRead(definition.copyFrom), definition.clearColor);
        readWriteTextures[definition.textureId] = std::move(texture);
    }
}

void PaintMaterial::StopEdit() {
    if (editCounter > 0 && --editCounter == 0)
        ReleaseWorkingMaps();
}

void PaintMaterial::Destroy() {
    // Must come before the clears: it needs the definitions to find the maps that go back to the
    // pool.
    ReleaseWorkingMaps();
    intermittentTextures.clear();
    readWriteTextures.clear();

    // A renderer may still hold the instance, and through it the textures.
    materialInstance->CopyPropertiesFrom(*sharedMaterial);
}

PaintMaterialPtr PaintMaterial::Clone() const {
    throw std::logic_error("Not expected to be used, as dynamic materials uses the factory");
}

void PaintMaterial::ReleaseWorkingMaps() {
    workspace.reset();
    for (const IntermittentTextureDefinition& definition : intermittentTextures) {
        // Extracting an absent id gives an empty node, so outside an edit nothing is released.
        if (auto entry = readWriteTextures.extract(definition.textureId))
            IntermittentTextures::Release(std::move(entry.mapped()));
    }
}

} // namespace Marovane::Painting
