#pragma once

#include "engine/base/ByteReader.h"

#include <nlohmann/json.hpp>

#include <utility>

// For this library's source files only: no other header may include it.

namespace Marovane::Saving {

/// The library's own conversion would cut an integer down to size without a word.
template<typename T>
T JsonInteger(const nlohmann::json& value) {
    if (value.is_number_unsigned() && std::in_range<T>(value.get<std::uint64_t>()))
        return value.get<T>();

    const bool isSigned = value.is_number_integer() && !value.is_number_unsigned();
    if (isSigned && std::in_range<T>(value.get<std::int64_t>()))
        return value.get<T>();

    throw MalformedData("A JSON value is no integer, or one out of range");
}

/// Any plain value as text; null is the empty text.
inline std::string JsonText(const nlohmann::json& value) {
    if (value.is_structured())
        throw MalformedData("A JSON array or object stands where a text is expected");
    if (value.is_string())
        return value.get<std::string>();

    return value.is_null() ? std::string() : value.dump();
}

/// Bytes that are not UTF-8 become U+FFFD: one bad letter in a title must not make saving impossible.
inline std::string JsonDocumentText(const nlohmann::ordered_json& document, bool compact) {
    return document.dump(compact ? -1 : 2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Marovane::Saving
