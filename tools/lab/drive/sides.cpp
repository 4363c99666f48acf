/*
 * Reads the name of a side from a script line, refusing other words, and finds the team it means
 * in a match.
 */
#include "lab/drive/sides.h"

#include <stdexcept>

#include "match/match.h"
#include "match/teams/team.h"

namespace Lab {

std::string ReadSide(Words& words) {
    std::string side = words.Next();
    if (side != "home" && side != "away" && side != "user" && side != "opponent")
        throw std::runtime_error("home, away, user or opponent, not " + side);
    return side;
}

// Whatever is not home, away or user is taken as the opponent, so the side should come from
// ReadSide.
const HockeyBase::Team& SideOf(const HockeyBase::Match& match, const std::string& side) {
    if (side == "home") return *match.HomeTeam();
    if (side == "away") return *match.AwayTeam();
    const HockeyBase::Team* user = match.HumanTeam() ? match.HumanTeam() : match.HomeTeam();
    return side == "user" ? *user : *user->OpposingTeam();
}

}  // namespace Lab
