#pragma once

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/AuthoredEvent.h"

namespace Marovane {

/// Passes every frame on to listeners that are bound in data.
class UpdateHookBehaviour final : public Component {
public:
    AuthoredEvent<> onUpdate;
    AuthoredEvent<float> onUpdateDelta;

    static void Describe(TypeBuilder<UpdateHookBehaviour>& type) {
        type.Field("onUpdate", &UpdateHookBehaviour::onUpdate);
        type.Field("onUpdateDelta", &UpdateHookBehaviour::onUpdateDelta);
    }

private:
    void OnUpdate() override {
        onUpdate.Raise();
        onUpdateDelta.Raise(Time::Delta());
    }
};

} // namespace Marovane
