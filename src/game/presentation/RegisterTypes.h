#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Presentation {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Presentation
