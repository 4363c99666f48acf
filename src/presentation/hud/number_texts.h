#pragma once

#include <string>

namespace HockeyBase {

/// Seconds as a match clock shows them: "2:05", and in the last minute "59.9".
std::string GetAsTimeString(float value);
/// In English: "1st", "12th", "23rd".
std::string GetAsOrdinalString(int value);

}  // namespace HockeyBase
