/*
 * Sets up matches for the lab's verbs in two ways. `MatchSetup` fills in a generator with teams,
 * difficulties and a stadium, for a match to be played. `PaperMatch` builds just the objects that
 * carry a final score, for a mode that wants a result. The remaining functions get a run past the
 * points where it would wait for a user.
 */
#include "lab/match_setup.h"

#include <algorithm>

#include "club/franchise.h"
#include "club/team_list.h"
#include "competitions/framework/fixture.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/match_stats.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "match/teams/team_data.h"
#include "match/teams/team_difficulty_settings.h"

using Championship::HockeyChampionshipBase;

using Club::Franchise;
using WexmoorGameControls::TutorialEvents;

namespace Lab {
namespace {

using namespace HockeyBase;

std::shared_ptr<TeamData> FindTeam(const std::string& idOrName) {
    // All digits means an id, anything else a resource name. An empty string would pass as digits
    // and fail in `stoi`; `SetUp` does not hand one over.
    if (!std::ranges::all_of(idOrName, [](char c) { return c >= '0' && c <= '9'; }))
        return Engine::Resources::Require<TeamData>(idOrName);
    auto team =
        Engine::Resources::Require<Club::TeamList>("club/teams")->FindTeamById(std::stoi(idOrName));
    if (!team) throw std::runtime_error(fmt::format("There is no team with the id {}.", idOrName));
    return team;
}

void SetUp(MatchGenerator::TeamSetup& side, const std::string& team, bool isHuman, int tier) {
    if (!team.empty()) side.Team = FindTeam(team);
    side.IsHuman = isHuman;
    // The same tier names a different resource by who plays: tier 2 gives user_2 for a human and
    // computer_2 otherwise.
    const std::string difficulty =
        fmt::format("match/difficulty/{}_{}", isHuman ? "user" : "computer", tier);
    // Each side gets a copy, as an adaptive difficulty remembers whose it is.
    side.TeamDifficulty =
        Engine::Clone(*Engine::Resources::Require<TeamDifficultySettings>(difficulty));
}

}  // namespace

MatchGenerator& MatchSetup::MakeGenerator() const {
    auto& generator = *Engine::Instantiate("match/generator").GetComponent<MatchGenerator>();
    SetUp(generator.HomeTeamSetup, home, homeIsHuman, tier);
    SetUp(generator.AwayTeamSetup, away, awayIsHuman, tier);
    if (!stadium.empty()) generator.StadiumSceneName = stadium;
    return generator;
}

void SkipIfWaiting(Match& match) {
    constexpr std::array kWaitingStates{kIntroState, kReplayState, kEndPeriodStatsState,
                                        kMatchResultsState};
    if (std::ranges::count(kWaitingStates, match.StateManager->StateMachine.CurrentPath()) > 0)
        match.StateManager->Skip(true);
}

PaperMatch::PaperMatch(HockeyChampionshipBase& mode, int userGoals, int otherGoals) {
    // The mode must have a fixture for the user at this point, as it is used without a check.
    Championship::Fixture& fixture = *mode.GetUserFixture();
    const bool userHome = fixture.IsMatchFirstTeamYours();
    _root = &Engine::SceneObject::Create("PaperMatch");
    // Inactive while it is put together, so that its components do not start on a match without
    // teams or rulebook. It is switched on once both sides are complete.
    _root->SetActive(false);
    _match = &_root->AddComponent<HockeyBase::Match>();
    _root->AddComponent<MatchStats>();
    _match->SetRulebook(std::make_shared<Rulebook>());
    for (int side = 0; side < 2; ++side) {
        auto& team =
            Engine::SceneObject::Create(side ? "Away" : "Home", _root).AddComponent<Team>();
        team.teamData = std::dynamic_pointer_cast<TeamData>(
            mode.GetTeamData(side ? fixture.AwayTeamId() : fixture.HomeTeamId()));
        if (!team.teamData) throw std::runtime_error("a side of the user's fixture is unknown");
        team.match = _match;
        // Side 0 is home. If the user plays away, side 0 gives true == false and side 1 false ==
        // false, so exactly one side is human and `_human` is set.
        team.humanControl = (side == 0) == userHome;
        team.score = team.humanControl ? userGoals : otherGoals;
        if (team.humanControl) _human = &team;
        _match->Teams[side] = &team;
    }
    _root->SetActive(true);
}

PaperMatch::~PaperMatch() {
    // Takes the teams along, and whatever a caller has created beneath them, so references from
    // `Match` and `Human` end here.
    Engine::DestroyImmediate(_root);
}

void MarkTutorialPlayed(Franchise& club) {
    club.Tutorials().AddEvent(TutorialEvents::kMatchPlayed);
    club.Tutorials().AddEvent(TutorialEvents::kFranchiseCreated);
}

}  // namespace Lab
