/*
 * Write and Read both walk the field list of a TypeInfo, so a record's description alone decides
 * which elements exist. TextOf and Assign convert single fields and have to support the same
 * types, or a record could be written but not read back. The file helpers treat a missing file as
 * an empty result and other failures as exceptions, which the templates in the header pass on or
 * hand to a callback. The StringTo functions for single numbers and flags fall back to a default,
 * whereas fields go through Require and fail.
 */
#include "framework/core/io/XmlUtil.h"

#include "engine/base/Text.h"
#include "framework/core/io/Parse.h"

#include <pugixml.hpp>

#include <sstream>

namespace Tolvex::XmlUtil {
namespace {

// Turns a failed parse into an exception that names the wanted type and quotes the text.
template<class T>
T Require(std::optional<T> value, std::string_view text) {
    if (!value)
        throw std::invalid_argument(fmt::format("'{}' is not a {}", text, TypeId::Of<T>().Name()));
    return *value;
}

[[noreturn]] void FailUnsupported(AnyRef field) {
    throw std::invalid_argument(fmt::format("A {} cannot be stored as XML", field.Type().Name()));
}

// Tries each supported type in turn. Floats use fmt's shortest form that reads back as the same
// value, not the fixed precision of FloatToString.
std::string TextOf(AnyRef field) {
    if (const auto* text = field.As<std::string>())
        return *text;
    if (const auto* flag = field.As<bool>())
        return fmt::to_string(*flag);
    if (const auto* integer = field.As<int>())
        return fmt::to_string(*integer);
    if (const auto* real = field.As<float>())
        return fmt::to_string(*real);
    if (const auto* vector = field.As<Vec3>())
        return fmt::format("({},{},{})", vector->x, vector->y, vector->z);

    FailUnsupported(field);
}

// The value is parsed before the field is written, so a bad one leaves that field alone. Fields
// handled earlier stay changed; GetXml never returns such a half-filled record, since the
// exception passes through it.
void Assign(AnyRef field, std::string_view value) {
    if (auto* text = field.As<std::string>())
        *text = value;
    else if (auto* flag = field.As<bool>())
        *flag = Require(ParseBool(value), value);
    else if (auto* integer = field.As<int>())
        *integer = Require(ParseInt(value), value);
    else if (auto* real = field.As<float>())
        *real = Require(ParseFloat(value), value);
    else if (auto* vector = field.As<Vec3>())
        *vector = StringToVector(value);
    else
        FailUnsupported(field);
}

} // namespace

std::string BoolToString(bool value) {
    return value ? "True" : "False";
}

std::string IntToString(int value) {
    return fmt::to_string(value);
}

std::string FloatToString(float value, int precision) {
    return fmt::format("{:.{}f}", value, precision);
}

std::string VectorToString(Vec3 value, int precision) {
    // The numbered arguments let all three components share the precision, which is argument 3.
    return fmt::format("({0:.{3}f},{1:.{3}f},{2:.{3}f})", value.x, value.y, value.z, precision);
}

bool StringToBool(std::string_view text) {
    return ParseBool(text).value_or(false);
}

int StringToInt(std::string_view text) {
    return ParseInt(text).value_or(0);
}

float StringToFloat(std::string_view text) {
    return ParseFloat(text).value_or(0.0f);
}

Vec3 StringToVector(std::string_view text) {
    // Without the minimum, empty text or parentheses alone would remove more than there is. In
    // that case the next line computes npos + 1 = 0 and leaves the text empty.
    text.remove_prefix(std::min(text.find_first_not_of("()"), text.size()));
    text = text.substr(0, text.find_last_not_of("()") + 1);

    const std::vector<std::string_view> parts = Split(text, ',');
    // Parts after the third are ignored: "(1,2,3,4)" gives 1, 2 and 3.
    if (parts.size() < 3)
        throw std::invalid_argument(fmt::format("'{}' is not three numbers", text));

    const auto component = [&](std::size_t index) { return Require(ParseFloat(parts[index]), parts[index]); };
    return {component(0), component(1), component(2)};
}

std::string Detail::Write(const TypeInfo& type, const void* record) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(type.id.Name().c_str());
    // The cast is there because a field is reached through a mutable pointer; TextOf only reads
    // from it.
    for (const FieldInfo& field : type.fields)
        root.append_child(field.name.c_str()).text() = TextOf(field.In(const_cast<void*>(record))).c_str();

    std::ostringstream xml;
    document.save(xml, "  ", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    return xml.str();
}

void Detail::Read(std::string_view xml, const TypeInfo& type, void* record) {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        throw std::invalid_argument(fmt::format("The XML is malformed: {}", parsed.description()));

    const pugi::xml_node root = document.child(type.id.Name().c_str());
    if (!root)
        throw std::invalid_argument(fmt::format("The XML does not describe a {}", type.id.Name()));

    // Going by fields rather than elements means that unknown elements are ignored. An empty
    // element is still assigned: it clears a string, but is an error for a bool.
    for (const FieldInfo& field : type.fields) {
        if (const pugi::xml_node element = root.child(field.name.c_str()))
            Assign(field.In(record), element.text().get());
    }
}

void Detail::WriteFile(const Path& path, std::string_view xml) {
    if (const std::error_code error = Files().WriteAtomically(path, AsBytes(xml)))
        throw std::system_error(error, "Cannot write " + path.string());
}

std::optional<std::string> Detail::ReadFile(const Path& path) {
    const auto text = Files().ReadText(path);
    if (text)
        return *text;
    if (text.IsNotFound())
        return std::nullopt;

    throw std::system_error(text.Error(), "Cannot read " + path.string());
}

// Failing to delete is only logged, so the caller still gets an empty result instead of a second
// exception.
void Detail::DeleteInvalid(const Path& path, const std::exception& reason) {
    Log::Warning("Deleting {}: {}", path.string(), reason.what());
    if (const std::error_code error = Files().Remove(path))
        Log::Warning("Cannot delete {}: {}", path.string(), error.message());
}

} // namespace Tolvex::XmlUtil
