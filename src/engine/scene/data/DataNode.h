#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Something wrong in data/. Its text begins with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file, which remembers where it was written.
/// Each accessor throws DataError when the value is not of the kind asked for.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    /// The documents of a file, with anchors and merge keys resolved.
    static std::vector<DataNode> Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    std::int64_t Integer() const;

    /// A null counts as an empty list, and as an empty map.
    std::span<const DataNode> List() const;
    std::span<const DataNode> Keys() const;

    /// The value under a key of a map. Find answers null where At throws.
    const DataNode* Find(std::string_view key) const;
    const DataNode& At(std::string_view key) const;

    /// Refuses any other key, naming the nearest of these.
    void AllowKeys(std::span<const std::string> known) const;
    void AllowKeys(std::initializer_list<std::string> known) const {
        AllowKeys({known.begin(), known.end()});
    }

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view cause) const;

    Kind kind = Kind::Null;
    std::string tag;             ///< "Spinner" for a value written after !Spinner.
    std::string text;            ///< Of a scalar.
    bool quoted = false;         ///< A quoted scalar is text, whatever it looks like.
    std::vector<DataNode> keys;  ///< Of a map, in the order written.
    std::vector<DataNode> items; ///< The entries of a list, or the values of a map.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

} // namespace Engine
