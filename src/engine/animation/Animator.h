#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/InverseKinematics.h"

namespace Engine {

class RigConstraint;

/// Plays a controller on its object and those below. Between the updates and the late updates of each frame
/// it takes transitions, writes the whole pose, runs the IK pass and the constraints, and raises clip events.
///
/// Disabling it holds the pose. Switching its object off also sends it back to its first states and clears
/// its triggers; other parameters keep their values.
class Animator : public Component {
public:
    float speed = 1.0f;
    bool usesUnscaledTime = false;

    Animator();
    ~Animator() override;

    static void Describe(TypeBuilder<Animator>& type);

    const Ref<AnimatorController>& Controller() const { return controller; }

    /// Starts afresh, with every parameter at its start value.
    void SetController(Ref<AnimatorController> value);

    // Parameters work at any time, even on an inactive object. An unknown one is ignored, and reads 0.

    std::span<const AnimatorParameter> Parameters() const;
    bool HasParameter(AnimatorId id) const { return FindParameter(id) != nullptr; }

    bool GetBool(AnimatorId id) const { return GetValue(id) != 0.0; }
    int GetInteger(AnimatorId id) const { return static_cast<int>(GetValue(id)); }
    float GetFloat(AnimatorId id) const { return static_cast<float>(GetValue(id)); }

    void SetBool(AnimatorId id, bool value) { SetValue(id, value); }
    void SetInteger(AnimatorId id, int value) { SetValue(id, value); }
    void SetFloat(AnimatorId id, float value) { SetValue(id, value); }

    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { SetValue(id, 1.0); }
    void ResetTrigger(AnimatorId id) { SetValue(id, 0.0); }

    // States. Times are shares of the state's length or of the fade.

    /// Empty before the first update.
    std::string_view StateName(int layer = 0) const;
    float StateTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// 0 when there is no transition.
    float TransitionTime(int layer = 0) const;

    /// Goes to the state of that name, in whichever layer has one.
    void Play(AnimatorId state, float fade = 0.0f);
    void SetLayerWeight(int layer, float weight);

    // The humanoid skeleton

    const Ref<Avatar>& GetAvatar() const { return avatar; }
    void SetAvatar(Ref<Avatar> value);

    /// Null for a bone that the body lacks.
    Transform* BoneTransform(HumanBone bone);

    /// Puts every object back as it was found and looks for them again. States and parameters stay.
    void Rebind();

    /// Does one frame's work now. The engine calls it, once a frame.
    void Update(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RigConstraint;

    struct Playback;

    Playback* EnsurePlayback() const;
    const Skeleton& EnsureSkeleton();
    AnimatorParameter* FindParameter(AnimatorId id) const;
    double GetValue(AnimatorId id) const;
    void SetValue(AnimatorId id, double value);
    void SetNamedBool(const std::string& name, bool value) { SetBool(name, value); }
    void SetNamedTrigger(const std::string& name) { SetTrigger(name); }

    void RunIK();
    void Raise(std::string_view methodName, AnimationEvent event);
    void EndPlayback();

    Ref<AnimatorController> controller;
    Ref<Avatar> avatar;
    std::map<std::string, double> startValues; ///< Of parameters, in place of the controller's.

    // Made on first use. Shared so that an update survives a callback that swaps the controller.
    mutable std::shared_ptr<Playback> playback;
    std::optional<Skeleton> skeleton;
    std::vector<RigConstraint*> constraints;
};

} // namespace Engine
