/*
 * Builds a table of pooled styles when the component is created, and hands them out by id. A
 * window is made only when a pool has none free; it then comes through CreateStowable, which
 * registers it with the stow controllers. On each update those controllers decide which windows
 * give way. They must exist before the first window is taken, since a controller added later would
 * not know the windows already made.
 */
#include "game/dialogue/MonoDialogueStyles.h"

#include "game/dialogue/DialogueInstanceBases.h"

namespace Marovane::Dialogue {

namespace {

// Stands in for an unknown style, so that callers of GetStyle need no null check.
class NullDialogueStyle final : public IDialogueStyle {
public:
    DialogueStyleId Id() const override { return {}; }
    std::shared_ptr<IDialogueInstance> Take(ActorId) override {
        return std::make_shared<NullDialogueInstance>();
    }
};

} // namespace

void MonoDialogueStyles::Describe(TypeBuilder<MonoDialogueStyles>& type) {
    type.Field("configCollection", &MonoDialogueStyles::configCollection).Required();
    type.Field("blockingStyle", &MonoDialogueStyles::blockingStyle);
    type.Field("stowRules", &MonoDialogueStyles::stowRules);
}

// The fallback is not stored in the table, so each request for an unknown id logs again and gets a
// new object.
std::shared_ptr<IDialogueStyle> MonoDialogueStyles::GetStyle(DialogueStyleId poolId) {
    if (const auto found = styles.find(poolId); found != styles.end())
        return found->second;

    Log::Warning("No Style for {}", poolId);
    return std::make_shared<NullDialogueStyle>();
}

void MonoDialogueStyles::OnCreate() {
    CreateStowControllers();

    std::vector<DialogueInstanceFactory> factories;
    configCollection->Populate(*Owner().GetScene(), factories);
    for (const DialogueInstanceFactory& factory : factories)
        AddStyle(factory);
}

void MonoDialogueStyles::OnUpdate() {
    for (StowController& controller : stowControllers)
        controller.Update();
}

void MonoDialogueStyles::CreateStowControllers() {
    if (stowRules) {
        // One controller per rule, each judging all windows by itself. An empty list of rules
        // gives no controllers, and blockingStyle is still ignored.
        for (const Ref<StowRule>& rule : stowRules->stowRules)
            stowControllers.emplace_back(rule);
        return;
    }

    const auto rule = std::make_shared<StandardStowRule>();
    rule->triggeringStyle = blockingStyle;
    stowControllers.emplace_back(rule);
}

void MonoDialogueStyles::AddStyle(const DialogueInstanceFactory& factory) {
    // Without this check the assignment below would silently replace the earlier style.
    if (styles.contains(factory.id))
        throw std::invalid_argument(fmt::format("Two dialogue styles have the id {}", factory.id));

    // A conversation may keep its style for longer than the scene lasts.
    const auto createInstance = [self = Handle(this), factory]() -> std::shared_ptr<IDialogueInstance> {
        // The handle becomes empty when this component is destroyed; the factory, which refers to
        // the scene, is then no longer called.
        return self ? self->CreateStowable(factory) : std::make_shared<NullDialogueInstance>();
    };
    styles[factory.id] =
        std::make_shared<PooledDialogueStyle>(DialogueInstanceFactory{factory.id, createInstance});
}

std::shared_ptr<IDialogueInstance>
MonoDialogueStyles::CreateStowable(const DialogueInstanceFactory& factory) {
    const std::shared_ptr<IDialogueInstance> window = factory.createInstance();
    Log::Info("Stow DInst create {}", factory.id.id);

    // The pool wraps this window in its own decorator, so stowing acts on the inner window.
    // Registration happens once, as reuse by the pool does not come through here.
    for (StowController& controller : stowControllers)
        controller.Register(factory.id, window);
    return window;
}

} // namespace Marovane::Dialogue
