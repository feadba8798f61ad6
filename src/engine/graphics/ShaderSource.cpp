/*
 * Reads shader text line by line and sorts it into a ShaderSource: directives change settings, and
 * other lines are added to the section of code that is open at that point. Words splits one
 * directive and throws with its place when something does not fit; Parser carries the state from
 * line to line, across included files too. Line numbers hold the file as well as the line, both in
 * the `#line` directives written into the code and in the parser's own errors, and DescribeLine
 * takes them apart again.
 */
#include "engine/graphics/ShaderSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int linesPerFile = 10000;

// NextOf turns a position in such a table straight into the enumeration's value, so the names must
// stand in the order of the enumerators.
constexpr std::string_view blendFactorNames[] = {"Zero",     "One",
                                                 "SrcColor", "OneMinusSrcColor",
                                                 "DstColor", "OneMinusDstColor",
                                                 "SrcAlpha", "OneMinusSrcAlpha",
                                                 "DstAlpha", "OneMinusDstAlpha"};
constexpr std::string_view cullNames[] = {"Off", "Front", "Back"};
constexpr std::string_view compareNames[] = {"Never",   "Less",     "Equal",        "LessEqual",
                                             "Greater", "NotEqual", "GreaterEqual", "Always"};
// Read as a bool: position 0 is false and 1 is true, so the order matters here and in the table of
// textures below.
constexpr std::string_view switchNames[] = {"Off", "On"};
constexpr std::string_view defaultTextureNames[] = {"clear", "white"};
constexpr std::pair<std::string_view, int> namedQueues[] = {{"Opaque", RenderQueue::Opaque},
                                                            {"Cutout", RenderQueue::Cutout},
                                                            {"Transparent", RenderQueue::Transparent},
                                                            {"Overlay", RenderQueue::Overlay}};

/// The words of one directive, taken from the left.
class Words {
public:
    // Cuts off a trailing `//` comment. Without one, find gives npos and substr keeps the whole
    // line.
    Words(const std::string& line, std::string place)
        : stream(line.substr(0, line.find("//"))), place(std::move(place)) {}

    // Skips blanks first, so that spaces at the end of a line do not pass for another word.
    bool HasMore() { return !(stream >> std::ws).eof(); }

    std::string Peek() {
        if (!HasMore())
            return {};

        const auto position = stream.tellg();
        std::string word = Next();
        // Reading the last word sets the stream's end flag, which has to go so that the word can
        // be read again.
        stream.clear();
        stream.seekg(position);
        return word;
    }

    std::string Next() {
        std::string word;
        if (!(stream >> word))
            Fail("a word is missing at the end of the line");
        return word;
    }

    // Reading stops at the first character that does not fit: as an int, `2.5` gives 2 and leaves
    // `.5` for the next read.
    template<class Number>
    Number NextNumber() {
        Number number{};
        if (!(stream >> number))
            Fail("a number is expected");
        return number;
    }

    template<class Enumeration>
    Enumeration NextOf(std::span<const std::string_view> names) {
        const std::string word = Next();
        const auto found = std::ranges::find(names, word);
        if (found == names.end())
            Fail(fmt::format("'{}' is none of {}", word, fmt::join(names, ", ")));
        return static_cast<Enumeration>(found - names.begin());
    }

    [[noreturn]] void Fail(const std::string& cause) const {
        throw std::runtime_error(fmt::format("{}: {}", place, cause));
    }

private:
    std::istringstream stream;
    std::string place;
};

// Good for one shader, since Parse moves the result out at the end.
class Parser {
public:
    explicit Parser(const ShaderSource::IncludeReader& readInclude) : readInclude(readInclude) {}

    ShaderSource Parse(const std::string& fileName, std::string_view text) {
        ReadFile(fileName, text);

        // Only the fragment stage is demanded; a pass may leave its vertex code empty.
        const auto lacksCode = [](const ShaderSource::Pass& pass) { return pass.fragment.empty(); };
        if (source.passes.empty() || std::ranges::any_of(source.passes, lacksCode))
            throw std::runtime_error(fileName + ": a shader needs passes, each with a fragment stage");
        return std::move(source);
    }

private:
    void ReadFile(const std::string& fileName, std::string_view text) {
        // Counted before this file is added, so the shader's own file starts from 0 and the first
        // include from 10000.
        int lineNumber = static_cast<int>(source.files.size()) * linesPerFile;
        source.files.push_back(fileName);

        bool needsLineDirective = true;
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            if (line.starts_with("#pragma ") || line.starts_with("#include ")) {
                Words words(line, source.DescribeLine(lineNumber));
                ReadDirective(words);
                needsLineDirective = true;
                continue;
            }

            if (std::exchange(needsLineDirective, false))
                *section += fmt::format("#line {}\n", lineNumber);
            *section += line + '\n';
        }
    }

    void ReadDirective(Words& words) {
        if (words.Next() == "#include")
            ReadInclude(words);
        else
            ReadPragma(words.Next(), words);

        // Each directive takes just the words that it knows, so whatever is left over is a mistake
        // in the file.
        if (words.HasMore())
            words.Fail(fmt::format("'{}' is a word too many", words.Next()));
    }

    void ReadInclude(Words& words) {
        std::string name = words.Next();
        std::erase(name, '"');
        // ReadFile lists a file before reading its lines, so files that include each other come to
        // an end here. A repeated include adds nothing, even in another pass.
        if (std::ranges::count(source.files, name) > 0)
            return;

        const std::optional<std::string> text = readInclude(name);
        if (!text)
            words.Fail(fmt::format("there is no file '{}' to include", name));
        ReadFile(name, *text);
    }

    void ReadPragma(const std::string& name, Words& words) {
        if (name == "pass") {
            // The pass starts as a copy of the common settings. Adding it may move the earlier
            // passes in memory, which would leave `section` dangling if it were not pointed at the
            // new pass at once.
            section = &source.passes.emplace_back(commonSettings).shared;
        } else if (name == "vertex" || name == "fragment") {
            if (source.passes.empty())
                words.Fail("a stage belongs after '#pragma pass'");
            section = name == "vertex" ? &CurrentPass().vertex : &CurrentPass().fragment;
        } else if (name == "queue") {
            source.queue = ReadQueue(words);
        } else if (name == "keywords") {
            while (words.HasMore())
                ReadKeyword(words);
        } else if (name == "property") {
            ReadProperty(words);
        } else {
            ReadPassSetting(name, words, CurrentPass());
        }
    }

    static void ReadPassSetting(const std::string& name, Words& words, ShaderSource::Pass& pass) {
        if (name == "tag") {
            const std::string tag = words.Next();
            pass.tags[tag] = words.Next();
        } else if (name == "blend") {
            pass.state.blend = ReadBlend(words);
        } else if (name == "cull") {
            pass.state.cull = words.NextOf<CullMode>(cullNames);
        } else if (name == "depthtest") {
            pass.state.depthTest = words.NextOf<CompareFunction>(compareNames);
        } else if (name == "depthwrite") {
            pass.state.writesDepth = words.NextOf<bool>(switchNames);
        } else if (name == "colorwrite") {
            pass.state.writesColor = words.NextOf<bool>(switchNames);
        } else if (name == "clipdistances") {
            pass.state.clipDistances = words.NextNumber<int>();
        } else if (name == "targets") {
            pass.targetCount = words.NextNumber<int>();
            if (pass.targetCount < 1 || pass.targetCount > 4)
                words.Fail("a pass draws into one to four targets");
            if (words.HasMore() && words.Peek() == "read") {
                words.Next();
                pass.readsTargets = true;
            }
        } else if (name == "writes") {
            // The list replaces the default instead of adding to it: `writes 0 1` gives 1 | 2 = 3,
            // and no numbers at all give 0.
            pass.state.writtenTargets = 0;
            while (words.HasMore()) {
                const int target = words.NextNumber<int>();
                if (target < 0 || target > 3)
                    words.Fail("the targets are numbered 0 to 3");
                pass.state.writtenTargets |= 1 << target;
            }
        } else {
            words.Fail(fmt::format("unknown pragma '{}'", name));
        }
    }

    // Peek leaves a word that is not a known name in place, to be read as a number.
    static int ReadQueue(Words& words) {
        for (const auto& [name, queue] : namedQueues) {
            if (words.Peek() == name) {
                words.Next();
                return queue;
            }
        }
        return words.NextNumber<int>();
    }

    static BlendState ReadBlend(Words& words) {
        BlendState blend;
        if (words.Peek() == "Off") {
            words.Next();
            return blend;
        }

        // Two factors serve colour and alpha alike. A third begins alpha's own pair, so a fourth
        // must follow or Next fails.
        blend.sourceAlpha = blend.source = words.NextOf<BlendFactor>(blendFactorNames);
        blend.destinationAlpha = blend.destination = words.NextOf<BlendFactor>(blendFactorNames);
        if (words.HasMore()) {
            blend.sourceAlpha = words.NextOf<BlendFactor>(blendFactorNames);
            blend.destinationAlpha = words.NextOf<BlendFactor>(blendFactorNames);
        }
        return blend;
    }

    PropertyId ReadKeyword(Words& words) {
        const PropertyId keyword = words.Next();
        if (std::ranges::count(source.keywords, keyword) == 0)
            source.keywords.push_back(keyword);
        if (source.keywords.size() > ShaderSource::maxKeywords)
            words.Fail("the shader has too many keywords");
        return keyword;
    }

    void ReadProperty(Words& words) {
        const PropertyId id = words.Next();
        const std::string kind = words.Next();
        if (kind == "float") {
            source.defaults.SetFloat(id, words.NextNumber<float>());
            // With `_Fade float 0 FADING` the default is 0, and FADING is both listed as a keyword
            // and tied to `_Fade`.
            if (words.HasMore())
                source.switchingFloats.push_back({id, ReadKeyword(words)});
        } else if (kind == "vector") {
            Vec4 value(0);
            for (int i = 0; i < 4; ++i)
                value[i] = words.NextNumber<float>();
            source.defaults.SetVector(id, value);
        } else if (kind == "color") {
            const std::optional<Color> color = Color::FromHex(words.Next());
            if (!color)
                words.Fail("a colour is written #RRGGBB or #RRGGBBAA");
            source.defaults.SetColor(id, *color);
        } else if (kind == "texture") {
            const bool isWhite = words.NextOf<bool>(defaultTextureNames);
            source.textures.push_back({id, isWhite, words.HasMore() ? ReadKeyword(words) : PropertyId()});
            source.defaults.SetTexture(id, nullptr);
        } else {
            words.Fail(fmt::format("'{}' is none of float, vector, color, texture", kind));
        }
    }

    // Before the first pass, settings go to the block that later passes are copied from;
    // afterwards they change the latest pass alone.
    ShaderSource::Pass& CurrentPass() {
        return source.passes.empty() ? commonSettings : source.passes.back();
    }

    // Only a reference, so the reader must outlive the parser.
    const ShaderSource::IncludeReader& readInclude;
    ShaderSource source;
    ShaderSource::Pass commonSettings;
    std::string* section = &source.shared;
};

} // namespace

ShaderSource ShaderSource::Parse(const std::string& fileName, std::string_view text,
                                 const IncludeReader& read) {
    return Parser(read).Parse(fileName, text);
}

std::string ShaderSource::DescribeLine(int reportedLine) const {
    const auto file = static_cast<std::size_t>(reportedLine / linesPerFile);
    return fmt::format("{}:{}", files[file < files.size() ? file : 0], reportedLine % linesPerFile);
}

} // namespace Engine
