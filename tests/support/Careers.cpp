#include "support/Careers.h"

#include "engine/base/Time.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Marovane::Careers {

bool AwaitChange(const Change& start, const std::function<void()>& frame) {
    // The unscaled game clock, which frames stepped undrawn at a sixtieth of a second move as surely as frames
    // drawn in real time, and which a pause does not hold.
    constexpr float patienceSeconds = 300.0f;
    const float deadline = Time::UnscaledNow() + patienceSeconds;

    AsyncOperationPtr<> operation;
    while (true) {
        if (!operation || !operation->KeepWaiting()) {
            if (operation && operation->Result().IsValid())
                return true;
            if (operation && Time::UnscaledNow() > deadline)
                return false;
            operation = start();
        }
        frame();
    }
}

IActor& FindActor(int id) {
    IActor* actor = Inject::Get<IActorDictionary>()->FindActor(ActorId(id));
    if (!actor)
        throw std::runtime_error(fmt::format("No actor {} in the town", id));
    return *actor;
}

} // namespace Marovane::Careers
