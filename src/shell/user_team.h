#pragma once

namespace Shell {

/// The user's club, in every competition and mode.
struct GameModeConstants {
    static constexpr int kUserTeamId = 99997;
};

}  // namespace Shell
