#pragma once

#include <string>
#include <string_view>

/// Small values that outlast a run, in "Preferences.json" in the persistent data folder.
/// A key that is missing gives the fallback; one that holds another type gives 0 or "".
namespace Engine::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes what has changed, as the end of the run also does. A failure is logged, and answers false.
bool Save();

} // namespace Engine::Preferences
