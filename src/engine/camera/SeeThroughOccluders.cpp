#include "engine/camera/SeeThroughOccluders.h"

#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

const PropertyId seeThroughId("_SeeThrough");

/// The live shot's target: what it looks at, or else what it follows.
const Transform* TargetOf(const CameraBrain* brain) {
    const VirtualCamera* live = brain ? brain->LiveCamera() : nullptr;
    if (!live)
        return nullptr;
    return live->lookAt ? live->lookAt.Get() : live->follow.Get();
}

} // namespace

void SeeThroughOccluders::Describe(TypeBuilder<SeeThroughOccluders>& type) {
    type.Field("layers", &SeeThroughOccluders::layers);
    type.Field("trackedOffset", &SeeThroughOccluders::trackedOffset);
    type.Field("share", &SeeThroughOccluders::share).Range(0.0f, 1.0f);
    type.Field("seconds", &SeeThroughOccluders::seconds).Range(0.01f, 10.0f);
    type.Field("nearerThan", &SeeThroughOccluders::nearerThan);
    type.Field("nearShare", &SeeThroughOccluders::nearShare).Range(-1.0f, 1.0f);
}

float SeeThroughOccluders::ShareOf(const Renderer& renderer) const {
    const auto found =
        std::ranges::find(faded, &renderer, [](const Faded& entry) { return entry.renderer.Get(); });
    return found == faded.end() ? 0.0f : found->share;
}

// After the brain, which is enabled first on the same object, has placed the camera.
void SeeThroughOccluders::OnEnable() {
    FrameLoop::On(FramePhase::Cameras).Add(this, &SeeThroughOccluders::Update);
    Expect();
}

void SeeThroughOccluders::OnDisable() {
    FrameLoop::On(FramePhase::Cameras).Remove(this, &SeeThroughOccluders::Update);
    WarmUp::ForgetValues(this);
    expected.reset();
    Clear();
}

// A share switches its renderer to a variant of its shader of its own, which a warm frame meets beforehand.
void SeeThroughOccluders::Expect() {
    if (expected && expected->first == layers && expected->second == share)
        return;

    PropertyBlock values;
    values.SetFloat(seeThroughId, share);
    WarmUp::ExpectValues(this, layers, std::move(values));
    expected.emplace(layers, share);
}

void SeeThroughOccluders::Update() {
    Expect();
    std::erase_if(faded, [](const Faded& entry) { return !entry.renderer; });

    const Transform* target = TargetOf(Owner().GetComponent<CameraBrain>());
    const Vec3 eye = GetTransform().Position();
    const Vec3 aim = target ? target->Position() + trackedOffset : eye;
    const float distance = glm::distance(eye, aim);
    const Ray sight{eye, distance > 0.0f ? (aim - eye) / distance : Axis::forward};

    const float close = nearShare < 0.0f ? share : nearShare;
    const auto owed = [&](const Renderer& renderer) {
        const Bounds bounds = renderer.WorldBounds();
        const auto entry = bounds.Entry(sight);
        const float hiding = target && entry && *entry < distance ? share : 0.0f;
        return glm::distance(bounds.ClosestPoint(eye), eye) < nearerThan ? std::max(hiding, close) : hiding;
    };

    for (Renderer* renderer : Renderer::All()) {
        if (layers.Contains(renderer->Owner().Layer()) && ShareOf(*renderer) == 0.0f &&
            owed(*renderer) > 0.0f)
            faded.push_back({renderer, 0.0f});
    }
    for (Faded& entry : faded) {
        // Towards the share that it is owed now, all the way in `seconds` from where it stood when that changed.
        const float goal = entry.renderer->IsActiveAndEnabled() ? owed(*entry.renderer) : 0.0f;
        if (goal != entry.goal) {
            entry.goal = goal;
            entry.pace = std::abs(goal - entry.share) / seconds;
        }
        const float step = entry.pace * Time::Delta();
        entry.share =
            entry.share < goal ? std::min(entry.share + step, goal) : std::max(entry.share - step, goal);
        if (std::abs(entry.share - goal) < 1e-4f) // What the steps' rounding leaves.
            entry.share = goal;
        if (entry.share > 0.0f)
            entry.renderer->Properties().SetFloat(seeThroughId, entry.share);
        else
            entry.renderer->Properties().Remove(seeThroughId);
    }
    std::erase_if(faded, [](const Faded& entry) { return entry.share <= 0.0f; });
}

void SeeThroughOccluders::Clear() {
    for (Faded& entry : faded) {
        if (entry.renderer)
            entry.renderer->Properties().Remove(seeThroughId);
    }
    faded.clear();
}

} // namespace Engine
