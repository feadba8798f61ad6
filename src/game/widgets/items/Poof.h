#pragma once

#include "framework/flow/FlowComponent.h"

namespace Marovane::UI {

/// A puff: the graphic of its object swells and fades. Between puffs it is unseen.
class Poof final : public Component {
public:
    void Play();

    /// Plays a copy that hangs from the screen, and so outlasts the tile that this one is part of.
    void PlayCopy() const;

    static void Describe(TypeBuilder<Poof>& type);

private:
    void OnEnable() override { ShowAt(1.0f); }
    void OnDisable() override;
    void OnUpdate() override;

    void ShowAt(float newProgress);

    float duration = 0.35f; ///< In real seconds.
    Vec2 scale{0.5f, 1.3f}; ///< At the start and at the end.

    float progress = 1.0f;
    bool destroysWhenDone = false;
};

/// Plays the Poof of its object whenever the bound `Event<>` is raised.
class PoofFlowComponent final : public FlowComponent {
public:
    FlowUpdateFlags UpdateFlags() const override { return FlowUpdateFlags::Init; }

    static void Describe(TypeBuilder<PoofFlowComponent>& type);

private:
    void OnInit() override;

    SerializedFlowField trigger;
    bool initialized = false;
};

} // namespace Marovane::UI
