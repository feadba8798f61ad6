/*
 * Resolves a text id to words at the moment of use. Value asks Localizer for the translation and
 * settles for the base value, and WithFormatList fills the places in whatever Value gave. No
 * translation is stored here, so a language switch shows at the next call without any
 * registration. The codec at the end picks the kind of Stringable from the shape of the data node.
 */
#include "framework/services/localization/LocalizedString.h"

#include "engine/base/Hash.h"
#include "engine/base/Random.h"
#include "framework/services/localization/Localizer.h"

namespace Tolvex::Services {

LocalizedString LocalizedString::FromDescription(std::string description, std::string id) {
    // The base value stays empty, so Value gives an empty string until the id has a translation or
    // a base value is set.
    LocalizedString text(id.empty() ? NewGuid() : std::move(id), "");
    text.description = std::move(description);
    return text;
}

std::string LocalizedString::Value() const {
    OperationResult<std::string> translation = Localizer::LocalizeText(id);
    return translation.IsValid() ? std::move(translation).Data() : baseValue;
}

std::string LocalizedString::WithFormatList(std::span<const FormatArgument> arguments) const {
    const std::string pattern = Value();
    try {
        return FormatList(pattern, arguments);
    } catch (const FormatError& error) {
        Log::Error("Could not format the text '{}': {}", id, error.what());
        return pattern;
    }
}

bool LocalizedString::Equals(const IStringable& other) const {
    // Another kind of IStringable casts to null and compares unequal, even if it shows the same
    // words.
    const auto* localized = dynamic_cast<const LocalizedString*>(&other);
    return localized && *this == *localized;
}

std::uint32_t LocalizedString::Hash() const {
    return CombineHashes(CombineHashes(HashText(id), HashText(baseValue)),
                         HashText(Localizer::ActiveLanguage().code));
}

void LocalizedString::Describe(TypeBuilder<LocalizedString>& type) {
    type.Field("baseValue", &LocalizedString::baseValue);
    type.Field("id", &LocalizedString::id);
    type.Field("sortKey", &LocalizedString::sortKey);
    type.Field("description", &LocalizedString::description);
}

} // namespace Tolvex::Services

void Engine::Codec<Tolvex::Stringable>::Read(const DataNode& node, Tolvex::Stringable& text,
                                             DataReader& reader) {
    // A bare `Play` becomes a constant, while `{id: menu-play, baseValue: Play}` is read as a
    // LocalizedString.
    if (node.IsNull())
        text = {};
    else if (node.IsScalar())
        text = Tolvex::ConstString(node.Text());
    else
        text = ReadAs<Tolvex::Services::LocalizedString>(node, reader);
}
