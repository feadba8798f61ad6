/*
 * Parses the calls that bindings are written with and picks the control that speaks for a part of
 * a composite. Malformed calls throw std::invalid_argument, and parameter values are kept as
 * floats.
 */
#include "engine/input/actions/BindingRegistry.h"

#include "engine/input/actions/StandardBindings.h"

namespace Engine {
namespace {

std::pair<std::string, float> ParseParameter(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, '=');
    if (sides.size() == 2) {
        const std::string name(Trim(sides[0]));
        const std::string_view value = Trim(sides[1]);
        if (value == "true" || value == "false")
            return {name, value == "true" ? 1.0f : 0.0f};
        if (const std::optional<double> number = ParseReal(value))
            return {name, static_cast<float>(*number)};
    }
    // Reached when there is not exactly one equals sign, or when the value is neither a number nor
    // true or false.
    throw std::invalid_argument("'" + std::string(text) + "' is not of the form name=number");
}

} // namespace

BindingCall::BindingCall(std::string_view text) {
    const std::size_t open = text.find('(');
    name = text.substr(0, open);
    if (open == std::string_view::npos)
        return;
    if (!text.ends_with(')'))
        throw std::invalid_argument("'" + std::string(text) + "' lacks its closing parenthesis");

    // For "ScaleVector2(x=0,y=0.5)", open is 12 and the size 23, so the 9 characters "x=0,y=0.5"
    // are split. Empty pieces are skipped, so "Name()" has no parameters.
    for (const std::string_view parameter : Split(text.substr(open + 1, text.size() - open - 2), ',')) {
        if (!parameter.empty())
            parameters.push_back(ParseParameter(parameter));
    }
}

float BindingCall::Parameter(std::string_view parameter, float fallback) const {
    // The first match wins if a name is given twice.
    for (const auto& [key, value] : parameters) {
        if (EqualsIgnoringCase(key, parameter))
            return value;
    }
    return fallback;
}

InputValue ReadPart(std::span<const CompositePart> parts, std::string_view name) {
    const InputControl* strongest = nullptr;
    for (const CompositePart& part : parts) {
        // Only a greater magnitude replaces the choice, so a tie stays with the earlier part.
        if (EqualsIgnoringCase(part.name, name) &&
            (!strongest || part.control->Magnitude() > strongest->Magnitude()))
            strongest = part.control;
    }
    return strongest ? strongest->Value() : InputValue();
}

BindingRegistry::BindingRegistry() {
    RegisterStandardBindings(*this);
}

} // namespace Engine
