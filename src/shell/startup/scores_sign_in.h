#pragma once

namespace Shell {

/// Asks the platform's scores service to sign in, unprompted, unless it already has.
void SignInToScoresService();

}  // namespace Shell
