/*
 * Declares the call that adds the audio types to a TypeRegistry.
 */
#pragma once

namespace Engine {

// Naming the class is enough, as only a reference is passed.
class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

} // namespace Engine
