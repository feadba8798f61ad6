#pragma once

#include "game/core/lod/LODSelector.h"
#include "game/core/lod/SceneLevels.h"

namespace Marovane {

/// Follows the level of detail while it is enabled. What it has loaded stays when it is disabled.
class LODBehaviour : public Component, public ILODObject {
protected:
    void OnEnable() override;
    void OnDisable() override { LODSelector::Unsubscribe(*this); }
};

/// The template of one level. One that names nothing known is reported where it is written and shows nothing,
/// so that the rest of its place still loads and plays.
struct LODLevel {
    AssetReference<Template> reference;

    void Read(const DataNode& node, DataReader& reader);
    bool operator==(const LODLevel&) const = default;
};

struct LODChild {
    Vec3 localPosition{0.0f};
    Vec3 localRotation{0.0f}; ///< Euler degrees.
    Vec3 localScale{1.0f};
    /// For a skinned model: the bones of the figure that it dresses, one for each joint of its skin. Its bounds
    /// follow from the moved vertices, so it needs no root bone.
    std::vector<Handle<Transform>> bones;
    std::vector<LODLevel> levels; ///< A level beyond the list takes the last.

    static void Describe(TypeBuilder<LODChild>& type);
};

/// An object whose children are templates, one for each level. All of them are swapped in one frame.
class LODRoot final : public LODBehaviour {
public:
    std::vector<LODChild> children;

    static void Describe(TypeBuilder<LODRoot>& type);

    void SetLevel(int level) override;

private:
    Routine Swap(int level);
    static void Dress(GameObject& instance, const LODChild& child);
    void DestroyActive();

    std::vector<Handle<GameObject>> active;
};

/// How far from the camera a thing turns coarse, for each level: it sets the `farFrom` of the MovingBatch on its
/// object (a figure, drawn from its parts' far stand-ins), or else of its StaticBatch (each thing of the batch
/// drawn from its own far stand-in by its own distance), or else of its MeshRenderer (a model, drawn from its far
/// stand-in). A level beyond the list takes the last.
class LODFarDistance final : public LODBehaviour {
public:
    std::vector<float> levels;

    static void Describe(TypeBuilder<LODFarDistance>& type);

    void SetLevel(int level) override;
};

/// An additive scene for each level.
class LODScene final : public LODBehaviour {
public:
    SceneLevels::List sceneLevels;

    static void Describe(TypeBuilder<LODScene>& type);

    void SetLevel(int level) override { scene->SetLevel(level); }

protected:
    void OnCreate() override { scene = std::make_shared<SceneLevels>(sceneLevels); }

private:
    std::shared_ptr<SceneLevels> scene;
};

} // namespace Marovane
