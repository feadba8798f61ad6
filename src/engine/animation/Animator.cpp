/*
 * Advances the enabled animators once a frame and lets them pose their objects. A runner on the
 * frame loop's animation phase calls Update, which takes transitions, mixes the layers into a
 * pose, writes it, then runs IK, constraints and clip events, in that order. What is running sits
 * in a Playback, made from the controller on first use and held by local shared pointers while
 * callbacks run. A callback may stop or replace it, so the code looks at isStopped or at the
 * player's current state before it goes on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/RigConstraint.h"
#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

/// Updates the enabled animators, in the order in which they were enabled.
class AnimatorRunner : public Trackable {
public:
    AnimatorRunner() { FrameLoop::On(FramePhase::Animation).Add(this, &AnimatorRunner::Update); }

    void Add(Animator& animator) { animators.push_back(&animator); }

    /// Leaves a gap, since an update may be under way.
    void Remove(Animator& animator) { std::ranges::replace(animators, &animator, nullptr); }

private:
    void Update() {
        // The count is fixed first, so an animator enabled during this pass waits for the next
        // one. Indexing survives the reallocation that its push_back may cause.
        for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
            if (Animator* animator = animators[i]) {
                const float seconds = animator->usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
                Log::Guard([&] { animator->Update(seconds); });
            }
        }
        std::erase(animators, nullptr);
    }

    std::vector<Animator*> animators;
};

void Tell(Animator& animator, const LayerPlayer& player, const AnimatorState& state,
          void (StateBehaviour::*callback)(Animator&)) {
    for (const auto& behaviour : player.BehavioursOf(state))
        Log::Guard([&] { (*behaviour.*callback)(animator); });
}

// Behaviours hear of the change after the player has made it, the old state's first. Entering the
// current state again tells it of both its exit and its entry.
void Enter(Animator& animator, LayerPlayer& player, const AnimatorState& state, float fade) {
    const AnimatorState* left = player.Current();
    player.Enter(state, fade);

    if (left)
        Tell(animator, player, *left, &StateBehaviour::OnStateExit);
    // An exit callback may have stopped the layer or played another state. This state is then no
    // longer current and must not hear that it was entered.
    if (player.Current() == &state)
        Tell(animator, player, state, &StateBehaviour::OnStateEnter);
}

} // namespace

struct Animator::Playback {
    explicit Playback(Ref<AnimatorController> source)
        : controller(std::move(source)), parameters(controller->parameters) {
        for (const AnimatorLayer& layer : controller->layers)
            players.emplace_back(layer);
    }

    /// Any behaviour may stop the layers, by switching the object off or swapping the controller.
    void TakeTransitions(Animator& animator) {
        for (LayerPlayer& player : players) {
            // A layer without a state starts in its first one, unless a callback has stopped the
            // playback during this pass; starting again would undo the stop.
            if (!player.Current() && !isStopped)
                Enter(animator, player, player.layer.states.front(), 0.0f);
            if (!player.Current())
                return;

            if (const AnimatorTransition* transition = player.TakeTransition(parameters))
                Enter(animator, player, player.layer.states[transition->to], transition->fade);
        }
    }

    void Stop(Animator& animator) {
        isStopped = true;
        for (LayerPlayer& player : players) {
            const AnimatorState* left = player.Current();
            player.Stop();
            if (left)
                Tell(animator, player, *left, &StateBehaviour::OnStateExit);
        }

        // Comes after the exit callbacks, so a trigger that one of them sets is cleared too.
        for (AnimatorParameter& parameter : parameters) {
            if (parameter.kind == AnimatorParameterKind::Trigger)
                parameter.value = 0.0;
        }
    }

    // Has to stay above the parameters: members are initialised in the order of declaration, and
    // these are copied through it once the source has been moved from. It also keeps alive the
    // layers that the players refer to.
    Ref<AnimatorController> controller;
    std::vector<AnimatorParameter> parameters;
    std::vector<LayerPlayer> players;
    std::shared_ptr<Pose> pose;
    std::vector<PassedEvent> events;
    bool isStopped = false;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller).Shorthand();
    type.Field("avatar", &Animator::avatar);
    type.Field("startValues", &Animator::startValues);
    type.Field("speed", &Animator::speed);
    type.Field("usesUnscaledTime", &Animator::usesUnscaledTime);
    type.Method("SetBool", &Animator::SetNamedBool);
    type.Method("SetTrigger", &Animator::SetNamedTrigger);
}

void Animator::SetController(Ref<AnimatorController> value) {
    if (value == controller)
        return;

    // Has to come first, since the pose that puts the objects back belongs to the playback that
    // ends below.
    Rebind();
    if (const auto old = playback)
        old->Stop(*this);
    EndPlayback();
    controller = std::move(value);
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return EnsurePlayback() ? playback->parameters : std::span<const AnimatorParameter>();
}

std::string_view Animator::StateName(int layer) const {
    // Unlike the parameters, these queries make no playback. Before there is one they answer with
    // nothing, whatever the layer; afterwards at() throws for a layer that does not exist.
    const AnimatorState* state = playback ? playback->players.at(layer).Current() : nullptr;
    return state ? state->name : std::string_view();
}

float Animator::StateTime(int layer) const {
    return playback ? playback->players.at(layer).StateTime() : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return playback && playback->players.at(layer).IsInTransition();
}

float Animator::TransitionTime(int layer) const {
    return playback ? playback->players.at(layer).TransitionTime() : 0.0f;
}

void Animator::Play(AnimatorId state, float fade) {
    if (!EnsurePlayback())
        return;

    const auto kept = playback;
    for (LayerPlayer& player : kept->players) {
        for (const AnimatorState& candidate : player.layer.states) {
            if (AnimatorId(candidate.name) == state)
                Enter(*this, player, candidate, fade);
        }
    }
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (EnsurePlayback())
        playback->players.at(layer).weight = Clamp01(weight);
}

void Animator::SetAvatar(Ref<Avatar> value) {
    Rebind();
    avatar = std::move(value);
}

Transform* Animator::BoneTransform(HumanBone bone) {
    return EnsureSkeleton().Find(bone);
}

void Animator::Rebind() {
    // Taking the pose out of the playback makes the next update build a new one.
    if (const auto pose = playback ? std::exchange(playback->pose, nullptr) : nullptr) {
        pose->Reset();
        pose->Write();
    }

    if (skeleton)
        skeleton->TakeModelledPose();
    skeleton.reset();
}

void Animator::Update(float seconds) {
    if (!EnsurePlayback())
        return;

    const auto kept = playback;
    kept->isStopped = false;
    kept->TakeTransitions(*this);
    // A callback has switched the object off or swapped the controller. Past this check the
    // controller is still the one that this playback was made from.
    if (kept->isStopped)
        return;

    if (!kept->pose)
        kept->pose = std::make_shared<Pose>(*controller, Owner(), EnsureSkeleton());
    const auto pose = kept->pose;

    kept->events.clear();
    pose->Reset();
    // The layers work on one pose, in their order. A negative speed counts as 0, which adds no
    // time, yet the pose is still written.
    for (LayerPlayer& player : kept->players)
        player.Advance(seconds * std::max(speed, 0.0f), kept->parameters, *pose, kept->events);

    // The order matters: what the clips write goes over the stance, IK starts from the written
    // pose, and constraints see what IK has done.
    EnsureSkeleton().TakeStance();
    pose->Write();
    RunIK();
    for (RigConstraint* constraint : constraints) {
        if (constraint->weight > 0.0f)
            constraint->Apply();
    }

    // The method called may run Update itself, which clears and refills this list, so the loop
    // indexes it and reads its size anew.
    for (std::size_t i = 0; i < kept->events.size(); ++i)
        Raise(kept->events[i].method, kept->events[i].event);
}

void Animator::OnEnable() {
    Global<AnimatorRunner>().Add(*this);
}

void Animator::OnDisable() {
    if (AnimatorRunner* runner = FindGlobal<AnimatorRunner>())
        runner->Remove(*this);

    if (const auto kept = playback; kept && !Owner().IsActiveInHierarchy())
        kept->Stop(*this);
}

void Animator::OnDestroy() {
    EndPlayback();
}

Animator::Playback* Animator::EnsurePlayback() const {
    if (playback || !controller)
        return playback.get();

    playback = std::make_shared<Playback>(controller);
    for (AnimatorParameter& parameter : playback->parameters) {
        if (const auto given = startValues.find(parameter.name); given != startValues.end())
            parameter.value = given->second;
    }
    return playback.get();
}

const Skeleton& Animator::EnsureSkeleton() {
    if (!skeleton)
        skeleton = avatar ? Skeleton(*avatar, Owner()) : Skeleton();
    return *skeleton;
}

AnimatorParameter* Animator::FindParameter(AnimatorId id) const {
    if (!EnsurePlayback())
        return nullptr;

    const auto found = std::ranges::find(playback->parameters, id, &AnimatorParameter::id);
    return found == playback->parameters.end() ? nullptr : &*found;
}

double Animator::GetValue(AnimatorId id) const {
    const AnimatorParameter* parameter = FindParameter(id);
    return parameter ? parameter->value : 0.0;
}

// The kind is not checked: SetFloat with 0.5 on an Int parameter stores 0.5, which GetInteger
// reads as 0 and GetBool as true.
void Animator::SetValue(AnimatorId id, double value) {
    if (AnimatorParameter* parameter = FindParameter(id))
        parameter->value = value;
}

void Animator::RunIK() {
    if (!avatar)
        return;

    std::optional<IKPass> pass;
    // A listener may add or remove components, so the list is fetched and measured anew at each
    // step.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        Component* component = Owner().Components()[i];
        auto* listener = dynamic_cast<IAnimatorIK*>(component);
        if (!listener || !component->IsActiveAndEnabled())
            continue;

        if (!pass)
            pass = IKPass::FromPose(EnsureSkeleton());
        listener->OnAnimatorIK(*pass);
    }

    if (pass)
        pass->Solve(EnsureSkeleton(), GetTransform().Forward());
}

void Animator::Raise(std::string_view methodName, AnimationEvent event) {
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        Component& component = *Owner().Components()[i];
        const MethodInfo* method = component.GetType().FindMethod(methodName);
        if (!method)
            continue;

        Log::Guard([&] {
            if (method->parameters.empty()) {
                method->Invoke(component);
            } else {
                AnyValue argument = event;
                method->Invoke(component, {&argument, 1});
            }
        });
    }
}

void Animator::EndPlayback() {
    const auto old = playback;
    if (!old)
        return;

    old->isStopped = true;
    // Behaviours of every state hear this, even of those never entered, and the playback is let go
    // only afterwards.
    for (const LayerPlayer& player : old->players) {
        for (const AnimatorState& state : player.layer.states)
            Tell(*this, player, state, &StateBehaviour::OnDestroy);
    }
    playback.reset();
}

} // namespace Engine
