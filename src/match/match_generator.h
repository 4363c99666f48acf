#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "match/match.h"

namespace Engine {
class PlayableAsset;
}

namespace HockeyBase {

class PlayerBuilder;
class PlayerData;
class TeamData;
class TeamDifficultySettings;
class TeamGenerator;

using MatchEndEvent = Engine::Event<Match*, Match::MatchEndReason>;

/// Builds a match a little in each frame, so that the loading screen keeps moving, and takes it
/// down again. Copy the template "match/generator", fill in the two sides and call
/// `GenerateMatch`. The copy survives scene loads; whoever made it destroys it.
class MatchGenerator : public Engine::Component {
public:
    struct TeamSetup {
        std::shared_ptr<TeamData> Team;
        std::shared_ptr<TeamDifficultySettings> TeamDifficulty;
        float ForwardZValue = 1.0f;
        bool IsHuman = false;
        int Score = 0;
    };

    Engine::Ref<HockeyBase::TeamGenerator> TeamGenerator;
    Engine::Ref<PlayerBuilder> NormalPlayerGenerator;
    Engine::Ref<PlayerBuilder> GoaliePlayerGenerator;
    Engine::Ref<Match> MatchTemplate;
    Engine::Ref<Puck> PuckTemplate;
    Engine::Ref<Engine::SceneObject> AudioTemplate;  ///< copied under the match; none is silent
    /// Made in this order, after the teams.
    std::vector<Engine::Ref<MatchObserver>> OtherObserverTemplates;

    /// Empty plays in the stadium that is already open. The name can come from another user's
    /// team, so anything but a "stadium_" scene of the content gives way to the default.
    std::string StadiumSceneName;
    std::string DefaultStadiumSceneName;
    /// The middle three stadiums look different when they are the user's own.
    static std::string GetRemappedSceneName(const std::string& sceneName, bool userIsHomeTeam);
    std::optional<int> JumbotronModelIndex;  ///< for a human home side; none shows none
    std::shared_ptr<Rulebook> Rules;
    std::shared_ptr<HockeyBase::TimeProfile> TimeProfile;
    TeamSetup HomeTeamSetup;
    TeamSetup AwayTeamSetup;
    std::string InitialMatchState;  ///< a state path; empty is "Load"
    std::shared_ptr<Engine::PlayableAsset> OverrideIntroPlayable;
    bool HumanGoalieAssist = false;
    bool AIGoalieForceMissAssist = false;
    bool ImportantHumanWin = false;
    int IntroPuckCount = 24;
    std::string AdBoardTextureName;
    int ExpectedFramerate = 60;
    bool ReplayEnabled = true;
    int ReplayDuration = 10;  ///< seconds

    Engine::Event<> OnMatchGenerated;
    MatchEndEvent OnMatchEnded;  ///< while the match still exists
    Engine::Event<> OnMatchDestroyed;

    Engine::Ref<Match> GeneratedMatch;
    std::string UniqueMatchId;

    void GenerateUniqueMatchId();
    void GenerateMatch(bool unloadActiveSceneFirst, bool loadAdditively);
    /// Destroys the `Match` component; the rest goes with the stadium scene.
    void EndMatch(Match::MatchEndReason reason, bool unloadScene);

    void OnCreate() override;

private:
    void AddToRoutineQueue(Engine::Routine step);
    Engine::Routine ProcessQueue();

    Engine::Routine Generate(bool unloadActiveSceneFirst, bool loadAdditively);
    Engine::Routine LoadStadium(bool additively);
    Match& CreateMatch();
    Engine::Routine CreatePucks(Engine::Ref<Match> match);
    Engine::Routine CreateTeam(Engine::Ref<Match> match, Match::TeamType teamType, TeamSetup setup,
                               Rulebook::KitRule kitRule);
    void CreatePlayer(Team& team, const std::shared_ptr<PlayerData>& data);
    Engine::Routine CreateObservers(Engine::Ref<Match> match);
    void FinaliseGeneration(Match& match);
    void SetUpRecording(Match& match) const;

    Engine::Routine DestroyMatch();
    Engine::Routine UnloadStadium();

    std::deque<Engine::Routine> _queue;
    bool _processing = false;
    std::function<void()> _endAction;
    std::string _loadedStadiumSceneName;
};

}  // namespace HockeyBase
