#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace Marovane {

void RegisterContractTypes(TypeRegistry& registry);

} // namespace Marovane
