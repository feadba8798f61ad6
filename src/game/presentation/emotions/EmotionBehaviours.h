#pragma once

#include "game/actors/emotion/ActorEmotionBroadcaster.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/contracts/emotion/EmotionEntry.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Marovane::Presentation {

/// Which animator parameter shows which emotion.
class AnimationEmotionBindings final : public Asset {
public:
    struct Binding {
        Ref<EmotionEntry> emotion;
        std::string animationParam;
        float blendValue = 0.0f;

        static void Describe(TypeBuilder<Binding>& type);
    };

    std::vector<Binding> bindings;

    static void Describe(TypeBuilder<AnimationEmotionBindings>& type);
};

/// Shows the actor's emotion on the animator beside it, if its source is meant for the player's eyes.
class AnimationActorEmotionBehaviour final : public Actors::ActorEmotionBehaviour {
public:
    std::string blendParam; ///< A float parameter for the binding's `blendValue`. May be empty.
    Ref<AnimationEmotionBindings> bindings;

    static void Describe(TypeBuilder<AnimationActorEmotionBehaviour>& type);

private:
    void OnCreate() override;
    void OnEmotion(ActorEmotion oldEmotion, ActorEmotion newEmotion) override;
    void OnClearEmotion() override;

    Handle<Animator> animator;
};

/// Slows the actor to a trudge while it is sad, whoever asked for that.
class SadWalkEmotionBehaviour final : public Actors::ActorEmotionBehaviour {
public:
    static void Describe(TypeBuilder<SadWalkEmotionBehaviour>& type);

private:
    void OnEmotion(ActorEmotion oldEmotion, ActorEmotion newEmotion) override;
    void OnClearEmotion() override;

    Ref<EmotionEntry> sadEmotion;
    float sadVelocity = 1.0f;
    Handle<Animator> animator;
    std::string animatorParameter = "isSad";

    std::optional<int> pushedModifier;
    std::weak_ptr<IActorMotor> slowedMotor; ///< Another may be the current one by the time the sadness ends.
};

/// Gives the model, which is its first child, an AnimationActorEmotionBehaviour. That shows the emotions
/// from the next change on.
class CreateAnimationEmotionBindingsInChild final : public Component {
public:
    static void Describe(TypeBuilder<CreateAnimationEmotionBindingsInChild>& type);

private:
    void OnCreate() override;

    Ref<AnimationEmotionBindings> bindings;
};

} // namespace Marovane::Presentation
