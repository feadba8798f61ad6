#pragma once

#include "framework/flow/InstantiatableCanvas.h"

namespace Tolvex::Flow {

class IDisplayable {
public:
    virtual ~IDisplayable() = default;

    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Dispose() = 0;
};

/// Owns one canvas in a scene, which it shows and hides by switching its object on and off.
///
/// The canvas ends with Dispose, with the controller or with its scene, whichever comes first. After that the
/// controller tests false and shows nothing, but its data can still be read and written.
class InstantiatableUIBase : public IDisplayable, public virtual Trackable {
public:
    InstantiatableUIBase(const InstantiatableUIBase&) = delete;
    InstantiatableUIBase& operator=(const InstantiatableUIBase&) = delete;
    ~InstantiatableUIBase() override;

    Event<> onShow;
    Event<> onHide;
    Event<> onDestroy; ///< By each Dispose, and when the canvas dies without one.

    bool IsShowing() const override { return IsCanvasActive(); }
    void Show() override;
    void Hide() override;

    /// The canvas goes at the end of the frame. Raises no onHide.
    void Dispose() override;

    bool HasCanvas() const { return static_cast<bool>(canvas); }
    explicit operator bool() const { return HasCanvas(); }

    /// Keeps the local placement. Null is the top of the scene.
    void SetParent(Transform* parent);
    void MoveToScene(Scene& scene);
    void DontDestroyOnLoad();

protected:
    /// Takes over a canvas that is already in a scene.
    explicit InstantiatableUIBase(InstantitatableCanvasBase& instance);

    /// Throws once the canvas is gone.
    InstantitatableCanvasBase& BaseCanvas() const { return *canvas; }
    FlowObject& GetFlowObject() const { return *flowObject; }
    bool IsCanvasActive() const { return canvas && canvas->Owner().IsActiveSelf(); }

    /// Runs on the canvas, and so stops when that is hidden. Nothing starts while it is.
    RoutineHandle StartCoroutine(Routine routine);

    /// Listens to an event from outside until the screen is destroyed. The action may ignore the arguments.
    template<class... Args, class Action>
    void AddExternalListener(Event<Args...>& event, Action action) {
        const Delegate<void(Args...)> listener(this, [action](Args... arguments) {
            if constexpr (std::invocable<Action, Args...>)
                action(arguments...);
            else
                action();
        });

        event.Add(listener);
        onDestroy.Add(&event, [&event, listener] { event.Remove(listener); });
    }

    /// Listens to one event of a control: `HookSelectableEvent(button, &Button::onClick, {this,
    /// &PauseUI::Hide})`.
    template<class Control, class ControlEvent, class Class>
    void HookSelectableEvent(const Handle<Control>& control, ControlEvent Class::* event,
                             typename ControlEvent::Listener target) {
        if (control)
            (control.Get()->*event).Add(std::move(target));
        else
            LogMissingSelectable(TypeId::Of<Control>());
    }

private:
    void RaiseDestroyed() { onDestroy.Raise(); }
    void LogMissingSelectable(TypeId type) const;

    Handle<InstantitatableCanvasBase> canvas;
    std::shared_ptr<FlowObject> flowObject;
    TypeId canvasType;
};

} // namespace Tolvex::Flow
