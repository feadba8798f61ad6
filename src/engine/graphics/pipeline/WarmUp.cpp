/*
 * Gathers what is asked of a warm-up until the next frame begins, then holds the switched-off
 * renderers for the length of that frame. One request, shared by the whole program, is filled by
 * the Request functions, taken by BeginFrame and emptied by EndFrame. Expected values live in a
 * list apart that no frame clears: they stay until their giver replaces or forgets them.
 */
#include "engine/graphics/pipeline/WarmUp.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/assets/Assets.h"

namespace Engine::WarmUp {
namespace {

struct Request {
    bool isWanted = false;
    bool wantsScenes = false;
    // Handles, since a root may be gone by the time the frame begins; BeginFrame then passes over
    // it.
    std::vector<Handle<GameObject>> roots;

    // The fields above gather for a frame to come, while these two describe the one being drawn.
    bool isWarming = false;
    std::vector<Renderer*> switchedOff;
};

Request& Current() {
    static Request request;
    return request;
}

struct Expected {
    const void* giver;
    LayerMask layers;
    PropertyBlock values;
};

std::vector<Expected>& AllExpected() {
    static std::vector<Expected> expected;
    return expected;
}

void GatherSwitchedOff(GameObject& root, std::vector<Renderer*>& into) {
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (!renderer->IsActiveAndEnabled())
            into.push_back(renderer);
    }
}

} // namespace

void RequestScenes() {
    Current().isWanted = true;
    Current().wantsScenes = true;
}

void RequestObjects(std::span<GameObject* const> roots) {
    Current().isWanted = true;
    for (GameObject* root : roots)
        Current().roots.emplace_back(root);
}

bool IsWanted() {
    return Current().isWanted;
}

bool IsWarming() {
    return Current().isWarming;
}

std::span<Renderer* const> SwitchedOffRenderers() {
    return Current().switchedOff;
}

// A giver that calls again moves to the end of the list: after A, B and A again it reads B, A, and
// a layer that both name then gets B's values.
void ExpectValues(const void* giver, LayerMask layers, PropertyBlock values) {
    ForgetValues(giver);
    AllExpected().push_back({giver, layers, std::move(values)});
}

void ForgetValues(const void* giver) {
    std::erase_if(AllExpected(), [&](const Expected& entry) { return entry.giver == giver; });
}

// The pointer leads into the list, so it holds only until the next ExpectValues or ForgetValues.
const PropertyBlock* ExpectedValuesOf(const Renderer& renderer) {
    const int layer = renderer.Owner().Layer();
    for (const Expected& entry : AllExpected()) {
        if (entry.layers.Contains(layer))
            return &entry.values;
    }
    return nullptr;
}

void BeginFrame() {
    Request& request = Current();
    // The mark is taken before the work, so a request made while the warm frame is drawn stands
    // for the frame after it.
    if (!std::exchange(request.isWanted, false))
        return;

    request.isWarming = true;
    request.switchedOff.clear();
    if (std::exchange(request.wantsScenes, false)) {
        for (GameObject* root : Scenes::Roots(Inactive::Include))
            GatherSwitchedOff(*root, request.switchedOff);

        // What the scenes may copy later, as the mark of a tap: a scene's own template is in the scene already.
        for (const Ref<Asset>& asset : Assets::Loaded()) {
            const auto* copied = dynamic_cast<const Template*>(asset.get());
            if (copied && !dynamic_cast<const SceneAsset*>(copied))
                GatherSwitchedOff(copied->Root(), request.switchedOff);
        }
    }
    for (const Handle<GameObject>& root : std::exchange(request.roots, {})) {
        if (GameObject* object = root.Get())
            GatherSwitchedOff(*object, request.switchedOff);
    }
}

void EndFrame() {
    // The list holds bare pointers to renderers, so it is not kept beyond the frame.
    Current().isWarming = false;
    Current().switchedOff.clear();
}

} // namespace Engine::WarmUp
