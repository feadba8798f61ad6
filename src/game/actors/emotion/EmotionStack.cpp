/*
 * Keeps requests in ascending priority, so that the back of the vector is the one that shows, and
 * removes them by equality, searching from the top down.
 */
#include "game/actors/emotion/EmotionStack.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Marovane::Actors {

bool EmotionStack::Push(Request request) {
    // The upper bound lies past equals: pushing priority 1 onto 0, 1, 2 inserts at index 2, under
    // the 2, and answers false.
    const auto place = std::ranges::upper_bound(stack, request.source.priority, {},
                                                [](const Request& other) { return other.source.priority; });
    const bool isOnTop = place == stack.end();

    stack.insert(place, request);
    return isOnTop;
}

bool EmotionStack::Pop(Request request) {
    if (stack.empty()) {
        Log::Warning("Too many pops");
        return false;
    }

    const auto found = std::find(stack.rbegin(), stack.rend(), request);
    const bool wasOnTop = found == stack.rbegin();
    if (found != stack.rend())
        stack.erase(std::prev(found.base()));
    return wasOnTop;
}

} // namespace Marovane::Actors
