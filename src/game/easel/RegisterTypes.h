#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Easel {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Easel
