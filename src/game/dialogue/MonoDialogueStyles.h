#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/dialogue/DialogueStyleCollection.h"
#include "game/dialogue/Stowing.h"

namespace Marovane::Dialogue {

/// Provides the dialogue windows of a scene, and makes some give way to others.
class MonoDialogueStyles final : public InjectBehaviour, public IDialogueStyles {
public:
    Ref<DialogueStyleCollection> configCollection;
    Ref<DialogueStyleDefinition> blockingStyle; ///< Stows all the others, unless there are `stowRules`.
    Ref<StowRules> stowRules;

    static void Describe(TypeBuilder<MonoDialogueStyles>& type);

    std::shared_ptr<IDialogueStyle> GetStyle(DialogueStyleId poolId) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IDialogueStyles>(this); }
    void OnCreate() override;
    void OnUpdate() override;

    void CreateStowControllers();
    void AddStyle(const DialogueInstanceFactory& factory);
    std::shared_ptr<IDialogueInstance> CreateStowable(const DialogueInstanceFactory& factory);

    std::map<DialogueStyleId, std::shared_ptr<IDialogueStyle>> styles;
    std::vector<StowController> stowControllers;
};

} // namespace Marovane::Dialogue
