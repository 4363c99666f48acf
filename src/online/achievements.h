#pragma once

#include <string>

/// Completes an achievement with the platform's scores service, if there is one and it is still
/// open.
void CompleteAchievement(const std::string& name);

/// Asks the platform's scores service to sign in, unprompted, unless it already has.
void SignInToScoresService();
