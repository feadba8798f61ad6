/*
 * Reads, copies, resets and calls the members of an object that is known only by its address and
 * its TypeInfo. A field is reached by following its upcasts from the whole object to the base that
 * owns it and then asking `locate`; the functions of its ValueType work on the bare address that
 * comes out. ReadFields sends each key through ReadField and looks for missing required fields
 * last. Mistakes in data fail at their node, while misuse by code throws a standard exception.
 */
#include "engine/scene/data/TypeInfo.h"

#include "engine/base/Text.h"
#include "engine/scene/data/DataNode.h"
#include "engine/scene/data/DataReader.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Each step takes the address that the one before it gave, so their order matters. With no steps
// the object's own address comes back.
void* Follow(const Upcasts& upcasts, void* object) {
    for (const auto upcast : upcasts)
        object = upcast(object);
    return object;
}

template<class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    // From the back, so that a derived type's entry hides its base's.
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&](auto& e) { return e.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

const FieldInfo& FieldFor(const TypeInfo& type, const DataNode& key) {
    if (const FieldInfo* field = type.FindField(key.text))
        return *field;

    std::vector<std::string> names;
    for (const FieldInfo& field : type.fields)
        names.push_back(field.name);
    // Fail must not return, since there is no field to give back here.
    key.Fail(DescribeUnknownName(type.id.Name() + " field", key.text, names));
}

void ReadField(const FieldInfo& field, const DataNode& node, void* object, DataReader& reader) {
    void* value = field.In(object).Address();
    field.valueType->read(node, value, reader);

    // The validators look at the value where it already lies, so a refused one has been stored by
    // the time Fail is called.
    for (const auto& validate : field.validators) {
        if (const std::string complaint = validate(value); !complaint.empty())
            node.Fail(fmt::format("'{}' {}", field.name, complaint));
    }
}

} // namespace

AnyRef FieldInfo::In(void* object) const {
    return {valueType->id, locate(Follow(upcasts, object), *this)};
}

AnyValue MethodInfo::Invoke(void* object, std::span<AnyValue> arguments) const {
    if (arguments.size() != parameters.size())
        throw std::invalid_argument(fmt::format("{} takes {} arguments.", name, parameters.size()));
    return call(Follow(upcasts, object), arguments);
}

AnyValue MethodInfo::Invoke(Object& object, std::span<AnyValue> arguments) const {
    // The cast to void* gives the start of the most derived object, where the upcasts begin. The
    // address of the Object part may be a different one.
    return Invoke(dynamic_cast<void*>(&object), arguments);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

void TypeInfo::ReadFields(const DataNode& node, void* object, DataReader& reader) const {
    const bool isShort = !shorthand.empty() && (node.IsScalar() || node.IsList());
    if (isShort) {
        DataNode value = node;
        // The tag is dropped from a copy, so that the field's reader does not see one that was
        // written for the whole object.
        value.tag.clear();
        // The shorthand must name a listed field, as the result is used without a test.
        ReadField(*FindField(shorthand), value, object, reader);
    } else {
        for (std::size_t i = 0; i < node.Keys().size(); ++i)
            ReadField(FieldFor(*this, node.keys[i]), node.items[i], object, reader);
    }

    for (const FieldInfo& field : fields) {
        // An override may leave out required fields. In the short form only the shorthand field
        // counts as given, so any other required one fails.
        if (field.required && !reader.isOverride &&
            !(isShort ? field.name == shorthand : !!node.Find(field.name)))
            node.Fail(fmt::format("{} needs '{}'", id.Name(), field.name));
    }
}

void TypeInfo::CopyFields(const void* from, void* to, const CloneMap& clones) const {
    for (const FieldInfo& field : fields)
        field.valueType->copy(field.In(const_cast<void*>(from)).Address(), field.In(to).Address(), clones);
}

void TypeInfo::ResetFields(void* object) const {
    for (const FieldInfo& field : fields)
        field.valueType->reset(field.In(object).Address());
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!construct)
        throw std::logic_error(id.Name() + " cannot be created on its own.");

    std::unique_ptr<Object> object(construct());
    // Set once the constructor has returned, so a constructor cannot count on finding this type
    // here.
    object->typeInfo = this;
    return object;
}

} // namespace Engine
