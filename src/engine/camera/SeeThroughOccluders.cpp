#include "engine/camera/SeeThroughOccluders.h"

#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/pipeline/WarmUp.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

const PropertyId seeThroughId("_SeeThrough");
const PropertyId fadedId("_Faded");

bool IsWholeOrNone(float share) {
    return share <= 0.0f || share >= 1.0f;
}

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
    type.Field("nearWidest", &SeeThroughOccluders::nearWidest);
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

bool SeeThroughOccluders::FadesWhole() const {
    return IsWholeOrNone(share) && IsWholeOrNone(nearShare < 0.0f ? share : nearShare);
}

// A share switches its renderer to a variant of its shader of its own, which a warm frame meets beforehand: the
// near share's, for one that only fades what comes to the lens. One that fades only whole needs none, since it
// fades its renderers as a figure fades through a doorway, which every opaque thing is met as.
void SeeThroughOccluders::Expect() {
    const float warmed = FadesWhole() ? 0.0f : std::max(share, nearShare);
    if (expected && expected->first == layers && expected->second == warmed)
        return;

    // What was thinned one way starts again whole, rather than keep a value that is no longer given.
    if (expected)
        Clear();
    if (warmed > 0.0f) {
        PropertyBlock values;
        values.SetFloat(seeThroughId, warmed);
        WarmUp::ExpectValues(this, layers, std::move(values));
    } else {
        WarmUp::ForgetValues(this);
    }
    expected.emplace(layers, warmed);
}

void SeeThroughOccluders::Update() {
    Expect();
    std::erase_if(faded, [](const Faded& entry) { return !entry.renderer; });

    const CameraBrain* brain = Owner().GetComponent<CameraBrain>();
    const Transform* target = TargetOf(brain);
    const Vec3 eye = GetTransform().Position();
    const VirtualCamera* live = brain ? brain->LiveCamera() : nullptr;
    const float near = nearerThan > 0.0f && live ? std::max(nearerThan, live->fadesWithin) : nearerThan;

    // A group is looked at for all its members, as a stall's easel and table beside the painter: what stands before
    // any one of them is in the way, though the middle of the group be clear.
    sights.clear();
    watched.clear();
    const auto aimAt = [&](const Transform& place) {
        const Vec3 aim = place.Position() + trackedOffset;
        const float distance = glm::distance(eye, aim);
        sights.push_back({{eye, distance > 0.0f ? (aim - eye) / distance : Axis::forward}, distance});
        watched.push_back(&place);
    };
    if (target) {
        aimAt(*target);
        if (const auto* group = target->Owner().GetComponent<TargetGroup>())
            group->ForEachMember(aimAt);
    }
    // What the shot looks at is never thinned, however near the lens it comes.
    const auto isWatched = [&](const Renderer& renderer) {
        for (const Transform* at = &renderer.GetTransform(); at; at = at->Parent()) {
            if (std::ranges::find(watched, at) != watched.end())
                return true;
        }
        return false;
    };

    const float close = nearShare < 0.0f ? share : nearShare;
    const auto owed = [&](const Renderer& renderer) {
        if (isWatched(renderer))
            return 0.0f;
        const Bounds bounds = renderer.WorldBounds();
        const bool isHiding = share > 0.0f && std::ranges::any_of(sights, [&](const auto& sight) {
                                  const auto entry = bounds.Entry(sight.first);
                                  return entry && *entry < sight.second;
                              });
        const float hiding = isHiding ? share : 0.0f;
        const Vec3 size = bounds.Size();
        const float across = std::max(size.x, size.z);
        const bool liesFlat = across > 1.0f && size.y * 2.0f < across;
        const bool isSmall = nearWidest <= 0.0f || (across <= nearWidest && !liesFlat);
        return isSmall && glm::distance(bounds.ClosestPoint(eye), eye) < near ? std::max(hiding, close)
                                                                              : hiding;
    };

    for (Renderer* renderer : Renderer::All()) {
        if (layers.Contains(renderer->Owner().Layer()) && ShareOf(*renderer) == 0.0f &&
            owed(*renderer) > 0.0f)
            faded.push_back({renderer, 0.0f});
    }
    const PropertyId given = FadesWhole() ? fadedId : seeThroughId;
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
            entry.renderer->Properties().SetFloat(given, entry.share);
        else
            entry.renderer->Properties().Remove(given);
    }
    std::erase_if(faded, [](const Faded& entry) { return entry.share <= 0.0f; });
}

void SeeThroughOccluders::Clear() {
    for (Faded& entry : faded) {
        if (entry.renderer) {
            entry.renderer->Properties().Remove(seeThroughId);
            entry.renderer->Properties().Remove(fadedId);
        }
    }
    faded.clear();
}

} // namespace Engine
