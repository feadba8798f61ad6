/*
 * Declares the call that registers the conversation types, with TypeRegistry only forward-declared
 * to spare includers its header.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Marovane::Conversations {

void RegisterTypes(TypeRegistry& registry);

} // namespace Marovane::Conversations
