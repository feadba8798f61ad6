#pragma once

namespace Engine {
class TypeRegistry;
} // namespace Engine

namespace Marovane {

void RegisterCoreTypes(TypeRegistry& registry);

} // namespace Marovane
