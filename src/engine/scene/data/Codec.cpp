/*
 * Converts nodes of parsed data into the plain values that fields hold, with one overload for each
 * C++ type. The shape of a list is checked before its items are taken by index, and a node that
 * does not fit fails with what was expected. Compound values are built from the simpler readers,
 * so the shorthand for a vector also works inside bounds.
 */
#include "engine/scene/data/Codec.h"

#include "engine/base/Rotation.h"
#include "engine/base/Text.h"
#include "engine/scene/assets/ColorTable.h"

#include <fmt/format.h>

namespace Engine::Detail {
namespace {

/// One number stands for the same on every axis.
template<int Count, class Number>
void ReadVector(const DataNode& node, glm::vec<Count, Number>& vector) {
    // A scalar 2 fills a Vec3 as (2, 2, 2); a list must have exactly Count items, since they are
    // taken by index below.
    if (!node.IsScalar())
        RequireCount(node, Count);

    DataReader reader;
    for (int i = 0; i < Count; ++i)
        vector[i] = ReadAs<Number>(node.IsScalar() ? node : node.items[i], reader);
}

/// "F1E3CC", "plaster", or either with an opacity: "plaster 0.5".
Color ReadColorText(const DataNode& node) {
    const auto words = Split(node.text, ' ');
    // Hex is tried first, so a table name that also reads as hex is not reached.
    const auto hex = Color::FromHex(words[0]);
    const Color color = hex ? *hex : ColorTable::Require(words[0], node);
    if (words.size() == 1)
        return color;

    const auto opacity = ParseReal(words[1]);
    if (!opacity || words.size() > 2)
        node.Fail("expected a colour and an opacity, as in 'ink 0.5'");
    return color.WithAlpha(static_cast<float>(*opacity));
}

/// [time, value] makes straight segments; [time, value, slope] and [time, value, in, out] make curved ones.
std::vector<Keyframe> ReadKeyframes(const DataNode& node) {
    std::vector<Keyframe> keys;
    for (const DataNode& key : node.List()) {
        const auto numbers = key.List();
        if (numbers.size() < 2 || numbers.size() > 4)
            key.Fail("expected [time, value], and after them up to two slopes");
        // Equal times would also divide by zero in the slopes below.
        if (!keys.empty() && numbers[0].Float() <= keys.back().time)
            key.Fail("the times of a curve must rise");

        keys.push_back({numbers[0].Float(), numbers[1].Float()});
        // With three numbers, [2] and back() are the same slope, used on both sides; with four
        // they are in and out.
        if (numbers.size() > 2) {
            keys.back().inTangent = numbers[2].Float();
            keys.back().outTangent = numbers.back().Float();
        }
    }

    // Gives the two-number keys their slopes once both neighbours are known. [[0, 0], [2, 4]]
    // gives (4 - 0) / (2 - 0) = 2, going out of the first key and into the second. Next to a
    // curved key only the two-number side is set.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (node.items[i - 1].items.size() == 2)
            keys[i - 1].outTangent = slope;
        if (node.items[i].items.size() == 2)
            keys[i].inTangent = slope;
    }
    return keys;
}

} // namespace

void Read(const DataNode& node, bool& value) {
    value = node.Bool();
}

void Read(const DataNode& node, char& value) {
    // size() counts bytes, so a character that UTF-8 writes in two or more is refused.
    if (node.Text().size() != 1)
        node.Fail("expected one character");
    value = node.text[0];
}

void Read(const DataNode& node, float& value) {
    value = node.Float();
}

void Read(const DataNode& node, double& value) {
    value = node.Number();
}

void Read(const DataNode& node, std::string& value) {
    value = node.IsNull() ? "" : node.Text();
}

void Read(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Vec2i& value) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Vec3i& value) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Quat& value) {
    RequireCount(node, 3);
    value = FromEuler({node.items[0].Float(), node.items[1].Float(), node.items[2].Float()});
}

void Read(const DataNode& node, Color& value) {
    // YAML takes an unquoted # after a space as the start of a comment, so #F1E3CC leaves the
    // value null.
    if (node.IsNull())
        node.Fail("expected a colour; one that begins with # needs quotes");
    if (node.IsScalar()) {
        value = ReadColorText(node);
        return;
    }

    const auto channels = node.List();
    // Three channels pass and get an opacity of 1; any other count must be 4.
    if (channels.size() != 3)
        RequireCount(node, 4);
    value = {channels[0].Float(), channels[1].Float(), channels[2].Float(),
             channels.size() == 4 ? channels[3].Float() : 1.0f};
}

void Read(const DataNode& node, Rect& value) {
    RequireCount(node, 4);
    value = {node.items[0].Float(), node.items[1].Float(), node.items[2].Float(), node.items[3].Float()};
}

void Read(const DataNode& node, Bounds& value) {
    node.AllowKeys({"center", "size"});
    // The centre may be left out and is then the origin; the size is required.
    Vec3 center(0.0f);
    Vec3 size(0.0f);
    if (const DataNode* written = node.Find("center"))
        Read(*written, center);
    Read(node.At("size"), size);
    value = Bounds::FromSize(center, size);
}

void Read(const DataNode& node, Curve& value) {
    value = node.IsScalar() ? Curve::Constant(node.Float()) : Curve(ReadKeyframes(node));
}

void Read(const DataNode& node, DataNode& value) {
    value = node;
}

std::int64_t ReadInteger(const DataNode& node, std::int64_t lowest, std::uint64_t highest) {
    const std::int64_t number = node.Integer();
    // cmp_greater compares the true values: with a plain > and a highest of 127, -1 would be
    // converted to a huge unsigned number and refused.
    if (number < lowest || std::cmp_greater(number, highest))
        node.Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return number;
}

std::int64_t ReadEnum(const DataNode& node, std::span<const EnumEntry> entries) {
    if (node.IsList()) {
        // Flags join by OR: values 1 and 4 give 5, and an empty list gives 0.
        std::int64_t flags = 0;
        for (const DataNode& flag : node.items)
            flags |= ReadEnum(flag, entries);
        return flags;
    }

    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) {
        if (entry.name == node.Text())
            return entry.value;
        names.emplace_back(entry.name);
    }

    // A number is taken as it is, without being compared to the entries.
    const auto number = ParseInteger(node.Text());
    if (!number)
        node.Fail(DescribeUnknownName("choice", node.text, names));
    return *number;
}

void RequireCount(const DataNode& node, std::size_t count) {
    if (!node.IsList() || node.items.size() != count)
        node.Fail(fmt::format("expected a list of {}", count));
}

void FailUnreadable(const DataNode& node, TypeId type) {
    node.Fail(fmt::format("a value of type {} cannot be written in data", type.Name()));
}

} // namespace Engine::Detail
