/*
 * Applies the world's level of detail to scene objects. LODBehaviour subscribes to the selector on
 * enable and applies the present level, and later changes arrive through SetLevel. LODRoot answers
 * with a coroutine that loads a template for each child and then replaces its instances, while
 * LODFarDistance writes a distance to the batch or renderer beside it. The Describe methods name
 * the fields and set the rules that SetLevel and Swap rely on.
 */
#include "game/core/lod/LODObjects.h"

#include "engine/graphics/MovingBatch.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/StaticBatch.h"
#include "engine/scene/data/DataNode.h"

namespace Marovane {

void LODBehaviour::OnEnable() {
    LODSelector::Subscribe(*this);
    // The selector calls its subscribers only when the level changes, so the present level has to
    // be applied here.
    SetLevel(LODSelector::Level());
}

void LODLevel::Read(const DataNode& node, DataReader& reader) {
    try {
        reference.Read(node, reader);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        // An empty reference has no key, so Swap starts no load for it and leaves that child out.
        reference = {};
    }
}

void LODChild::Describe(TypeBuilder<LODChild>& type) {
    type.Field("localPosition", &LODChild::localPosition);
    type.Field("localRotation", &LODChild::localRotation);
    type.Field("localScale", &LODChild::localScale);
    type.Field("bones", &LODChild::bones);
    // Swap takes size() - 1 as the last index, which would wrap round to a huge number for an
    // empty list.
    type.Field("levels", &LODChild::levels).Required().Validate([](const auto& levels) {
        return levels.empty() ? "must name a template" : "";
    });
}

void LODRoot::Describe(TypeBuilder<LODRoot>& type) {
    type.Field("children", &LODRoot::children);
}

void LODRoot::SetLevel(int level) {
    // Drops a swap that is still waiting for its loads, so an older level cannot arrive after a
    // newer one. The instances on show stay until the next swap is ready.
    StopAllCoroutines();

    if (level < 0)
        DestroyActive();
    else
        StartCoroutine(Swap(level));
}

Routine LODRoot::Swap(int level) {
    std::vector<std::shared_ptr<AssetLoad<Template>>> loads;
    for (const LODChild& child : children) {
        // With three levels, level 5 gives min(5, 2) = 2. The level must not be negative, since
        // the conversion to size_t would make it huge and pick the last; SetLevel sees to that.
        const LODLevel& wanted = child.levels[std::min<std::size_t>(level, child.levels.size() - 1)];
        // A child without a template still takes a null entry, so that index i means the same
        // child in both lists below.
        loads.push_back(wanted.reference.HasKey() ? wanted.reference.LoadAsync() : nullptr);
    }

    co_await WaitUntil{[&loads] {
        return std::ranges::all_of(loads, [](const auto& load) { return !load || load->IsDone(); });
    }};

    // Nothing from here on waits, so the old instances go and the new ones come within one step of
    // the coroutine.
    DestroyActive();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Ref<Template> original = loads[i] ? loads[i]->Result() : nullptr;
        if (!original)
            continue;

        const LODChild& child = children[i];
        GameObject& instance = original->Instantiate({.parent = &Owner()});
        instance.GetTransform().SetLocalPlacement(
            {child.localPosition, FromEuler(child.localRotation), child.localScale});
        Dress(instance, child);
        active.emplace_back(&instance);
    }
}

void LODRoot::Dress(GameObject& instance, const LODChild& child) {
    if (child.bones.empty())
        return;

    auto* skinned = instance.GetComponentInChildren<SkinnedMeshRenderer>();
    if (!skinned || !skinned->GetSkin())
        return;

    // Bones are paired with the skin's joints by position, so the counts must agree: 20 bones for
    // 22 joints would leave two joints without one.
    if (skinned->GetSkin()->inverseBinds.size() != child.bones.size()) {
        Log::Error("{} has {} bones for a skin of {} joints; its vertices stay at rest", instance.Name(),
                   child.bones.size(), skinned->GetSkin()->inverseBinds.size());
        return;
    }
    skinned->SetSkin(skinned->GetSkin(), child.bones);
}

void LODRoot::DestroyActive() {
    // The list is emptied before the first instance is destroyed, so code that runs meanwhile
    // finds no half-cleared list. An instance already gone has a null handle and is skipped.
    for (const Handle<GameObject>& instance : std::exchange(active, {})) {
        if (instance)
            instance->DestroyNow();
    }
}

void LODFarDistance::Describe(TypeBuilder<LODFarDistance>& type) {
    type.Field("levels", &LODFarDistance::levels).Required().Validate([](const std::vector<float>& levels) {
        return levels.empty()                                                       ? "must give a distance"
               : std::ranges::any_of(levels, [](float level) { return level < 0; }) ? "must not be below 0"
                                                                                    : "";
    });
}

void LODFarDistance::SetLevel(int level) {
    // For an empty list the upper bound of the clamp would be -1, below its lower bound of 0,
    // which std::clamp does not allow.
    if (levels.empty())
        return;

    // Unlike in LODRoot, a negative level hides nothing: with levels {40, 20}, levels -1 and 0
    // give 40, and 1 or more gives 20.
    const float distance = levels[std::clamp(level, 0, static_cast<int>(levels.size()) - 1)];
    if (auto* batch = Owner().GetComponent<MovingBatch>()) {
        batch->farFrom = distance;
    } else if (auto* still = Owner().GetComponent<StaticBatch>()) {
        still->SetFarFrom(distance);
    } else if (auto* renderer = Owner().GetComponent<MeshRenderer>()) {
        renderer->farFrom = distance;
        // Made now, as the place loads, rather than in the frame that first sees the model so far.
        if (renderer->SharedMesh() && distance > 0)
            renderer->SharedMesh()->FarStandIn();
    } else {
        Log::Error(
            "{}'s level of detail by distance has no MovingBatch, StaticBatch or MeshRenderer beside it "
            "to tell",
            Owner().Name());
    }
}

void LODScene::Describe(TypeBuilder<LODScene>& type) {
    type.Field("sceneLevels", &LODScene::sceneLevels);
}

} // namespace Marovane
