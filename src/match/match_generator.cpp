/*
 * Builds a match step by step over many frames and takes it down again, as coroutines run in turn
 * from a single queue. `GenerateMatch` loads the stadium, then makes the match, its pucks, both
 * teams and the observers; `FinaliseGeneration` wires and activates them before the state machine
 * moves on. `EndMatch` announces the end, then queues the destruction and, if asked, the unloading
 * of the stadium. `GeneratedMatch` and `_loadedStadiumSceneName` carry over from the building to
 * the taking down.
 */
#include "match/match_generator.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/platform/memory.h"
#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/serial/encodings.h"
#include "match/match_presentation.h"
#include "match/recorder_manager.h"
#include "match/rink/goal.h"
#include "match/rink/puck.h"
#include "match/rink/stadium.h"
#include "match/rules/time_keeping.h"
#include "match/stadium_setup.h"
#include "match/states/match_state_composite.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/states/match_state_timeout.h"
#include "match/teams/bench.h"
#include "match/teams/player_builder.h"
#include "match/teams/team.h"
#include "match/teams/team_generator.h"
#include "players/player.h"
#include "players/player_data.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

using Engine::NextFrame;
using Engine::Ref;
using Engine::Routine;
using Engine::Start;

// Polls once a frame. The pointer is taken by value so that the operation stays alive while the
// coroutine is suspended.
Routine Completion(std::shared_ptr<Engine::SceneOperation> operation) {
    while (!operation->IsDone) co_await NextFrame();
}

void FinaliseTeam(Team& team, RecorderManager& recording) {
    team.Object().SetActive(true);
    for (Player* player : team.players) {
        recording.Recorders.emplace_back(player->recorder);
        player->Object().SetActive(true);
    }
    recording.AdditionalBehaviours.emplace_back(&team);
    recording.AdditionalBehaviours.emplace_back(team.teamAI);
    team.Finalise();
}

}  // namespace

ENGINE_TYPE(MatchGenerator::TeamSetup)
    .Field("Team", &MatchGenerator::TeamSetup::Team)
    .Field("TeamDifficulty", &MatchGenerator::TeamSetup::TeamDifficulty)
    .Field("ForwardZValue", &MatchGenerator::TeamSetup::ForwardZValue)
    .Field("IsHuman", &MatchGenerator::TeamSetup::IsHuman)
    .Field("Score", &MatchGenerator::TeamSetup::Score);

ENGINE_TYPE(MatchGenerator, Engine::Component)
    .Field("TeamGenerator", &MatchGenerator::TeamGenerator)
    .Field("NormalPlayerGenerator", &MatchGenerator::NormalPlayerGenerator)
    .Field("GoaliePlayerGenerator", &MatchGenerator::GoaliePlayerGenerator)
    .Field("MatchTemplate", &MatchGenerator::MatchTemplate)
    .Field("PuckTemplate", &MatchGenerator::PuckTemplate)
    .Field("AudioTemplate", &MatchGenerator::AudioTemplate)
    .Field("OtherObserverTemplates", &MatchGenerator::OtherObserverTemplates)
    .Field("StadiumSceneName", &MatchGenerator::StadiumSceneName)
    .Field("DefaultStadiumSceneName", &MatchGenerator::DefaultStadiumSceneName)
    .Field("JumbotronModelIndex", &MatchGenerator::JumbotronModelIndex)
    .Field("Rules", &MatchGenerator::Rules)
    .Field("TimeProfile", &MatchGenerator::TimeProfile)
    .Field("HomeTeamSetup", &MatchGenerator::HomeTeamSetup)
    .Field("AwayTeamSetup", &MatchGenerator::AwayTeamSetup)
    .Field("InitialMatchState", &MatchGenerator::InitialMatchState)
    .Field("OverrideIntroPlayable", &MatchGenerator::OverrideIntroPlayable)
    .Field("HumanGoalieAssist", &MatchGenerator::HumanGoalieAssist)
    .Field("AIGoalieForceMissAssist", &MatchGenerator::AIGoalieForceMissAssist)
    .Field("ImportantHumanWin", &MatchGenerator::ImportantHumanWin)
    .Field("IntroPuckCount", &MatchGenerator::IntroPuckCount)
    .Field("AdBoardTextureName", &MatchGenerator::AdBoardTextureName)
    .Field("ExpectedFramerate", &MatchGenerator::ExpectedFramerate)
    .Field("ReplayEnabled", &MatchGenerator::ReplayEnabled)
    .Field("ReplayDuration", &MatchGenerator::ReplayDuration);

// `Generate` may unload the active scene while its own routine is still running, so the generator
// must not go with that scene.
void MatchGenerator::OnCreate() {
    Object().SurviveSceneLoads();
}

// Gives "stadium_03_user" for "stadium_03" when the user is at home and "stadium_03_ai" when not;
// a name outside the three comes back unchanged.
std::string MatchGenerator::GetRemappedSceneName(const std::string& sceneName,
                                                 bool userIsHomeTeam) {
    const bool hasTwoForms =
        sceneName == "stadium_02" || sceneName == "stadium_03" || sceneName == "stadium_04";
    return hasTwoForms ? sceneName + (userIsHomeTeam ? "_user" : "_ai") : sceneName;
}

void MatchGenerator::GenerateUniqueMatchId() {
    UniqueMatchId = Engine::NewGuid();
}

// Only queues the work: `OnMatchGenerated` tells the caller when the match is there. `_endAction`
// holds a single action, so a request made while the queue is still busy replaces the one that was
// waiting.
void MatchGenerator::GenerateMatch(bool unloadActiveSceneFirst, bool loadAdditively) {
    _endAction = [this] { OnMatchGenerated(); };
    AddToRoutineQueue(Generate(unloadActiveSceneFirst, loadAdditively));
}

// `OnMatchEnded` is raised here and not from the queue, so its handlers run before the destruction
// is even queued.
void MatchGenerator::EndMatch(Match::MatchEndReason reason, bool unloadScene) {
    OnMatchEnded(GeneratedMatch, reason);
    _endAction = [this] { OnMatchDestroyed(); };
    AddToRoutineQueue(DestroyMatch());
    if (unloadScene) AddToRoutineQueue(UnloadStadium());
}

// `std::exchange` sets the flag and gives back its old value, so only a step that finds the queue
// idle starts `ProcessQueue`; the running loop picks up the others.
void MatchGenerator::AddToRoutineQueue(Routine step) {
    _queue.push_back(std::move(step));
    if (!std::exchange(_processing, true)) StartRoutine(ProcessQueue());
}

Routine MatchGenerator::ProcessQueue() {
    while (!_queue.empty()) {
        Routine step = std::move(_queue.front());
        _queue.pop_front();
        co_await std::move(step);
    }
    // The flag is cleared and the action taken out before it is called. A handler can therefore
    // ask for another match at once: the request starts a new `ProcessQueue` and sets an end
    // action that is not wiped afterwards.
    _processing = false;
    if (const auto endAction = std::exchange(_endAction, nullptr)) endAction();
}

Routine MatchGenerator::Generate(bool unloadActiveSceneFirst, bool loadAdditively) {
    if (unloadActiveSceneFirst)
        co_await Completion(Engine::Scenes::Unload(Engine::Scenes::Active().Name()));
    co_await LoadStadium(loadAdditively);
    // The scene before, such as the menus, has gone: what it freed goes back to the system before
    // the match is built.
    Engine::Resources::FreeUnused();
    Engine::ReturnFreedMemory();

    const Ref<Match> match = &CreateMatch();
    co_await NextFrame();
    co_await CreatePucks(match);
    if (AudioTemplate) Engine::Instantiate(AudioTemplate.Get(), &match->Object());
    co_await NextFrame();

    const Rulebook::KitRule kitRule = HomeTeamSetup.Team->kitStyle;
    co_await CreateTeam(match, Match::TeamType::Home, HomeTeamSetup, kitRule);
    co_await CreateTeam(match, Match::TeamType::Away, AwayTeamSetup, kitRule);
    co_await CreateObservers(match);

    FinaliseGeneration(*match);
    // Everything starts, and so hooks the states, before the intro is entered.
    co_await NextFrame();
    Engine::Resources::FreeUnused();
    co_await NextFrame();
    match->StateManager->StateMachine.Skip();
}

// With an empty name nothing is loaded and the open scene serves as the stadium;
// `_loadedStadiumSceneName` is then left as it was, so that scene is not taken for one that the
// generator has to unload.
Routine MatchGenerator::LoadStadium(bool additively) {
    if (!StadiumSceneName.empty()) {
        const std::string name =
            Stadium::IsScene(StadiumSceneName) ? StadiumSceneName : DefaultStadiumSceneName;
        if (name != StadiumSceneName)
            Engine::Log::Warning("There is no stadium '{}'; playing in '{}'.", StadiumSceneName,
                                 name);
        const auto load = Engine::Scenes::Load(
            name, additively ? Engine::LoadMode::Additive : Engine::LoadMode::Single);
        co_await Completion(load);
        Engine::Scenes::SetActive(*load->Result);
        _loadedStadiumSceneName = name;
    }
    co_await NextFrame();
}

// The copy is made inactive so that its rulebook, stadium and time profile can be set before
// `FinaliseGeneration` activates it. Throws when no stadium is found, which is why `LoadStadium`
// has to come first.
Match& MatchGenerator::CreateMatch() {
    Stadium* stadium = Engine::Scenes::FindComponent<Stadium>();
    if (!stadium) throw std::runtime_error("A match needs a scene with a stadium in it.");

    Match& match = Engine::Instantiate(MatchTemplate, nullptr, Start::Inactive);
    match.Generator = this;
    match.SetRulebook(Rules);
    match.SetStadium(stadium);
    match.HumanGoalieAssist = HumanGoalieAssist;
    match.AIGoalieForceMissAssist = AIGoalieForceMissAssist;
    match.ImportantHumanWin = ImportantHumanWin;
    match.StateManager->timeKeeping->timeProfile = TimeProfile;
    WireStadium(match);

    return match;
}

// The playing puck follows the clock through the timer events. The intro pucks are made inactive
// and numbered from 0, so a count of 24 ends with "IntroPuck23".
Routine MatchGenerator::CreatePucks(Ref<Match> match) {
    Puck* puck = &Engine::Instantiate(PuckTemplate, &match->Object());
    puck->Object().SetName("Puck");
    match->SetPuck(puck);
    match->StateManager->timeKeeping->onStartTimer.Add(puck, &Puck::OnStartTimer);
    match->StateManager->timeKeeping->onStopTimer.Add(puck, &Puck::OnStopTimer);
    co_await NextFrame();

    for (int index = 0; index < IntroPuckCount; ++index) {
        Puck& introPuck = Engine::Instantiate(PuckTemplate, &match->Object(), Start::Inactive);
        introPuck.Object().SetName(fmt::format("IntroPuck{0}", index));
        match->AddIntroPuck(&introPuck);
    }
    co_await NextFrame();
}

// `match` and `setup` are taken by value because the coroutine goes on using them after it has
// been suspended. The players and benches use materials that `TeamGenerator` holds for the team it
// has just generated, so one side must be finished before the next is begun.
Routine MatchGenerator::CreateTeam(Ref<Match> match, Match::TeamType teamType, TeamSetup setup,
                                   Rulebook::KitRule kitRule) {
    co_await TeamGenerator->GenerateTeam(setup.Team, setup.TeamDifficulty,
                                         teamType == Match::TeamType::Home, setup.IsHuman,
                                         setup.Score, kitRule);
    const Ref<Team> team = TeamGenerator->GeneratedTeam;
    team->Object().SetParent(&match->Object());
    team->match = match;
    team->initialForwardZValue = team->forwardZValue = setup.ForwardZValue;
    match->Teams[static_cast<size_t>(teamType)] = team;

    for (const auto& data : setup.Team->PlayerData) {
        CreatePlayer(*team, data);
        co_await NextFrame();
    }

    const TeamObjectCollection& benches = team->PermanentTeamObjects();
    for (Bench* bench : {benches.sinBinBench, benches.regularBench}) {
        bench->SetMaterials({NormalPlayerGenerator->BenchSkinMaterial(),
                             TeamGenerator->GeneratedKitMaterials.at(0),
                             TeamGenerator->GeneratedPadsMaterials.at(0),
                             TeamGenerator->GeneratedMaskMaterials.at(0)});
    }
}

// The player's index is the size of the list before he is added, so the first gets 0 and the
// indices follow the order of `PlayerData`.
void MatchGenerator::CreatePlayer(Team& team, const std::shared_ptr<PlayerData>& data) {
    PlayerBuilder& generator =
        data->position == PlayerPosition::Goalie ? *GoaliePlayerGenerator : *NormalPlayerGenerator;
    Player& player = *generator.GeneratePlayer(
        data, static_cast<int>(team.players.size()), TeamGenerator->GeneratedKitMaterials,
        TeamGenerator->GeneratedPadsMaterials, TeamGenerator->GeneratedMaskMaterials);
    player.Object().SetParent(&team.Object());
    player.team = &team;
    player.linePosition = data->position;
    // With a `forwardZValue` of 1 he starts at (0, -2) facing (0, 1); with -1, at (0, 2) facing
    // (0, -1). Each side so starts behind the origin, looking across it.
    player.SetRinkPosition({0, -2 * team.forwardZValue});
    player.SetRinkForward({0, team.forwardZValue});
    team.players.emplace_back(&player);
}

// Observers get no parent, so destroying the match object does not take them along.
Routine MatchGenerator::CreateObservers(Ref<Match> match) {
    for (const Ref<MatchObserver>& observer : OtherObserverTemplates) {
        match->Observers.emplace_back(&Engine::Instantiate(observer, nullptr, Start::Inactive));
        co_await NextFrame();
    }
}

// The match is activated first, then the teams, then the observers, each of which is given the
// match before it is activated. `GeneratedMatch` is set last, when the wiring is done.
void MatchGenerator::FinaliseGeneration(Match& match) {
    match.Object().SetName(fmt::format("Match {0} @ {1}", match.AwayTeam()->Object().Name(),
                                       match.HomeTeam()->Object().Name()));
    NormalPlayerGenerator->FinishWithModelPrefab();
    GoaliePlayerGenerator->FinishWithModelPrefab();

    match.Object().SetActive(true);
    for (Team* team : match.Teams) FinaliseTeam(*team, *match.GetRecorderManager());
    for (MatchObserver* observer : match.Observers) {
        observer->SetMatch(&match);
        observer->Object().SetActive(true);
    }
    match.Presentation().DressStadium(*this);
    SetUpRecording(match);
    match.StateManager->Begin(InitialMatchState);
    GeneratedMatch = &match;
}

// `FinaliseTeam` has already added the players' recorders; this adds the puck's and those found
// under the goals at both ends. The target frame rate is set with or without replays.
void MatchGenerator::SetUpRecording(Match& match) const {
    RecorderManager& recording = *match.GetRecorderManager();
    recording.Recorders.emplace_back(match.GetPuck()->recorder);
    for (const TeamObjectCollection& end : match.GetStadium()->teamObjects) {
        for (IRecorder* lamp : end.goal->Object().GetComponentsInChildren<IRecorder>())
            recording.Recorders.emplace_back(lamp);
    }

    Engine::Application::SetTargetFrameRate(ExpectedFramerate);
    recording.Enabled = ReplayEnabled;
    if (ReplayEnabled) {
        // The defaults of 60 frames a second and 10 seconds give a buffer of 600 frames.
        recording.SetBufferFrameCount(ExpectedFramerate * ReplayDuration);
        recording.ResetRecording();
        recording.SetRecordMode(Mode::Record);
        return;
    }
    // Without replays, the timeout inside the goal stoppage leads to "PrepareFaceoff".
    const auto* goalStoppage =
        match.StateManager->StateMachine.GetState<MatchStateComposite>(kStopPlayGoalState);
    goalStoppage->GetCompositeState<MatchStateTimeout>()->ExitStateName = "PrepareFaceoff";
}

// Taking the pointer out of `GeneratedMatch` means that a second call finds no match to destroy
// and goes straight on to the generators. What they made for the match is released only after the
// match itself has gone.
Routine MatchGenerator::DestroyMatch() {
    // The whole object goes: its rule keepers, states and teams read the match while they run.
    if (Match* match = std::exchange(GeneratedMatch, nullptr))
        Engine::DestroyImmediate(&match->Object());
    TeamGenerator->DestroyObjects();
    NormalPlayerGenerator->ReleaseMatchMeshes();
    GoaliePlayerGenerator->ReleaseMatchMeshes();
    co_return;
}

// Clears the name as it hands it over, so a repeated call unloads nothing.
Routine MatchGenerator::UnloadStadium() {
    if (!_loadedStadiumSceneName.empty())
        co_await Completion(Engine::Scenes::Unload(std::exchange(_loadedStadiumSceneName, {})));
    co_await NextFrame();
}

}  // namespace HockeyBase
