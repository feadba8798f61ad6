#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/core/injection/Inject.h"
#include "game/dialogue/DialogueInstanceBases.h"

namespace Marovane::Dialogue {

/// A window that is one screen of its own.
template<class Screen>
class ScreenDialogueInstance : public DialogueInstanceBase, public virtual Trackable {
public:
    template<class CanvasType>
    explicit ScreenDialogueInstance(const CanvasType& original) : ui(original) {}

    bool IsActive() const override { return ui.IsShowing(); }
    void Take() override { ui.Show(); }
    void Release() override { ui.Hide(); }
    void SetPositionOrientation(Vec3 position, Quat rotation) override {
        ui.Tmp_SetPositionOrientation(position, rotation);
    }

    void OnOwnerChange(ActorId ownerId) override {
        owner = Inject::Get<IActorDictionary>()->FindActor(ownerId);
        if (owner)
            ShowPersona(owner->Persona());
        else
            Log::Warning("Invalid owner for Dialogue");
    }

protected:
    virtual void ShowPersona(const IPersona&) {}

    Screen ui;
    Handle<IActor> owner;
};

} // namespace Marovane::Dialogue
