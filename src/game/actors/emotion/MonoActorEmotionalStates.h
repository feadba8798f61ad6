#pragma once

#include "game/actors/emotion/EmotionStack.h"
#include "game/contracts/emotion/EmotionEntry.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/core/injection/InjectBehaviour.h"

namespace Marovane::Actors {

/// Keeps every actor's stack, and once a frame announces the tops that have changed.
class MonoActorEmotionalStates final : public InjectBehaviour, public IActorEmotionalStates {
public:
    struct SourceSettingsBinding {
        Ref<EmotionSourceEntry> source;
        EmotionSourceSettings settings;

        static void Describe(TypeBuilder<SourceSettingsBinding>& type);
    };

    Ref<EmotionEntry> defaultEmotion;
    Ref<EmotionSourceEntry> defaultSource;
    EmotionSourceSettings defaultSourceSettings;
    std::vector<SourceSettingsBinding> sourceSettingsBindings; ///< The last that matches holds.

    static void Describe(TypeBuilder<MonoActorEmotionalStates>& type);

    void PushEmotion(ActorId actorId, EmotionId emotionId, EmotionSource source) override;
    void PopEmotion(ActorId actorId, EmotionId emotionId, EmotionSource source) override;
    ActorEmotion GetActorEmotion(ActorId actorId) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IActorEmotionalStates>(this); }
    void OnUpdate() override;

    EmotionStack& StackOf(ActorId actorId);
    EmotionSourceSettings SettingsOf(EmotionSource source) const;

    std::vector<std::pair<ActorId, EmotionStack>> actorEmotions; ///< In the order they were first asked for.
};

} // namespace Marovane::Actors
