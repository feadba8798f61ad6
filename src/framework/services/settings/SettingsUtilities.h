#pragma once

#include "framework/core/io/Ini.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tolvex::Services {

/// Names one static value, so that text can set it.
struct SettingField {
    /// The INI section; empty for the values of Settings itself.
    std::string_view section;
    std::string_view name;
    std::variant<bool*, int*, float*, std::string*> storage;

    /// For a player option: its entry stays in the file even when it equals the default.
    bool hasNoDefaultState = false;
};

/// Fills Settings from INI text and from the command line. Names match in any letter case.
namespace SettingsUtilities {

inline constexpr std::string_view IniFilename = "Settings.ini";
inline constexpr std::string_view DebugIniFilename = "DebugSettings.ini";
inline constexpr std::string_view PlayerOptionsFilename = "Options.ini";

/// Has the settings return to their defaults when this run of the game ends. Every loader calls it.
void StartSetup();

Path GlobalDebugIni();
Path GlobalPlayerOptionsFile();

/// In the working folder when Settings::Meta::UseLocalPlayerOptions is set, else the global one.
Path PlayerOptionsFile();

/// Every setting, in the order in which they are loaded and listed.
std::span<const SettingField> Fields();

/// One "Name=value" line for each setting.
std::string GetValues();

/// Reads "Settings.ini" from the working folder.
void LoadBaseSettings();

/// Reads the player's "DebugSettings.ini" and then the one in the working folder, which may be missing.
void LoadDebugSettings();

void LoadSettingsFromIni(const Path& file, bool suppressWarning);

/// An integer is read as a float and truncated. The first value that does not convert ends the load with
/// std::invalid_argument; the settings before it in Fields keep what the file gave them.
void LoadSettingsFromIni(const Ini& ini);

/// Reads pairs such as "-ShowStats true" and "-meta.UseLocalPlayerOptions true". A bad pair gets a warning.
void LoadSettingsFromCommandLine(std::span<const std::string> arguments);

/// The same, from the arguments of this process.
void LoadSettingsFromCommandLine();

/// Sets "name" or "section.name". An unknown name or a value that does not convert changes nothing;
/// an unknown section throws std::invalid_argument.
void SetSetting(std::string_view fullName, std::string_view value);

/// Makes these static values the player option group, with their present values as its defaults. The group
/// lives in the unnamed section of the options file, and is empty until this is called.
void DefinePlayerOptions(std::vector<SettingField> options);

void LoadPlayerOptions(const Path& file, bool suppressWarning);

/// `name` must be in lower case. A value that does not convert changes nothing.
void SetOption(std::string_view name, std::string_view value);

/// Saves the options that differ from their defaults, and takes the others out of the file.
void WriteChangedOptionsToFile(Ini& settings);
void WriteChangedOptionsToFile();

void RestoreDefaults();

} // namespace SettingsUtilities
} // namespace Tolvex::Services
