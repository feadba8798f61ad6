/*
 * Keeps the enabled listeners in one global list, in order of enabling, so that when the last is
 * disabled the one before it takes over again.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/Global.h"
#include "engine/graphics/Camera.h"

namespace Engine {
namespace {

struct EnabledListeners {
    std::vector<const AudioListener*> inOrder;
};

} // namespace

AudioListener::Ears AudioListener::Current() {
    const auto& listeners = Global<EnabledListeners>().inOrder;
    const Component* const listener = listeners.empty() ? nullptr : listeners.back();
    const Component* const camera = Camera::Main();
    if (!listener && !camera)
        return {};

    // Position prefers the listener and rotation the camera, and each falls back on the other. The
    // return above guarantees that at least one exists.
    return {(listener ? listener : camera)->GetTransform().Position(),
            (camera ? camera : listener)->GetTransform().Rotation()};
}

void AudioListener::OnEnable() {
    Global<EnabledListeners>().inOrder.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Global<EnabledListeners>().inOrder, this);
}

} // namespace Engine
