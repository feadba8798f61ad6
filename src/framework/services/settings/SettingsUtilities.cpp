/*
 * Copies text from ini files, the command line and direct calls into the static members of
 * Settings, and turns those members back into text. One constant table ties a section and a name
 * to a typed pointer, and loading, lookup and printing go through it. A source that lacks a value
 * leaves the earlier one in place, so the order of the load calls decides which source wins.
 * Player options form a second list, which must be defined before it is loaded or saved. The
 * compiled defaults are kept as text, and the Registry puts them back when it is destroyed.
 */
#include "framework/services/settings/SettingsUtilities.h"

#include "engine/base/FileSystem.h"
#include "engine/base/Folders.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/os/Application.h"
#include "framework/core/io/Parse.h"
#include "framework/services/settings/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Tolvex::Services::SettingsUtilities {
namespace {

// Sections must be written in lower case here: FindSetting lowers the wanted section and then
// compares it exactly. Names may have capitals, since they are matched without regard to case.
constexpr SettingField fields[] = {
    {"", "Robberspeak", &Settings::Robberspeak},
    {"", "UseGeneratedForLocalization", &Settings::UseGeneratedForLocalization},
    {"", "PaintingMaxStamps", &Settings::PaintingMaxStamps},
    {"", "LoadingMaxStamps", &Settings::LoadingMaxStamps},
    {"", "AlwaysLikePaintings", &Settings::AlwaysLikePaintings},
    {"", "SkipWaitForPaintings", &Settings::SkipWaitForPaintings},
    {"", "ShowStats", &Settings::ShowStats},
    {"", "VerboseLog", &Settings::VerboseLog},
    {"", "UseTriplanar", &Settings::UseTriplanar},
    {"", "DefaultExternalLocalizationFileValueColumn", &Settings::DefaultExternalLocalizationFileValueColumn},
    {"", "forceStandalonePlatform", &Settings::forceStandalonePlatform},
    {"", "forceSwitchPlatform", &Settings::forceSwitchPlatform},
    {"", "forcePhonePlatform", &Settings::forcePhonePlatform},
    {"manageddata", "AutoLoad", &Settings::ManagedData::AutoLoad},
    {"manageddata", "OnDemand", &Settings::ManagedData::OnDemand},
    {"manageddata", "AutoReload", &Settings::ManagedData::AutoReload},
    {"manageddata", "Version", &Settings::ManagedData::Version},
    {"attribution", "DevKey", &Settings::Attribution::DevKey},
    {"attribution", "AppID", &Settings::Attribution::AppID},
    {"attribution", "UWPAppID", &Settings::Attribution::UWPAppID},
    {"attribution", "MacOSAppID", &Settings::Attribution::MacOSAppID},
    {"attribution", "TrackingKey", &Settings::Attribution::TrackingKey},
    {"vroid", "Credentials", &Settings::VRoid::Credentials},
    {"vroid", "AppPassword", &Settings::VRoid::AppPassword},
    {"meta", "CopyLocalSettings", &Settings::Meta::CopyLocalSettings},
    {"meta", "CopyLocalDebugSettings", &Settings::Meta::CopyLocalDebugSettings},
    {"meta", "CopyLocalPlayerOptions", &Settings::Meta::CopyLocalPlayerOptions},
    {"meta", "UseLocalPlayerOptions", &Settings::Meta::UseLocalPlayerOptions},
    {"meta", "PreferLocalBindingFile", &Settings::Meta::PreferLocalBindingFile},
};

/// The program starts with a quiet terminal; this setting, from any of its sources, makes it loud.
void ApplyVerboseLog() {
    // This only ever turns the output on. Loading a later source that says false does not make the
    // terminal quiet again.
    if (Settings::VerboseLog)
        Log::ShowOnTerminal(LogLevel::Info);
}

/// What the unnamed section is called on the command line.
constexpr std::string_view mainSectionName = "settings";

/// Their values are keys, which must stay out of the log.
bool IsSecret(std::string_view section) {
    // A new section of keys must be added here as well as to the table, or GetValues will print
    // its values.
    return section == "attribution" || section == "vroid";
}

// Gathers the call operators of several lambdas in one object, so that std::visit picks the lambda
// by the type of the stored pointer.
template<class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

template<class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

std::string TextOf(const SettingField& field) {
    // For a bool both lambdas fit equally well, and the one that is not a template wins.
    // RestoreDefaults feeds this text back through TrySet, so it must stay readable to the
    // parsers.
    return std::visit(Overloaded{[](bool* value) { return std::string(*value ? "True" : "False"); },
                                 [](auto* value) { return fmt::to_string(*value); }},
                      field.storage);
}

template<class T>
bool Store(T* storage, std::optional<T> value) {
    // Text that did not parse arrives as an empty optional and leaves the setting as it was.
    if (value)
        *storage = std::move(*value);
    return value.has_value();
}

// Answers false, with the old value kept, when the text does not parse. A string takes any text,
// even an empty one, so it cannot fail.
bool TrySet(const SettingField& field, std::string_view text) {
    return std::visit(Overloaded{[&](bool* value) { return Store(value, ParseBool(text)); },
                                 [&](int* value) { return Store(value, ParseInt(text)); },
                                 [&](float* value) { return Store(value, ParseFloat(text)); },
                                 [&](std::string* value) { return Store(value, {std::string(text)}); }},
                      field.storage);
}

// Wanted only after TrySet has failed, which a string never does, so what remains after bool and
// int is float.
std::string_view ExpectedText(const SettingField& field) {
    if (std::holds_alternative<bool*>(field.storage))
        return "true or false";
    return std::holds_alternative<int*>(field.storage) ? "a whole number" : "a number";
}

int ReadTruncated(const Ini& ini, const SettingField& field) {
    // The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives -2. The range is tested
    // before the cast, because converting a double that does not fit an int is undefined.
    const double value = std::trunc(ini.GetFloatValue(field.name, field.section));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::invalid_argument(fmt::format("{}: {} is out of range", ini.Name(), field.name));

    return static_cast<int>(value);
}

void Load(const SettingField& field, const Ini& ini) {
    // Without this, a file that leaves a setting out would overwrite what an earlier file had set.
    if (!ini.HasValue(field.section, field.name))
        return;

    std::visit(
        Overloaded{[&](bool* value) { *value = ini.GetBooleanValue(field.name, field.section); },
                   [&](int* value) { *value = ReadTruncated(ini, field); },
                   [&](float* value) { *value = ini.GetFloatValue(field.name, field.section); },
                   [&](std::string* value) { *value = ini.GetStringValue(field.name, field.section); }},
        field.storage);
}

/// A field and the text of the value that it started with.
struct Remembered {
    // The copy holds the same pointer, so it still reads and writes the live setting.
    SettingField field;
    std::string defaultText;
};

// Takes the present values as the defaults, so it must run before anything is loaded into the
// group.
std::vector<Remembered> Remember(std::span<const SettingField> group) {
    std::vector<Remembered> remembered;
    for (const SettingField& field : group)
        remembered.push_back({field, TextOf(field)});
    return remembered;
}

// The settings are initialised as constants, so they hold their defaults by the time this runs.
const std::vector<Remembered> compiledDefaults = Remember(fields);

struct Registry {
    std::vector<Remembered> playerOptions;

    ~Registry() { RestoreDefaults(); }
};

std::vector<Remembered>& PlayerOptions() {
    return Global<Registry>().playerOptions;
}

/// "name" or "section.name", in lower case. Anything after a second dot is ignored.
struct SettingName {
    std::string section;
    std::string name;

    // "Meta.CopyLocalSettings" becomes section "meta" and name "copylocalsettings"; "a.b.c" gives
    // "a" and "b". With no second dot the count passed to substr is huge, and substr stops at the
    // end of the text.
    explicit SettingName(std::string_view fullName) : name(ToLower(fullName)) {
        const std::size_t dot = name.find('.');
        if (dot == std::string::npos)
            return;

        // The section is cut out first, since the next line overwrites the full text in name.
        section = name.substr(0, dot);
        name = name.substr(dot + 1, name.find('.', dot + 1) - (dot + 1));
        if (section == mainSectionName)
            section.clear();
    }
};

// An unknown section throws, while an unknown name in a known section gives null, so that the
// caller may look elsewhere or ignore it.
const SettingField* FindSetting(const SettingName& wanted) {
    if (std::ranges::count(fields, wanted.section, &SettingField::section) == 0)
        throw std::invalid_argument(fmt::format("there is no section '{}'", wanted.section));

    for (const SettingField& field : fields) {
        if (field.section == wanted.section && EqualsIgnoringCase(field.name, wanted.name))
            return &field;
    }
    return nullptr;
}

// Only the option's own name is lowered here, so the wanted name must already be in lower case.
// Sections play no part, and the first match wins.
const SettingField* FindOption(std::string_view lowerCaseName) {
    for (const Remembered& option : PlayerOptions()) {
        if (ToLower(option.field.name) == lowerCaseName)
            return &option.field;
    }
    return nullptr;
}

/// Tells "-ShowStats" from a negative number and from a long option such as "--version".
bool NamesSetting(std::string_view argument) {
    // The cast is needed because isalpha is undefined for a negative char, which a byte beyond
    // ASCII can be.
    return argument.size() > 1 && argument[0] == '-' && std::isalpha(static_cast<unsigned char>(argument[1]));
}

void SetFromCommandLine(std::string_view fullName, std::string_view text) {
    const SettingName wanted(fullName);
    const SettingField* field = FindSetting(wanted);
    // The table comes first, so a setting hides a player option of the same name.
    if (!field)
        field = FindOption(wanted.name);
    if (!field)
        throw std::invalid_argument("there is no such setting");

    if (!TrySet(*field, text))
        throw std::invalid_argument(fmt::format("expected {}, not '{}'", ExpectedText(*field), text));
}

} // namespace

// The loaders call this before they change a setting, so that a Registry is there to restore the
// defaults later.
void StartSetup() {
    Global<Registry>();
}

Path GlobalDebugIni() {
    return Folders::PersistentData() / DebugIniFilename;
}

Path GlobalPlayerOptionsFile() {
    return Folders::PersistentData() / PlayerOptionsFilename;
}

Path PlayerOptionsFile() {
    // The bare file name is relative to the working folder. The answer depends on a setting, so
    // load the settings before asking.
    if (Settings::Meta::UseLocalPlayerOptions)
        return PlayerOptionsFilename;
    return GlobalPlayerOptionsFile();
}

std::span<const SettingField> Fields() {
    return fields;
}

std::string GetValues() {
    std::string text;
    for (const SettingField& field : fields) {
        if (!IsSecret(field.section))
            text += fmt::format("{}={}\n", field.name, TextOf(field));
    }
    return text;
}

void LoadBaseSettings() {
    LoadSettingsFromIni(IniFilename, false);
}

void LoadDebugSettings() {
    // The player's data folder is read first, so the file in the working folder overrides it. Only
    // the first warns when it is missing.
    LoadSettingsFromIni(GlobalDebugIni(), false);
    LoadSettingsFromIni(DebugIniFilename, true);
}

void LoadSettingsFromIni(const Path& file, bool suppressWarning) {
    if (Files().Exists(file))
        LoadSettingsFromIni(Ini(file, false));
    else if (!suppressWarning)
        Log::Warning("Unable to load settings from {}, it does not exists", file.string());
}

// An int out of range throws out of the loop: the fields before it are already loaded, and those
// after it keep their values.
void LoadSettingsFromIni(const Ini& ini) {
    StartSetup();
    for (const SettingField& field : fields)
        Load(field, ini);
    ApplyVerboseLog();
}

void LoadSettingsFromCommandLine(std::span<const std::string> arguments) {
    StartSetup();
    // The last argument is never taken as a name, as no value follows it. Adding to index, rather
    // than subtracting from size(), keeps an empty list from wrapping around. Values are not
    // skipped, so each is also tested as a possible name.
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (!NamesSetting(arguments[index]))
            continue;

        const std::string name = ToLower(arguments[index].substr(1));
        // Caught for each argument, so that one bad setting costs a warning and the rest still
        // load.
        try {
            SetFromCommandLine(name, arguments[index + 1]);
        } catch (const std::invalid_argument& error) {
            Log::Warning("Unable to load setting {} from command line arguments: {}", name, error.what());
        }
    }
    ApplyVerboseLog();
}

void LoadSettingsFromCommandLine() {
    LoadSettingsFromCommandLine(Application::Arguments());
}

// An unknown name or an unreadable value is ignored without a word, but an unknown section throws.
void SetSetting(std::string_view fullName, std::string_view value) {
    StartSetup();
    if (const SettingField* field = FindSetting(SettingName(fullName)))
        TrySet(*field, value);
}

// Call this before LoadPlayerOptions. Otherwise the loaded values would count as defaults, and the
// next save would remove them from the file. It replaces any earlier list, and the storage behind
// the options must outlive their use here.
void DefinePlayerOptions(std::vector<SettingField> options) {
    PlayerOptions() = Remember(options);
}

void LoadPlayerOptions(const Path& file, bool suppressWarning) {
    if (!Files().Exists(file)) {
        if (!suppressWarning)
            Log::Warning("Unable to load player settings from {}, it does not exists", file.string());
        return;
    }

    const Ini ini(file, false);
    for (const Remembered& option : PlayerOptions())
        Load(option.field, ini);
}

void SetOption(std::string_view name, std::string_view value) {
    if (const SettingField* field = FindOption(name))
        TrySet(*field, value);
}

void WriteChangedOptionsToFile(Ini& settings) {
    for (const auto& [field, defaultText] : PlayerOptions()) {
        const std::string text = TextOf(field);
        // With a default of 5 and 7 in the file, an option set back to 5 loses its entry. One with
        // hasNoDefaultState gets 5 written over the 7 instead.
        if (text == defaultText && !field.hasNoDefaultState)
            settings.RemoveValue(field.name);
        else if (settings.GetValue(field.name, "", defaultText) != text)
            settings.WriteValue(field.name, text);
    }
    settings.Save();
}

void WriteChangedOptionsToFile() {
    Ini settings(PlayerOptionsFile(), true);
    WriteChangedOptionsToFile(settings);
}

// Covers the compiled table only; player options keep their values.
void RestoreDefaults() {
    for (const auto& [field, defaultText] : compiledDefaults)
        TrySet(field, defaultText);
}

} // namespace Tolvex::Services::SettingsUtilities
