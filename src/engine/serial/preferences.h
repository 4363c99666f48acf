#pragma once

#include <string>
#include <string_view>

/// Small values that survive a restart, in the data folder. Changes are stored at the end of the
/// frame that makes them, and when the application ends.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

}  // namespace Engine::Preferences
