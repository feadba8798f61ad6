#pragma once

namespace Engine {

class TypeRegistry;

/// Also gives the library its turns in the frame loop.
void RegisterGraphicsTypes(TypeRegistry& registry);

} // namespace Engine
