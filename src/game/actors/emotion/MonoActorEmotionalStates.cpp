/*
 * Keeps one stack of requests per actor and turns pushes and pops into at most one announcement
 * per actor and update. A push or pop alters the stack alone; OnUpdate later compares its top with
 * the one last flushed, flushes it and raises the event. GetActorEmotion answers from the flushed
 * top, so it does not show a push until the next update has reached that actor.
 */
#include "game/actors/emotion/MonoActorEmotionalStates.h"

#include "engine/scene/data/TypeBuilder.h"

namespace Marovane::Actors {

void MonoActorEmotionalStates::SourceSettingsBinding::Describe(TypeBuilder<SourceSettingsBinding>& type) {
    type.Field("source", &SourceSettingsBinding::source);
    type.Field("settings", &SourceSettingsBinding::settings);
}

void MonoActorEmotionalStates::Describe(TypeBuilder<MonoActorEmotionalStates>& type) {
    type.Field("defaultEmotion", &MonoActorEmotionalStates::defaultEmotion);
    type.Field("defaultSource", &MonoActorEmotionalStates::defaultSource);
    type.Field("defaultSourceSettings", &MonoActorEmotionalStates::defaultSourceSettings);
    type.Field("sourceSettingsBindings", &MonoActorEmotionalStates::sourceSettingsBindings);
}

void MonoActorEmotionalStates::PushEmotion(ActorId actorId, EmotionId emotionId, EmotionSource source) {
    StackOf(actorId).Push({emotionId, source});
}

void MonoActorEmotionalStates::PopEmotion(ActorId actorId, EmotionId emotionId, EmotionSource source) {
    StackOf(actorId).Pop({emotionId, source});
}

ActorEmotion MonoActorEmotionalStates::GetActorEmotion(ActorId actorId) {
    const auto [emotion, source] = StackOf(actorId).Current();
    return {emotion, source, SettingsOf(source)};
}

void MonoActorEmotionalStates::OnUpdate() {
    // By index, since a listener may ask about an actor that has no stack yet.
    for (std::size_t i = 0; i < actorEmotions.size(); ++i) {
        auto& [actorId, stack] = actorEmotions[i];
        if (!stack.HasChanged())
            continue;

        // Flushed before the event is raised, because GetActorEmotion reads the flushed top and
        // would otherwise announce the old one. If a listener changes this actor's top again, that
        // waits for the next update.
        stack.Flush();
        onEmotionalStateChanged.Raise(actorId, GetActorEmotion(actorId));
    }
}

EmotionStack& MonoActorEmotionalStates::StackOf(ActorId actorId) {
    for (auto& [owner, stack] : actorEmotions) {
        if (owner == actorId)
            return stack;
    }

    // The defaults are read once, when the stack is made; changing them later does not reach it.
    // The reference returned holds only until another actor's stack is added, since growth may
    // move the elements.
    const EmotionStack::Request fallback{defaultEmotion ? defaultEmotion->Id() : EmotionId(),
                                         defaultSource ? defaultSource->Source() : EmotionSource()};
    return actorEmotions.emplace_back(actorId, EmotionStack(fallback)).second;
}

EmotionSourceSettings MonoActorEmotionalStates::SettingsOf(EmotionSource source) const {
    EmotionSourceSettings settings = defaultSourceSettings;
    for (const SourceSettingsBinding& binding : sourceSettingsBindings) {
        if (binding.source && binding.source->Source() == source)
            settings = binding.settings;
    }
    return settings;
}

} // namespace Marovane::Actors
