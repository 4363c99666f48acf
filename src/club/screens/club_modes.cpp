/*
 * Maps the shell's active mode to the club's coarser ClubMode.
 */
#include "club/screens/club_modes.h"

#include "shell/active_mode.h"

namespace Club {

ClubMode ActiveClubMode() {
    using Kind = Shell::ActiveMode::Kind;
    switch (Shell::ActiveMode::Answer().GetKind()) {
        case Kind::None: return ClubMode::None;
        case Kind::FranchiseLeague: return ClubMode::Franchise;
        case Kind::OnlineLeague: return ClubMode::Online;
        case Kind::PlayOffs:
        case Kind::WinterGames:
        case Kind::Other: break;
    }
    // Play-offs, winter games and other modes all end here as one.
    return ClubMode::PlayOff;
}

}  // namespace Club
