/*
 * Fills two tables that graphs depend on. The registry passed in receives the graph assets, the
 * machines and the units that a step can name. The global GraphBindings receives the value types,
 * functions and conversions for use inside graphs. Functions such as "+" are added under one name
 * for several types, so the parameter types of each lambda are what tells them apart.
 */
#include "engine/graphs/RegisterTypes.h"

#include "engine/base/Random.h"
#include "engine/graphs/ControlUnits.h"
#include "engine/graphs/GraphBindings.h"
#include "engine/graphs/GraphMachine.h"
#include "engine/graphs/StateGraph.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {
namespace {

// Instantiated once per number type. Both operands of each function have that same type, and
// arithmetic gives it back, while the comparisons give a bool.
template<class Number>
void BindNumber(GraphBindings& bindings, std::string name) {
    bindings.AddType<Number>(std::move(name));
    bindings.AddFunction("<", [](Number left, Number right) { return left < right; });
    bindings.AddFunction(">", [](Number left, Number right) { return left > right; });
    bindings.AddFunction("<=", [](Number left, Number right) { return left <= right; });
    bindings.AddFunction(">=", [](Number left, Number right) { return left >= right; });
    bindings.AddFunction("RandomRange",
                         [](Number low, Number high) { return Random::Shared().Range(low, high); });

    // Worked out in a wider type, so that whole numbers wrap and never overflow.
    using Wide = std::conditional_t<std::is_integral_v<Number>, std::int64_t, Number>;
    // With a 32-bit int, 2147483647 + 1 is worked out as 2147483648 in 64 bits, and the cast then
    // wraps it to -2147483648. For float, Wide is float itself, so the cast changes nothing.
    bindings.AddFunction("+", [](Number left, Number right) { return Number(Wide{left} + right); });
    bindings.AddFunction("-", [](Number left, Number right) { return Number(Wide{left} - right); });
    bindings.AddFunction("*", [](Number left, Number right) { return Number(Wide{left} * right); });
}

void BindSpace(GraphBindings& bindings) {
    bindings.AddType<Vec3>("Vec3");
    bindings.AddType<Quat>("Quat");
    bindings.AddFunction("Vec3", [](float x, float y, float z) { return Vec3(x, y, z); });
    bindings.AddFunction("Distance", [](Vec3 from, Vec3 to) { return glm::distance(from, to); });
    bindings.AddFunction("+", [](Vec3 left, Vec3 right) { return left + right; });
    bindings.AddFunction("-", [](Vec3 left, Vec3 right) { return left - right; });
    // Operand order matters: neither this product nor the rotation below is bound with its
    // operands swapped.
    bindings.AddFunction("*", [](Vec3 vector, float factor) { return vector * factor; });
    bindings.AddFunction("*", [](Quat rotation, Vec3 vector) { return rotation * vector; });
}

} // namespace

void RegisterGraphTypes(TypeRegistry& registry) {
    registry.Add<ScriptGraph>();
    registry.Add<StateGraph>();
    registry.Add<GraphVariables>();
    registry.Add<ScriptMachine>();
    registry.Add<StateGraphMachine>();

    registry.Add<IfUnit>();
    registry.Add<WhileUnit>();
    registry.Add<WaitForSecondsUnit>();
    registry.Add<WaitUntilUnit>();
    registry.Add<GoToStateUnit>();

    GraphBindings& bindings = Global<GraphBindings>();
    bindings.AddType<bool>("bool");
    bindings.AddType<std::string>("string");
    bindings.AddType<ScriptGraph>();
    BindNumber<int>(bindings, "int");
    BindNumber<float>(bindings, "float");
    // Added in one direction only, since going from float to int would lose the fraction.
    bindings.AddConversion<int, float>();
    BindSpace(bindings);
}

} // namespace Engine
