/*
 * Reads, copies and recreates objects through the TypeInfo registered for their most derived type,
 * which GetType looks up and caches.
 */
#include "engine/scene/Object.h"

#include "engine/scene/data/TypeRegistry.h"

namespace Engine {

const TypeInfo& Object::GetType() const {
    if (!typeInfo)
        typeInfo = Global<TypeRegistry>().Find(TypeId::OfObject(*this));
    // The fallback is not cached, so an unregistered type is looked up again on each call.
    return typeInfo ? *typeInfo : TypeOf<Object>();
}

void Object::Read(const DataNode& node, DataReader& reader) {
    // Casting to void* yields the address of the most derived object, which can differ from this.
    GetType().ReadFields(node, dynamic_cast<void*>(this), reader);
}

void Object::CopyFrom(const Object& original, const CloneMap& clones) {
    GetType().CopyFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(this), clones);
}

std::unique_ptr<Object> Object::CreateAnother() const {
    const TypeId id = TypeId::OfObject(*this);
    // An unregistered type gets Object's info, whose id differs; creating from that would lose the
    // real type.
    if (GetType().id != id)
        throw std::logic_error(id.Name() + " cannot be copied, since it is not registered.");
    return GetType().Create();
}

} // namespace Engine
