/*
 * Turns an imported model into scene objects in two walks over its nodes. The first makes an
 * object for each node, which requires parents to come before their children in model.nodes. The
 * second adds the renderers, once meshes and materials exist to be shared between nodes; it has to
 * wait for the first because a skin may name any node as a joint.
 */
#include "engine/graphics/models/ImportedObjects.h"

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Engine {

namespace {

/// Plain materials that draw the model as it is, carrying what the file says of its own shaders for the game
/// to convert.
std::vector<Ref<Material>> MakeMaterials(const ImportedModel& model) {
    // Normal maps are data, not colour: the same picture may be wanted both ways.
    std::map<std::pair<int, bool>, Ref<Texture>> textures;
    // Gives null for an image that is missing or was not decoded, and the callers then leave the
    // property unset. Asking twice for the same image in the same role gives the same texture.
    const auto texture = [&](int image, bool isColor) -> Ref<Texture> {
        if (image < 0 || model.images[image].IsEmpty())
            return nullptr;
        // The lookup puts in an empty entry on the first request, and assigning through the
        // reference fills it in the map.
        Ref<Texture>& made = textures[{image, isColor}];
        if (!made)
            made = std::make_shared<Texture>(model.images[image],
                                             isColor ? TextureFormat::SrgbRgba8 : TextureFormat::Rgba8,
                                             TextureDescription::allMips);
        return made;
    };

    std::vector<Ref<Material>> materials;
    for (const ImportedMaterial& source : model.materials) {
        const bool isBlended = source.alpha == ImportedMaterial::Alpha::Blended;
        // Each material is a clone, so the setters below do not change the plain material itself.
        std::shared_ptr<Material> material =
            (isBlended ? Material::PlainTransparent() : Material::Plain())->Clone();
        material->SetName(source.name);
        material->SetAuthoredShaderName(source.shader);
        material->SetColor("_BaseColor", source.color);
        material->SetColor("_Color", source.color);
        if (Ref<Texture> picture = texture(source.image, true))
            material->SetTexture("_BaseMap", std::move(picture));
        for (const auto& [name, value] : source.floats)
            material->SetFloat(name, value);
        for (const auto& [name, value] : source.vectors) {
            // The shaders that files are made for keep colours in properties whose names say so.
            if (name.ends_with("Color"))
                material->SetColor(name, Color{value.x, value.y, value.z, value.w});
            else
                material->SetVector(name, value);
        }
        // The normal map is the one texture here taken as data; the others are read as sRGB
        // colour.
        for (const auto& [name, image] : source.textures)
            if (Ref<Texture> picture = texture(image, name != "_BumpMap"))
                material->SetTexture(name, std::move(picture));
        for (const std::string& keyword : source.keywords)
            material->SetKeyword(keyword, true);
        for (const auto& [tag, value] : source.tags)
            material->SetOverrideTag(tag, value);
        // A negative queue means that none was given, and the clone keeps its own.
        if (source.renderQueue >= 0)
            material->SetQueue(source.renderQueue);

        materials.push_back(std::move(material));
    }
    return materials;
}

} // namespace

ImportedObjects AddImportedModel(GameObject& parent, const ImportedModel& model, std::string name) {
    ImportedObjects objects;
    objects.root = &GameObject::Create(std::move(name), &parent);

    std::set<std::string> taken;
    for (std::size_t index = 0; index < model.nodes.size(); ++index) {
        const ImportedNode& node = model.nodes[index];
        // Three nodes called Arm become Arm, Arm 2 and Arm 3. A nameless node at index 5 becomes
        // Node 5, or Node 2 and upwards if that name is taken.
        std::string unique = node.name.empty() ? fmt::format("Node {}", index) : node.name;
        for (int copy = 2; taken.contains(unique); ++copy)
            unique = fmt::format("{} {}", node.name.empty() ? "Node" : node.name, copy);
        taken.insert(unique);

        // The parent's object is looked up by index, so it must have been made in an earlier turn
        // of this loop.
        GameObject* holder = node.parent >= 0 ? objects.nodes[node.parent] : objects.root;
        GameObject& object = GameObject::Create(std::move(unique), holder);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        objects.nodes.push_back(&object);
    }

    const std::vector<Ref<Material>> materials = MakeMaterials(model);
    std::vector<Ref<Mesh>> meshes;
    for (const ImportedMesh& mesh : model.meshes)
        meshes.push_back(std::make_shared<Mesh>(mesh.data));

    for (std::size_t index = 0; index < model.nodes.size(); ++index) {
        const ImportedNode& node = model.nodes[index];
        if (node.mesh < 0)
            continue;
        const ImportedMesh& mesh = model.meshes[node.mesh];
        std::vector<Ref<Material>> slots;
        // The slots follow the mesh's sub-meshes in order, and a sub-mesh without a material gets
        // the plain one.
        for (const int material : mesh.materials)
            slots.push_back(material >= 0 ? materials[material] : Material::Plain());

        MeshRenderer* renderer = nullptr;
        // Both are needed: a mesh without joints on a node with a skin is drawn as a rigid one.
        if (node.skin >= 0 && !mesh.joints.empty()) {
            auto& skinned = objects.nodes[index]->AddComponent<SkinnedMeshRenderer>();
            const ImportedSkin& source = model.skins[node.skin];
            auto skin = std::make_shared<Skin>(Skin{mesh.joints, mesh.weights, source.inverseBinds});
            std::vector<Handle<Transform>> bones;
            // The bones keep the order of the skin's joints, because the vertices' joint numbers
            // and the inverse binds both count in it.
            for (const int joint : source.joints)
                bones.emplace_back(&objects.nodes[joint]->GetTransform());
            skinned.SetSkin(std::move(skin), std::move(bones));
            renderer = &skinned;
        } else {
            renderer = &objects.nodes[index]->AddComponent<MeshRenderer>();
        }
        renderer->SetSharedMesh(meshes[node.mesh]);
        renderer->SetSharedMaterials(std::move(slots));
    }
    return objects;
}

} // namespace Engine
