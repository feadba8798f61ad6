/*
 * Tells the type registry what the graphics library offers to scene data: its components and
 * assets, the object keys that place a model, and the importers that turn a file's bytes into an
 * asset by extension. The small functions at the top adapt the library's own loaders to the
 * signatures that the registry calls.
 */
#include "engine/graphics/RegisterTypes.h"

#include "engine/base/Text.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/LightProbeGroup.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/SceneLighting.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/StaticBatch.h"
#include "engine/graphics/TextureArray.h"
#include "engine/graphics/effects/LineRenderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/models/ModelObjects.h"
#include "engine/graphics/pipeline/AmbientOcclusion.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> ImportPicture(const std::string& key, Bytes bytes) {
    return Sprite::Decode(key, bytes);
}

std::shared_ptr<Asset> ImportShader(const std::string& key, Bytes bytes) {
    return Shader::FromText(key, AsText(bytes));
}

// The registry's callback has no room for a flag, so whether the model is static is a template
// argument: each key gets a function of its own, and both share this body.
template<bool isStatic>
void ReadModel(const DataNode& value, GameObject& object, DataReader& reader) {
    AddModel(object, ReadAs<Ref<Model>>(value, reader), isStatic);
}

} // namespace

void RegisterGraphicsTypes(TypeRegistry& registry) {
    registry.Add<AmbientOcclusionFeature>();
    registry.Add<Camera>();
    registry.Add<ColorAdjustments>();
    registry.Add<DepthOfField>();
    registry.Add<Light>();
    registry.Add<LightProbeGroup>();
    registry.Add<LineRenderer>();
    registry.Add<Material>();
    registry.Add<MeshRenderer>();
    registry.Add<SkinnedMeshRenderer>();
    registry.Add<Model>();
    registry.Add<ParticleSystem>();
    registry.Add<PostProcessVolume>();
    registry.Add<ReflectionProbe>();
    registry.Add<RendererConfig>();
    registry.Add<RenderObjectsFeature>();
    registry.Add<SceneLighting>();
    registry.Add<SpriteRenderer>();
    registry.Add<StaticBatch>();
    registry.Add<MovingBatch>();
    registry.Add<TextureArray>();
    registry.Add<Vignette>();
    registry.Add<VolumeProfile>();

    registry.AddObjectKey("model", ReadModel<false>);
    registry.AddObjectKey("staticModel", ReadModel<true>);
    registry.AddImporter(".shader", ImportShader);
    // The three extensions share one importer, which passes on only the key and the bytes.
    for (const char* extension : {".png", ".jpg", ".svg"})
        registry.AddImporter(extension, ImportPicture);

    // The object returned is not used here: asking for it is what gives the library its turns in
    // the frame loop.
    Global<GraphicsSystem>();
}

} // namespace Engine
