#pragma once

namespace Club {

/// Which kind of competition the club screens serve at the moment; they show and check different
/// things in each.
enum class ClubMode {
    None,       ///< no hockey competition is active: the club's own deck
    Franchise,  ///< the franchise league
    Online,     ///< the online league
    PlayOff,    ///< the play-offs or the winter games, with a deck of their own
};

ClubMode ActiveClubMode();
inline bool IsFranchiseLeagueActive() {
    return ActiveClubMode() == ClubMode::Franchise;
}
/// Injuries and contracts hold up a match only where the club's own cards play.
inline bool ChecksSquadAvailability() {
    const ClubMode mode = ActiveClubMode();
    return mode == ClubMode::None || mode == ClubMode::Franchise;
}

}  // namespace Club
