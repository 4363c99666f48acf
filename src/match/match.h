#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "match/match_observer.h"
#include "match/rink/rink_geometry.h"
#include "match/rules/check_failed_info.h"
#include "match/rules/rulebook.h"

namespace HockeyBase {

class Goal;
class MatchGenerator;
class MatchPresentation;
class MatchStateManager;
class MatchStats;
class Player;
class Puck;
class RecorderManager;
class Stadium;
class Team;
struct FrozenPuckInfo;
struct IcingInfo;
struct OffsideInfo;
struct PlayerPenaltyTimer;
struct ScoredGoalInfo;
struct TeamObjectCollection;

using FaceoffLocationSetEvent = Engine::Event<RinkFaceoffLocation>;

/// The root of one running match: it answers the common questions, owns the match-wide events and
/// turns the rule keepers' calls into stoppages. It is destroyed when the match ends, but stays
/// readable while the teams play on through the fade.
class Match : public Engine::Component {
public:
    enum class TeamType { Home, Away };
    enum class MatchEndReason { Unknown, Quit, RegulationTimeEnd, OvertimeEnd, ShootoutEnd };
    static constexpr int kTeamCount = 2;

    Engine::Ref<MatchGenerator> Generator;
    Engine::Ref<MatchStateManager> StateManager;
    std::vector<Engine::Ref<MatchObserver>> Observers;
    /// Whatever answers the match's stage directions; one that answers nothing while none has
    /// offered itself.
    MatchPresentation& Presentation() const;
    void SetPresentation(MatchPresentation* presentation) { _presentation = presentation; }
    std::array<Engine::Ref<Team>, kTeamCount> Teams;  ///< home, then away

    bool PlayFromFaceoff = false;  ///< from a faceoff's line-up until the next stoppage
    bool HumanGoalieAssist = false;
    bool AIGoalieForceMissAssist = false;
    bool ImportantHumanWin = false;
    bool ResetRecordingOnPause = true;

    Engine::Ref<Team> ShootingTeam;                      ///< whose turn it is in a shootout
    float ShootoutMinigameDurationAdjustment = 0.0f;     ///< a factor
    float ShootoutAIGoalieSavePercentAdjustment = 0.0f;  ///< a factor

    Engine::Event<> OnPauseRequest;
    Engine::Event<> OnResumeRequest;
    Engine::Event<> OnExitRequest;
    Engine::Event<> OnStopPlay;
    Engine::Event<Player*> OnShotSaved;
    FaceoffLocationSetEvent OnFaceoffLocationSet;
    // Where there are two players, the checker comes first.
    Engine::Event<Player*, Player*> OnBodyCheckHitInRange;
    Engine::Event<Player*, Player*> OnPokeCheckHitInRange;
    Engine::Event<Player*> OnBodyCheckStarted;
    Engine::Event<Player*, Player*> OnBodyCheckSucceeded;
    CheckFailedEvent OnBodyCheckFailed;
    Engine::Event<Player*> OnPokeCheckStarted;
    Engine::Event<Player*, Player*> OnPokeCheckSucceeded;
    CheckFailedEvent OnPokeCheckFailed;
    Engine::Event<std::optional<Engine::Vector2>> OnShootoutMinigameStart;  ///< the shot's target
    Engine::Event<> OnShootoutMinigameShowPuck;
    Engine::Event<> OnShootoutMinigameEnd;
    Engine::Event<bool> OnShootoutMinigameResult;
    Engine::Event<> OnPostMatchCelebrationStart;
    Engine::Event<> OnClearMessages;

    Rulebook* GetRulebook() const { return _rulebook.get(); }
    void SetRulebook(std::shared_ptr<Rulebook> rulebook) { _rulebook = std::move(rulebook); }
    Puck* GetPuck() const { return _puck; }
    void SetPuck(Puck* puck);
    Stadium* GetStadium() const { return _stadium; }
    void SetStadium(Stadium* stadium);
    MatchStats* GetMatchStats() const { return _matchStats; }
    RecorderManager* GetRecorderManager() const { return _recorderManager; }
    template <class T>
    T* FindObserver() const {
        for (MatchObserver* observer : Observers) {
            if (auto* found = dynamic_cast<T*>(observer)) return found;
        }
        return nullptr;
    }

    Team* HomeTeam() const { return Teams[0]; }
    Team* AwayTeam() const { return Teams[1]; }
    /// Null when the computer plays both sides, and so is `AITeam()`.
    Team* HumanTeam() const;
    Team* AITeam() const;
    Team* GetOpposingTeam(const Team* team) const {
        return team == HomeTeam() ? AwayTeam() : HomeTeam();
    }
    Rulebook::KitRule KitRule() const;

    Player* PossessionPlayer() const;
    /// Null takes the puck off the stick but leaves the side in possession, as for a pass.
    void SetPossessionPlayer(Player* player);
    /// Ends the possession of the player and of his side.
    void PuckGoesLoose();

    /// Shootout goals do not count here.
    bool IsMatchTied() const;
    bool IsShootoutComplete() const;
    /// The side ahead with shootout goals counted; null while they are level.
    Team* LeadingTeam() const;
    /// As `LeadingTeam()`, but asking while they are level is an error.
    Team* WinningTeamAtMatchComplete() const;
    Team* LosingTeamAtMatchComplete() const;
    bool ReplayTooShort() const;

    /// The goal that a side defends now, with the benches of that end.
    const TeamObjectCollection& HomeTeamObjects() const;
    const TeamObjectCollection& AwayTeamObjects() const;
    const TeamObjectCollection& GetTeamObjects(const Team& team, bool signMatches,
                                               bool initialForwardZ) const;
    const TeamObjectCollection& FindTeamObjects(float forwardZValue, bool signMatches) const;
    /// With `signMatches` the side that attacks `goal`, otherwise the side that defends it.
    Team* FindTeam(const Goal& goal, bool signMatches) const;

    void AddIntroPuck(Puck* puck);
    /// Each is handed out once; asking for more than were made throws.
    Puck* GetNextIntroPuck();
    bool HasIntroPuckLeft() const { return _introPuckNextIndex < _introPucks.size(); }
    void DestroyIntroPucks();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    MatchPresentation* _presentation = nullptr;
    template <class>
    friend struct TypeTable;

    void ListenToRuleKeepers();
    void HookStates();
    void SetFaceoffInOwnEnd(const Player& offender, Engine::Vector2 position);

    void OnIcing(const IcingInfo& info);
    void OnFrozenPuck(const FrozenPuckInfo& info);
    void OnOffside(const OffsideInfo& info);
    void OnConvertDelayPenalties(const PlayerPenaltyTimer& timer);
    void OnGoalScored(const ScoredGoalInfo& info);
    void OnPauseRequested();
    void OnResumeRequested();
    void OnReplayEnterState();
    void OnReplayExitState();
    void OnShootoutMinigameStarted();
    void OnShootoutMinigameEnded();
    void OnExitRequested();
    void OnDebuggerPanelShow(bool isVisible);

    std::shared_ptr<Rulebook> _rulebook;
    Engine::Ref<Puck> _puck;
    Engine::Ref<Stadium> _stadium;
    Engine::Ref<MatchStats> _matchStats;
    Engine::Ref<RecorderManager> _recorderManager;
    std::vector<Engine::Ref<Puck>> _introPucks;
    size_t _introPuckNextIndex = 0;
};

constexpr Match::TeamType GetOpposingTeamType(Match::TeamType teamType) {
    return teamType == Match::TeamType::Home ? Match::TeamType::Away : Match::TeamType::Home;
}

}  // namespace HockeyBase
