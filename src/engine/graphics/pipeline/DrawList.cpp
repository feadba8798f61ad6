#include "engine/graphics/pipeline/DrawList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/pipeline/Frustum.h"
#include "engine/graphics/pipeline/WarmUp.h"

#include <algorithm>

namespace Engine {

void DrawList::Collect(const Camera& camera, LayerMask layerMask, const Mat4& viewProjection) {
    opaque.clear();
    fading.clear();
    transparent.clear();

    const Frustum frustum(viewProjection);
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 ahead = camera.GetTransform().Forward();
    const bool isWarming = WarmUp::IsWarming();
    const auto collect = [&](Renderer* renderer) {
        const int layer = renderer->Owner().Layer();
        if (!layerMask.Contains(layer) || renderer->IsBatched())
            return;

        const Bounds bounds = renderer->WorldBounds();
        if ((!isWarming && !frustum.Overlaps(bounds)) || !IsFinite(bounds.center + bounds.extents))
            return;

        // The ground's centre may be near, but everything stands in front of it: size counts as distance.
        const float depth = glm::dot(bounds.center - eye, ahead);
        const float farEdge = depth + glm::length(bounds.extents);
        const bool isSwitchedOff = !renderer->IsActiveAndEnabled();
        ForEachItem(*renderer, camera, bounds, [&](DrawItem item) {
            item.layer = layer;
            if (isSwitchedOff)
                item.model = WarmUp::Collapsed(item.model);
            item.distance = item.material->IsTransparent() ? depth : farEdge;
            Add(item);
        });
    };

    std::ranges::for_each(Renderer::All(), collect);
    if (isWarming)
        std::ranges::for_each(WarmUp::SwitchedOffRenderers(), collect);
    Sort();
}

float DrawList::OpacityOf(const DrawItem& item) {
    static const PropertyId opacityId = "_Opacity";

    const PropertyBlock* blocks[] = {item.renderer->FindSlotProperties(item.slot),
                                     &item.renderer->Properties(), item.material};
    for (const PropertyBlock* block : blocks) {
        if (const float* opacity = block ? std::get_if<float>(block->Find(opacityId)) : nullptr)
            return *opacity;
    }
    return 1;
}

void DrawList::Add(DrawItem item) {
    const float opacity = OpacityOf(item);
    if (opacity <= 0)
        return;

    std::vector<DrawItem>& items = item.material->IsTransparent() ? transparent
                                   : opacity < 1                  ? fading
                                                                  : opaque;
    item.sequence = items.size();
    items.push_back(item);
}

void DrawList::Sort() {
    std::ranges::sort(opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.queue, item.distance, item.sequence);
    });
    SortBackToFront(fading);
    SortBackToFront(transparent);
}

void DrawList::SortBackToFront(std::vector<DrawItem>& items) {
    const auto ownPlace = [](const DrawItem& item) {
        return std::tuple(item.renderer->sortingOrder, item.queue, -item.distance, item.sequence);
    };

    // The hosts, each with the last of its items, whose slots may be several. A flat list, looked up by address
    // alone, so that a steady frame allocates nothing.
    hostItems.clear();
    for (const DrawItem& item : items) {
        if (const Renderer* host = item.renderer->sortingHost.Get(); host && host != item.renderer)
            hostItems.emplace_back(host, nullptr);
    }
    std::ranges::sort(hostItems);
    const auto [last, end] = std::ranges::unique(hostItems, {}, &HostItem::first);
    hostItems.erase(last, end);

    const auto findHost = [&](const Renderer* renderer) {
        const auto found = std::ranges::lower_bound(hostItems, renderer, {}, &HostItem::first);
        return found != hostItems.end() && found->first == renderer ? &*found : nullptr;
    };
    for (const DrawItem& item : items) {
        if (HostItem* host = findHost(item.renderer);
            host && (!host->second || ownPlace(*host->second) < ownPlace(item)))
            host->second = &item;
    }

    const auto placeOf = [&](const DrawItem& item) {
        const Renderer* host = item.renderer->sortingHost.Get();
        const HostItem* found = host && host != item.renderer ? findHost(host) : nullptr;
        const DrawItem& place = found && found->second ? *found->second : item;
        const int order = host ? host->sortingOrder : item.renderer->sortingOrder;
        return std::tuple(order, place.queue, -place.distance, place.sequence, &place != &item, item.queue,
                          -item.distance, item.sequence);
    };

    keyed.clear();
    for (const DrawItem& item : items)
        keyed.emplace_back(placeOf(item), item);
    std::ranges::sort(keyed, {}, &std::pair<SortKey, DrawItem>::first);
    std::ranges::transform(keyed, items.begin(), &std::pair<SortKey, DrawItem>::second);
}

} // namespace Engine
