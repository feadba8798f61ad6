#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Presentation {

void RegisterTypes(TypeRegistry& registry);

/// The share of them that gives people and props their looks and sounds.
void RegisterBodyTypes(TypeRegistry& registry);

} // namespace Marovane::Presentation
