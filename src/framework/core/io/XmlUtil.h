#pragma once

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/data/TypeBuilder.h"

#include <functional>
#include <optional>
#include <string>

/// Records as XML, with one element for each described field, and the text forms of their values.
/// A field may be a bool, an int, a float, a string or a Vec3.
namespace Tolvex::XmlUtil {

std::string BoolToString(bool value);
std::string IntToString(int value);
std::string FloatToString(float value, int precision);

/// "(1.00,2.50,-3.00)".
std::string VectorToString(Vec3 value, int precision);

// Each of these answers false or 0 for text that it cannot read.
bool StringToBool(std::string_view text);
int StringToInt(std::string_view text);
float StringToFloat(std::string_view text);

/// Throws std::invalid_argument unless the text begins with three numbers.
Vec3 StringToVector(std::string_view text);

namespace Detail {

std::string Write(const TypeInfo& type, const void* record);
void Read(std::string_view xml, const TypeInfo& type, void* record);
void WriteFile(const Path& path, std::string_view xml);
std::optional<std::string> ReadFile(const Path& path);
void DeleteInvalid(const Path& path, const std::exception& reason);

} // namespace Detail

/// UTF-8 with a byte-order mark. Throws std::invalid_argument at a field of any other type.
template<class T>
std::string WriteXml(const T& record) {
    return Detail::Write(TypeOf<T>(), &record);
}

/// A field without an element keeps its default. Throws std::invalid_argument when the text is not a T.
template<class T>
T GetXml(std::string_view xml) {
    T record{};
    Detail::Read(xml, TypeOf<T>(), &record);
    return record;
}

/// Replaces the file whole or not at all, and throws when it cannot.
template<class T>
void WriteXmlToFile(const Path& path, const T& record) {
    Detail::WriteFile(path, WriteXml(record));
}

/// Nothing when there is no such file. Throws when it cannot be read or is not a T.
template<class T>
std::optional<T> ReadXmlFromFile(const Path& path) {
    const std::optional<std::string> xml = Detail::ReadFile(path);
    return xml ? std::optional<T>(GetXml<T>(*xml)) : std::nullopt;
}

/// Hands a failure to `onFail`, and answers nothing.
template<class T>
std::optional<T> ReadXmlFromFile(const Path& path, const std::function<void(const std::exception&)>& onFail) {
    try {
        return ReadXmlFromFile<T>(path);
    } catch (const std::exception& error) {
        onFail(error);
        return std::nullopt;
    }
}

/// For files that can be made again: one that fails to load is logged and deleted.
template<class T>
std::optional<T> ReadXmlFromFileDeleteInvalid(const Path& path) {
    return ReadXmlFromFile<T>(path, [&](const std::exception& error) { Detail::DeleteInvalid(path, error); });
}

} // namespace Tolvex::XmlUtil
