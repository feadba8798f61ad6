/*
 * Converts object trees to a JSON document and back. Write nests each block's children and entries
 * inside its record, and Read walks the same nesting to rebuild the tree through GetChild. An
 * entry keeps its type tag beside its value, because JSON alone cannot tell a float from a double
 * or one integer width from another; the tag picks the C++ type that the value is then read as.
 * Bad input surfaces as an exception, which is left to the caller.
 */
#include "game/saving/forms/DataJson.h"

#include "engine/base/Text.h"
#include "game/saving/forms/JsonValues.h"

#include <cmath>
#include <limits>

namespace Marovane::Saving::DataJson {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

template<typename T>
ordered_json ValueToJson(const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return nullptr;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        // In the last branch a char16_t would become a number. Here it becomes text in the
        // ByteWriter's encoding, which CharacterFromJson reads back with a ByteReader.
        std::vector<std::uint8_t> encoded;
        ByteWriter(encoded).Write<char16_t>(value);
        return std::string(encoded.begin(), encoded.end());
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no numbers for these, and the library would write null, so they go out as
        // strings that FloatFromJson recognises.
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";

        return value;
    } else {
        return value;
    }
}

ordered_json EntriesToJson(const DataBlock& block) {
    ordered_json entries = ordered_json::array();
    for (const DataEntry& entry : block.data) {
        ordered_json& record = entries.emplace_back();
        record["type"] = entry.Type();
        record["value"] = std::visit([](const auto& value) { return ValueToJson(value); }, entry.value);
    }
    return entries;
}

ordered_json ChildrenToJson(const DataBlock& parent) {
    ordered_json children = ordered_json::array();
    for (const auto& child : parent.Children()) {
        // All members come before any is filled, since an ordered object copies its members when it grows.
        ordered_json record = {{"key", child->Label()}, {"children", nullptr}, {"data", nullptr}};
        record["children"] = ChildrenToJson(*child);
        record["data"] = EntriesToJson(*child);
        children.push_back(std::move(record));
    }
    return children;
}

template<typename T>
T FloatFromJson(const json& value) {
    if (value == "NaN")
        return std::numeric_limits<T>::quiet_NaN();
    if (value == "Infinity")
        return std::numeric_limits<T>::infinity();
    if (value == "-Infinity")
        return -std::numeric_limits<T>::infinity();

    // The number is read as a double and then narrowed: 1e39 fits a double but turns infinite as a
    // float, and is refused. An intended infinity has already returned above.
    const auto number = static_cast<T>(value.get<double>());
    if (std::isinf(number))
        throw MalformedData("A JSON number is out of range");

    return number;
}

char16_t CharacterFromJson(const json& value) {
    const auto text = value.get<std::string>();
    ByteReader reader(AsBytes(text));

    const auto character = reader.Read<char16_t>();
    if (!reader.IsAtEnd())
        throw MalformedData("A JSON text holds more than one character");

    return character;
}

DataEntry EntryFromJson(const json& record) {
    // The bool and char16_t cases must stand before the integral one, which would match both. For
    // std::monostate no branch runs, so the value is not even looked up.
    const auto readValue = [&]<typename T>(T& value) {
        if constexpr (std::is_same_v<T, bool>)
            value = record.at("value").get<bool>();
        else if constexpr (std::is_same_v<T, char16_t>)
            value = CharacterFromJson(record.at("value"));
        else if constexpr (std::is_same_v<T, std::string>)
            value = JsonText(record.at("value"));
        else if constexpr (std::is_floating_point_v<T>)
            value = FloatFromJson<T>(record.at("value"));
        else if constexpr (std::is_integral_v<T>)
            value = JsonInteger<T>(record.at("value"));
    };

    DataEntry entry = DataEntry::ForTag(JsonInteger<std::uint8_t>(record.at("type")));
    std::visit(readValue, entry.value);
    return entry;
}

// Throws when the member is missing or is not an array, so a null does not pass for an empty list.
const json::array_t& ArrayAt(const json& record, const char* member) {
    return record.at(member).get_ref<const json::array_t&>();
}

/// The recursion ends at DataBlock::MaxDepth, where GetChild throws.
void ChildrenFromJson(const json::array_t& records, DataBlock& parent) {
    // Siblings are taken last to first, the order in which the stack of the binary form calls
    // GetChild too, so both forms rebuild a tree in the same sequence.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        DataBlock& block = parent.GetChild(record->at("key").get<std::string>());

        // If GetChild hands back a block that already has entries, those of this record replace
        // them.
        block.data.clear();
        for (const json& entry : ArrayAt(*record, "data"))
            block.data.push_back(EntryFromJson(entry));

        ChildrenFromJson(ArrayAt(*record, "children"), block);
    }
}

} // namespace

std::string Write(std::span<const DataObject> objects, int version, bool compact) {
    ordered_json document = {{"version", version}, {"objects", ordered_json::array()}};
    for (const DataObject& object : objects) {
        ordered_json& record = document["objects"].emplace_back();
        // The info goes in before the tree, so growing the record copies two numbers and not every
        // block.
        record["info"] = {{"type", object.info.type}, {"id", object.info.id}};
        record["dataBlocks"] = ChildrenToJson(object.dataBlocks);
    }
    return JsonDocumentText(document, compact);
}

MarshallerCollection Read(std::span<const std::uint8_t> text) {
    // Parsing fails on anything but whitespace after the document, so `text` must end where the
    // JSON does.
    const json document = json::parse(text.begin(), text.end());

    MarshallerCollection collection;
    collection.version = JsonInteger<int>(document.at("version"));

    for (const json& record : ArrayAt(document, "objects")) {
        DataObject& object = collection.objects.emplace_back();
        object.info.type = JsonInteger<std::uint16_t>(record.at("info").at("type"));
        object.info.id = JsonInteger<std::uint32_t>(record.at("info").at("id"));
        ChildrenFromJson(ArrayAt(record, "dataBlocks"), object.dataBlocks);
    }
    return collection;
}

} // namespace Marovane::Saving::DataJson
