/*
 * Keeps a list of destroy functions for each lifetime stage and runs one stage's list from the
 * back.
 */
#include "engine/base/Global.h"

#include <array>
#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& DestroyersOf(GlobalLifetime stage) {
    static std::array<std::vector<void (*)()>, 3> stages;
    return stages[static_cast<std::size_t>(stage)];
}

} // namespace

void Detail::AddGlobal(GlobalLifetime stage, void (*destroy)()) {
    DestroyersOf(stage).push_back(destroy);
}

void DestroyGlobals(GlobalLifetime stage) {
    auto& destroyers = DestroyersOf(stage);
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Taken off before the call, since destroy may itself make a Global and so add to this
        // list.
        destroyers.pop_back();
        destroy();
    }
}

} // namespace Engine
