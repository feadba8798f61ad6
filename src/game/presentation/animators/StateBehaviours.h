#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Presentation {

// What the states of an animator controller can do as they are entered and left.

/// Holds a bool for the transitions from any state to test.
class PreventAnyState final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<PreventAnyState>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    std::string param = "preventAnyState";
};

/// Holds a bool while the state runs.
class SetAnimBool final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<SetAnimBool>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    std::string param;
    bool ignoreEnter = false;
    bool ignoreExit = false;
};

/// Clears a bool on entry.
class SetAnimBoolFalse final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<SetAnimBoolFalse>& type);

    void OnStateEnter(Animator& animator) override;

private:
    std::string param;
};

/// Sets a bool on entry.
class SetBoolEnter final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<SetBoolEnter>& type);

    void OnStateEnter(Animator& animator) override;

private:
    std::string param;
    bool value = false;
};

/// Sets a bool on exit.
class SetBoolExit final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<SetBoolExit>& type);

    void OnStateExit(Animator& animator) override;

private:
    std::string param;
    bool value = false;
};

/// Writes the state's share of the first layer's transition to a float, on entry and on exit.
class AnimParameterWeight final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<AnimParameterWeight>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    std::string parameter;
};

/// Switches the objects of a SetObjectActiveInAnimationState to `value` while the state runs.
class ObjActiveAnimState final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<ObjActiveAnimState>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    bool value = false;
    std::string objName;
};

/// Names objects for the ObjActiveAnimStates of the animator beside it.
class SetObjectActiveInAnimationState final : public Component {
public:
    struct ObjToActivate {
        std::string objName;
        Handle<GameObject> obj;

        static void Describe(TypeBuilder<ObjToActivate>& type);
    };

    static void Describe(TypeBuilder<SetObjectActiveInAnimationState>& type);

    void UpdateObjActive(bool value, std::string_view name) const;

private:
    std::vector<ObjToActivate> objects;
};

} // namespace Marovane::Presentation
