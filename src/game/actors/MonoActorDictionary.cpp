/*
 * Keeps a scene's actors both in a map, for lookup by id, and in a list, for walking by index.
 * Both hold handles, which read as null once the actor is destroyed.
 */
#include "game/actors/MonoActorDictionary.h"

namespace Marovane::Actors {

IActor* MonoActorDictionary::FindActor(ActorId id) {
    const auto found = actors.find(id);
    return found != actors.end() ? found->second.Get() : nullptr;
}

void MonoActorDictionary::Track(IActor& actor) {
    if (FindActor(actor.Id()))
        throw std::logic_error(fmt::format("Actor {} is tracked already", actor.Id()));

    // Assigned, not emplaced: a destroyed actor's entry stays in the map until a new actor with
    // its id overwrites it.
    actors[actor.Id()] = &actor;
    actorList.emplace_back(&actor);
}

void MonoActorDictionary::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IActorDictionary>(this);
    definer.DefineAs<IActorTracker>(this);
}

// Counting compacts the list, so an index taken before the call may mean another actor after it.
int MonoActorDictionary::Count() const {
    // An iterator asks before each step, so it never meets a destroyed actor.
    std::erase_if(actorList, [](const Handle<IActor>& actor) { return !actor; });
    return static_cast<int>(actorList.size());
}

} // namespace Marovane::Actors
