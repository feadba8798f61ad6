/*
 * Declares the call that registers the graph types and their bindings.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterGraphTypes(TypeRegistry& registry);

} // namespace Engine
