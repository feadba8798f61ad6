#pragma once

#include "engine/scene/GameObject.h"

namespace Marovane::UI {

/// Turns wheels of eleven faces, 0 to 9 and a blank, until they show a number.
class NumberWheelParser final : public Component {
public:
    /// With `force` the wheels jump.
    void SetTarget(int value, bool force);

    static void Describe(TypeBuilder<NumberWheelParser>& type) {
        type.Field("wheel", &NumberWheelParser::wheel);
        type.Field("inputNumber", &NumberWheelParser::inputNumber);
    }

private:
    void OnUpdate() override;
    void TurnWheels(float maxDegrees);

    std::vector<Handle<Transform>> wheel; ///< The ones first.
    int inputNumber = 0;
};

} // namespace Marovane::UI
