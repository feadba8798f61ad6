#pragma once

#include "engine/scene/Scene.h"
#include "game/contracts/conversation/IDialogueVoicePlayer.h"
#include "game/dialogue/PooledDialogueStyle.h"

namespace Marovane::Dialogue {

/// Adds any number of styles, whose windows belong to the scene.
class DialogueStyleBuilder : public Asset {
public:
    virtual void Populate(Scene& scene, std::vector<DialogueInstanceFactory>& output) const = 0;
};

/// Makes one style, and gives each of its windows a voice.
class DialogueStyleConfig : public Asset {
public:
    Ref<DialogueStyleDefinition> identifier;
    Ref<DialogueVoicePlayerConfig> voiceConfig; ///< Without one the style is silent.

    static void Describe(TypeBuilder<DialogueStyleConfig>& type);

    /// The factory refers to this asset and to the scene, and must not be used after either has gone.
    DialogueInstanceFactory Create(Scene& scene) const;

private:
    virtual std::shared_ptr<IDialogueInstance> CreateWindow(Scene& scene) const = 0;
};

class DialogueStyleCollection final : public Asset {
public:
    std::vector<Ref<DialogueStyleConfig>> configs;
    std::vector<Ref<DialogueStyleBuilder>> builders;

    static void Describe(TypeBuilder<DialogueStyleCollection>& type);

    void Populate(Scene& scene, std::vector<DialogueInstanceFactory>& output) const;
};

} // namespace Marovane::Dialogue
