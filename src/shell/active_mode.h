#pragma once

#include <optional>
#include <string>

#include "engine/core/answered.h"

namespace Club {
class Deck;
}

namespace Shell {

/// What the menus, the rewards, the cards and the analytics ask of the mode that the user plays and
/// of his club, from below the competitions. The competitions answer; without them no mode is
/// active and the club stands at the lowest tier.
class ActiveMode : public Engine::Answered<ActiveMode> {
public:
    enum class Kind {
        None,             ///< no hockey mode is active
        FranchiseLeague,  ///< the club's own league
        OnlineLeague,
        PlayOffs,
        WinterGames,
        Other,  ///< a hockey mode of none of these kinds
    };

    virtual ~ActiveMode() = default;

    virtual Kind GetKind() const { return Kind::None; }
    /// The mode's name as the analytics know it; empty without a mode.
    virtual std::string InternalName() const { return {}; }
    /// Of the difficulty lists, where the mode sets it; elsewhere the club's tier does.
    virtual std::optional<int> ModeDifficulty() const { return std::nullopt; }
    /// The level that analytics give a match of the mode: 0 where it has no levels.
    virtual int ReportedLevel() const { return 0; }
    virtual bool UsesContracts() const { return true; }
    virtual bool UsesInjuries() const { return true; }
    virtual bool UsesEnergy() const { return false; }
    /// The deck that the mode plays: null without a mode, and in a mode that has none yet.
    virtual Club::Deck* GetDeck() const { return nullptr; }
    virtual void SaveDeck() const {}
    /// Whether the user may start the mode's next match; a mode that costs energy opens its shop
    /// when he has too little.
    virtual bool MayPlayNextMatch() const { return false; }
    /// Starts the user's next match of the mode, or moves on a stage without one.
    virtual void PlayNextMatch() const {}
    /// The name of the team that the user plays in the mode.
    virtual std::string UserTeamName() const { return {}; }

    /// The tier of the user's club.
    virtual int UserTier() const { return 0; }
    /// The seasons that the club's league has finished, whether or not it is the mode played.
    virtual int LeagueSeasonsPlayed() const { return 0; }
    /// What the user's stadium takes from a home match of a mode of this kind.
    virtual int GameDayIncome(Kind) const { return 0; }

    bool IsNone() const { return GetKind() == Kind::None; }
    bool IsFranchiseLeague() const { return GetKind() == Kind::FranchiseLeague; }
    /// The play-offs and the winter games play a team picked for them.
    bool PlaysAPickedTeam() const {
        return GetKind() == Kind::PlayOffs || GetKind() == Kind::WinterGames;
    }
};

}  // namespace Shell
