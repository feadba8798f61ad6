/*
 * Parses YAML text into DataNode trees and gives checked access to their values. The parser sends
 * events to a NodeBuilder, which keeps unfinished lists and maps on a stack and hangs each
 * finished node on the one below it, or among the documents when the stack is empty. The accessors
 * check a node's kind before using it, and their errors go through Fail, which puts the file and
 * line in front.
 */
#include "engine/scene/data/DataNode.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace Engine {
namespace {

/// Builds nodes straight from the parser's events, which is several times quicker than going by its own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    // Anchors belong to one document, so an alias must not find a value left over from the
    // previous one.
    void OnDocumentStart(const YAML::Mark&) override { anchored.clear(); }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(Make(DataNode::Kind::Null, mark, ""), anchor);
    }

    // A list or map is entered in `anchored` only when it closes. In `&x [1, *x]` the list is
    // still open when *x arrives, so the lookup misses and the value is refused. Otherwise the
    // alias gets a full copy, which keeps the line of the anchored value.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchored.contains(anchor))
            Make(DataNode::Kind::Null, mark, "").Fail("a value cannot hold itself");
        Finish(anchored.at(anchor), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        DataNode node = Make(DataNode::Kind::Scalar, mark, tag);
        node.text = text;
        // The parser reports an untagged quoted scalar with the tag "!", which Make turns into an
        // empty tag. A bare !Spinner arrives as an empty scalar tagged "!Spinner" and becomes a
        // null that keeps its tag, while an untagged "" stays a scalar.
        node.quoted = tag == "!";
        if (text.empty() && !node.tag.empty())
            node.kind = DataNode::Kind::Null;
        Finish(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.emplace_back(Make(DataNode::Kind::List, mark, tag), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.emplace_back(Make(DataNode::Kind::Map, mark, tag), anchor);
    }

    void OnSequenceEnd() override { Close(); }

    void OnMapEnd() override {
        // Must precede Close, which stores the anchored copy; that way a map merged from this one
        // also gets the defaults this one took over.
        ApplyMergeKey(open.back().first);
        Close();
    }

    std::vector<DataNode> documents;

private:
    DataNode Make(DataNode::Kind kind, const YAML::Mark& mark, const std::string& tag) const {
        return {.kind = kind,
                .tag = tag.starts_with('!') ? tag.substr(1) : "",
                .file = file,
                .line = mark.line + 1};
    }

    void Close() {
        auto [node, anchor] = std::move(open.back());
        // Popped before Finish, which takes the top of the stack for the parent.
        open.pop_back();
        Finish(std::move(node), anchor);
    }

    void Finish(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = node;
        if (open.empty())
            return documents.push_back(std::move(node));

        DataNode& parent = open.back().first;
        // Keys and values of a map arrive in turn, so equal counts mean that a key is next. For
        // `{a: 1}` the counts go from 0/0 to 1/0 after `a` and to 1/1 after `1`. Text() below also
        // refuses a list or map as a key.
        const bool isKey = parent.IsMap() && parent.keys.size() == parent.items.size();
        if (isKey && parent.Find(node.Text()))
            node.Fail(fmt::format("the key '{}' is written twice", node.text));
        (isKey ? parent.keys : parent.items).push_back(std::move(node));
    }

    static void ApplyMergeKey(DataNode& map) {
        const DataNode* found = map.Find("<<");
        if (!found)
            return;

        // Copied because the erasing below would invalidate `found`. Keys written in the map
        // itself win: `{<<: {a: 1, b: 2}, b: 3}` becomes b: 3, a: 1, with the merged keys at the
        // end. A list under << is refused by Keys().
        const DataNode defaults = *found;
        const auto index = found - map.items.data();
        map.keys.erase(map.keys.begin() + index);
        map.items.erase(map.items.begin() + index);
        for (const DataNode& key : defaults.Keys()) {
            if (map.Find(key.text))
                continue;
            map.keys.push_back(key);
            map.items.push_back(defaults.At(key.text));
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<std::pair<DataNode, YAML::anchor_t>> open;
    std::map<YAML::anchor_t, DataNode> anchored;
};

} // namespace

std::vector<DataNode> DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    std::istringstream stream(yaml);
    NodeBuilder builder(fileName);
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
            // The parser makes no headway past a stray comma, and would answer empty documents for ever.
            if (builder.documents.size() > yaml.size())
                builder.documents.back().Fail("this is not YAML");
        }
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return std::move(builder.documents);
}

const std::string& DataNode::Text() const {
    if (!IsScalar())
        Fail("expected a single value");
    return text;
}

bool DataNode::Bool() const {
    if (Text() != "true" && text != "false")
        Fail(fmt::format("expected true or false, not '{}'", text));
    return text == "true";
}

double DataNode::Number() const {
    // YAML writes infinity as .inf, so "-.inf" is handed on as "-inf". Infinity is let through,
    // but not-a-number is refused.
    const auto number = ParseReal(ReplaceAll(Text(), ".inf", "inf"));
    if (!number || std::isnan(*number))
        Fail(fmt::format("expected a number, not '{}'", text));
    return *number;
}

std::int64_t DataNode::Integer() const {
    const auto number = ParseInteger(Text());
    if (!number)
        Fail(fmt::format("expected a whole number, not '{}'", text));
    return *number;
}

std::span<const DataNode> DataNode::List() const {
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return items;
}

std::span<const DataNode> DataNode::Keys() const {
    if (!IsMap() && !IsNull())
        Fail("expected names with their values");
    return keys;
}

// Keys and items run in parallel, so a key's index is also that of its value. The pointer lasts
// only while the map's items stay unchanged.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto all = Keys();
    const auto found = std::ranges::find(all, key, &DataNode::text);
    return found == all.end() ? nullptr : &items[found - all.begin()];
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* value = Find(key);
    if (!value)
        Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void DataNode::AllowKeys(std::span<const std::string> known) const {
    for (const DataNode& key : Keys()) {
        // Fails on the key's own node, so that the error gives its line and not that of the map.
        if (std::ranges::find(known, key.text) == known.end())
            key.Fail(DescribeUnknownName("field", key.text, known));
    }
}

std::string DataNode::Where() const {
    // A node that was not made by Parse may have no file.
    return fmt::format("{}:{}", file ? *file : "", line);
}

void DataNode::Fail(std::string_view cause) const {
    throw DataError(fmt::format("{}: {}", Where(), cause));
}

} // namespace Engine
