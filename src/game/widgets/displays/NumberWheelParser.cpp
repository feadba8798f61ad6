/*
 * Turns each wheel towards the face of its decimal digit, by steps in OnUpdate or at once when
 * SetTarget is forced.
 */
#include "game/widgets/displays/NumberWheelParser.h"

namespace Marovane::UI {

namespace {

constexpr int blankFace = 10;
constexpr float degreesPerFace = 360.0f / 11.0f;
constexpr float degreesPerFrame = 10.0f;

int FaceAt(const std::string& digits, std::size_t place) {
    // Wheels beyond the leading digit stay blank: 42 on four wheels gives 2, 4, blank, blank.
    if (place >= digits.size())
        return blankFace;

    const char digit = digits[digits.size() - 1 - place];
    return digit == '-' ? blankFace : digit - '0';
}

} // namespace

void NumberWheelParser::SetTarget(int value, bool force) {
    inputNumber = value;
    // Two rotations are at most 180 degrees apart, so this limit lets every wheel arrive.
    if (force)
        TurnWheels(360.0f);
}

void NumberWheelParser::OnUpdate() {
    TurnWheels(degreesPerFrame);
}

void NumberWheelParser::TurnWheels(float maxDegrees) {
    const std::string digits = std::to_string(inputNumber);
    for (std::size_t place = 0; place < wheel.size(); ++place) {
        const Quat wanted =
            AngleAxis(static_cast<float>(FaceAt(digits, place)) * degreesPerFace, Axis::right);
        const Quat present = wheel[place]->LocalRotation();
        if (present == wanted)
            continue;

        // Within reach the exact target is set, so the equality test above then holds.
        const bool arrives = AngleBetween(present, wanted) <= maxDegrees;
        wheel[place]->SetLocalRotation(arrives ? wanted : RotateTowards(present, wanted, maxDegrees));
    }
}

} // namespace Marovane::UI
