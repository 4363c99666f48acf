#pragma once

#include <memory>
#include <string>

#include "club/named_team.h"
#include "competitions/framework/championship_basics.h"
#include "engine/content/asset.h"

namespace Championship {

class ChampionshipBase;
class Fixture;
class FixtureResultTeam;

/// The framework's teams are the club's.
using Club::ITeamData;

/// The definition of a mode, and the maker of its fixtures.
class ChampionshipData : public Engine::Asset,
                         public std::enable_shared_from_this<ChampionshipData> {
public:
    std::string SaveFileName;
    std::string DisplayName;   ///< a term, or the name itself
    std::string InternalName;  ///< what analytics call the mode

    virtual std::shared_ptr<ChampionshipBase> CreateChampionship() = 0;
    virtual std::shared_ptr<Fixture> CreateFixture() const;
    virtual std::shared_ptr<FixtureResultTeam> CreateFixtureResultTeam() const;

    virtual int GetNumberOfEligibleTeams() const { return 0; }
    virtual int GetEligibleTeamId(int /*index*/) const { return Championship::kTeamIdRandom; }
    virtual std::shared_ptr<ITeamData> GetEligibleTeamById(int /*teamId*/) const { return nullptr; }

    virtual std::string GetDisplayName() const;
    virtual std::string GetInternalName() const { return InternalName; }
};

}  // namespace Championship
