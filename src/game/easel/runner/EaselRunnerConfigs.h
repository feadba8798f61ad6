#pragma once

#include "engine/graphics/Shader.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/easel/runner/PaintingRunner.h"
#include "game/easel/states/FinishingStates.h"

// The modes in which the canvas is shown on the screen, over the blurred town.

namespace Marovane::Easel {

class EaselRunnerConfig : public PaintingRunnerConfig {
public:
    Stringable paintingName; ///< Of a painting that the player did not name.
    Ref<SubInventoryDefinition> toolsSubInventory;
    bool takeItemOnConfirmExit = true;
    FlairMode confirmFlairMode = FlairMode::None;
    Ref<Shader> blurShader;
    int blurIterations = 8;
    float blurCooldown = 0.2f; ///< Seconds from one blur pass to the next.

    static void Describe(TypeBuilder<EaselRunnerConfig>& type);

    std::unique_ptr<PaintingRunner> Create(const PaintingRunnerSettings& settings) const final;

    /// Makes the states of one graph.
    struct Parts;

private:
    /// Everything that runs side by side until the player confirms, in the order of entering and exiting.
    virtual FSMStatePtr CreateSitting(const Parts& parts) const = 0;
};

/// The main easel, with every tool.
class ScreenSpacePaintingRunnerConfig final : public EaselRunnerConfig {
public:
    Ref<SubInventoryDefinition> paletteSubInventory;
    Ref<QuestIdDefinition> pinchTutorialQuest;
    Ref<QuestStateConfig> finishedState;
    Ref<ItemEntryBase> moneyItem;

    static void Describe(TypeBuilder<ScreenSpacePaintingRunnerConfig>& type);

private:
    FSMStatePtr CreateSitting(const Parts& parts) const override;
    FSMStatePtr CreateWork(const Parts& parts) const;
};

/// A mode that sets two tasks: to paint in another colour, and in another size.
class LessonRunnerConfig : public EaselRunnerConfig {
public:
    Ref<QuestIdDefinition> changeColorQuest;
    Ref<QuestIdDefinition> changeSizeQuest;
    Ref<QuestStateConfig> finishedQuestState;

    static void Describe(TypeBuilder<LessonRunnerConfig>& type);

protected:
    FSMStatePtr CreateTasks(const Parts& parts) const;
};

/// Can be confirmed only when both tasks are done, and cannot be left.
class TutorialPaintingRunnerConfig final : public LessonRunnerConfig {
private:
    FSMStatePtr CreateSitting(const Parts& parts) const override;
};

/// Can be confirmed or left at any time.
class IntroIslandPaintingRunnerConfig final : public LessonRunnerConfig {
private:
    FSMStatePtr CreateSitting(const Parts& parts) const override;
};

} // namespace Marovane::Easel
