/*
 * Takes the user from the menus into a match and back again. A request starts a routine that
 * covers the menus with the loading screen, creates a match generator, has one of two set-up steps
 * fill it in and starts generation. From there the generator's events drive the rest: a generated
 * match hides the loading screen, an ended one has its result recorded, and a destroyed one brings
 * the front end back. The steps share one generator and one busy flag, so the generator must exist
 * before a set-up step runs, and new requests are ignored meanwhile.
 */
#include "competitions/match_loader.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hockey/hockey_fixture.h"
#include "competitions/match_reports.h"
#include "competitions/match_result.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/platform/memory.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "match/teams/early_career_easing.h"
#include "match/teams/team_difficulty_settings.h"
#include "online/metrics.h"
#include "presentation/audio/match_audio.h"
#include "presentation/audio/mixer_controller.h"
#include "sdk/economy/key_values.h"
#include "shell/loading.h"
#include "shell/quality/quality_settings_manager.h"
#include "shell/settings/user_stats_accessor.h"
#include "shell/startup/splash_screen.h"

namespace Championship {

using Club::EconomyController;
using Club::HockeyTeamData;
using Online::Metrics;
using Shell::UserStatsAccessor;

using Club::FranchiseTeamManager;

using HockeyBase::EarlyCareerEasing;
using HockeyBase::MatchGenerator;
using HockeyBase::TeamData;
using Tolvane::Economy::KeyValues;

ENGINE_TYPE(MatchLoader, Engine::Component)
    .Field("MatchGeneratorPrefabName", &MatchLoader::MatchGeneratorPrefabName)
    .Field("UserDifficultySettings", &MatchLoader::UserDifficultySettings)
    .Field("AIDifficultySettings", &MatchLoader::AIDifficultySettings)
    .Field("TimeProfiles", &MatchLoader::TimeProfiles)
    .Field("MainCanvas", &MatchLoader::MainCanvas)
    .Field("Loading", &MatchLoader::Loading)
    .Field("UserAudioPrefab", &MatchLoader::UserAudioPrefab)
    .Field("TutorialMatchPrefab", &MatchLoader::TutorialMatchPrefab)
    .Field("TutorialRecapPrefab", &MatchLoader::TutorialRecapPrefab)
    .Field("TutorialIntro", &MatchLoader::TutorialIntro)
    .Field("TutorialHomeTeam", &MatchLoader::TutorialHomeTeam)
    .Field("TutorialAwayTeam", &MatchLoader::TutorialAwayTeam)
    .Field("TutorialStadiumName", &MatchLoader::TutorialStadiumName);

namespace {

/// A frame's share of the fade to silence.
constexpr float kVolumeStep = 1.0f / 60;
constexpr int kFramesUntilMenusAreDrawn = 2;

void TellMixer(void (HockeyBase::MixerController::*state)()) {
    if (auto* mixer = HockeyBase::MixerController::Instance()) (mixer->*state)();
}

struct Pairing {
    const HockeyChampionshipBase* mode;
    std::shared_ptr<TeamData> home, away;
    bool userIsHome;

    int HumanTeamId() const { return (userIsHome ? home : away)->TeamId; }
};

/// The active competition's fixture of the user, with both teams.
std::optional<Pairing> NextPairing() {
    auto* mode = ChampionshipManager::Active<HockeyChampionshipBase>();
    const Fixture* fixture = mode ? mode->GetUserFixture() : nullptr;
    if (!fixture) return std::nullopt;
    const auto team = [mode](int id) {
        return std::dynamic_pointer_cast<HockeyTeamData>(mode->GetTeamData(id));
    };
    Pairing pairing{mode, team(fixture->HomeTeamId()), team(fixture->AwayTeamId()),
                    fixture->IsMatchFirstTeamYours()};
    if (!pairing.home || !pairing.away) return std::nullopt;
    return pairing;
}

}  // namespace

void MatchLoader::OnCreateService() {
    if (!Loading) return;
    Loading->Object().SurviveSceneLoads();
    Loading->Hide(false);
}

MatchLoader::Difficulty MatchLoader::GetDifficulty(bool isHuman, int tier) const {
    const std::vector<Difficulty>& list = isHuman ? UserDifficultySettings : AIDifficultySettings;
    // With three entries, tiers 0 to 2 are taken as they are, while -1 or 3 is logged and gets
    // entry 0. An empty list has no entry to fall back on, and at() throws.
    if (tier >= 0 && tier < std::ssize(list)) return list[tier];
    Engine::Log::Info("{} tier {} is out of bounds of difficulty.", isHuman ? "Human" : "AI", tier);
    return list.at(0);
}

void MatchLoader::PlayMatch() {
    if (!_isBusy) StartRoutine(Play(&MatchLoader::SetUpMatch));
}

void MatchLoader::PlayTutorialMatch() {
    if (!_isBusy) StartRoutine(Play(&MatchLoader::SetUpTutorialMatch));
}

// Runs the part common to competition and tutorial matches; setUp is the member that fills in the
// generator and returns false when there is nothing to play. The routine ends once generation is
// started, leaving _isBusy set, and the callbacks added in CreateMatchGenerator take over.
Engine::Routine MatchLoader::Play(bool (MatchLoader::*setUp)()) {
    _isBusy = true;
    if (MainCanvas) MainCanvas->SetActive(false);
    Loading->Show(true);
    TellMixer(&HockeyBase::MixerController::SetInTransition);
    // The arena and the players are built for the quality class of this moment.
    const auto* quality = WexmoorPackages::AutoQualitySettings::QualitySettingsManager::Instance();
    // The body runs before the test, so at least one frame passes even without a quality manager;
    // with one, the wait lasts until its server settings are no longer awaited.
    do {
        co_await Engine::NextFrame();
    } while (quality && quality->IsAwaitingServerSettings());
    CreateMatchGenerator();
    if (!(this->*setUp)()) {
        // Nothing to play: the menus come back as they were.
        Engine::Log::Error("PlayMatch: no championship or fixture to play");
        DestroyMatchGenerator();
        if (MainCanvas) MainCanvas->SetActive(true);
        TellMixer(&HockeyBase::MixerController::SetInMenu);
        Loading->Hide(true);
        // ReloadFrontEnd, which otherwise lowers the flag, does not run on this path, so without
        // this line no further match could be started.
        _isBusy = false;
        co_return;
    }
    if (TutorialRecapPrefab) _matchGenerator->OtherObserverTemplates.push_back(TutorialRecapPrefab);
    // The match is built a piece a frame, and only the loading screen shows meanwhile: waiting for
    // the display between the pieces would make most of the wait.
    Engine::Application::SetMayRunAhead(true);
    _matchGenerator->GenerateMatch(false, false);
}

void MatchLoader::CreateMatchGenerator() {
    DestroyMatchGenerator();
    _matchGenerator =
        Engine::Instantiate(MatchGeneratorPrefabName, &Object()).GetComponent<MatchGenerator>();
    _matchGenerator->GenerateUniqueMatchId();
    // The three-period profile is the default; SetUserRules may replace it later, so this has to
    // come before set-up.
    _matchGenerator->TimeProfile = TimeProfiles.at(kTimeProfileIndex3Periods);
    _matchGenerator->OnMatchGenerated.Add(this, [this] {
        Engine::Application::SetMayRunAhead(false);
        Loading->Hide(true);
        TellMixer(&HockeyBase::MixerController::SetInGame);
    });
    _matchGenerator->OnMatchEnded.Add(
        this, [](HockeyBase::Match* match, HockeyBase::Match::MatchEndReason endReason) {
            RecordMatchResult(match, endReason);
        });
    _matchGenerator->OnMatchDestroyed.Add(this, [this] { StartRoutine(ReloadFrontEnd()); });
}

void MatchLoader::DestroyMatchGenerator() {
    if (_matchGenerator) Engine::DestroyImmediate(&_matchGenerator->Object());
}

void MatchLoader::SetUpSide(MatchGenerator::TeamSetup& side, std::shared_ptr<TeamData> team,
                            bool isHuman, int tier) const {
    side.Team = std::move(team);
    side.IsHuman = isHuman;
    // A copy, since an adaptive difficulty remembers whose it is.
    side.TeamDifficulty = Engine::Clone(*GetDifficulty(isHuman, tier));
}

bool MatchLoader::SetUpMatch() {
    MatchGenerator& generator = *_matchGenerator;
    const std::optional<Pairing> pairing = NextPairing();
    if (!pairing) return false;
    // The online league plays at its own tier's band, and a picked-team mode at the level chosen.
    const int tier = pairing->mode->GetModeDifficulty().value_or(FranchiseTeamManager::UserTier());
    const HockeyChampionshipBase::MatchRules rules =
        pairing->mode->GetMatchRules(pairing->HumanTeamId());
    SetUpSide(generator.HomeTeamSetup, pairing->home, pairing->userIsHome, tier);
    SetUpSide(generator.AwayTeamSetup, pairing->away, !pairing->userIsHome, tier);
    ChooseStadium(rules.mayUseUserStadium, rules.stadiumOverride);
    if (!rules.adBoards.empty()) generator.AdBoardTextureName = rules.adBoards;
    generator.ImportantHumanWin = rules.importantHumanWin;
    if (rules.userRules) SetUserRules(*rules.userRules);

    const int completed = UserStatsAccessor::Instance().MatchesCompleted();
    // With the default of 1, this help goes to a user with 0 completed matches; with the default
    // of 6 below, the other lasts while 0 to 5 are completed.
    generator.HumanGoalieAssist =
        completed < KeyValues::GetKeyValue("numMatchesToForceGoalieSave", 1);
    generator.AIGoalieForceMissAssist =
        completed < KeyValues::GetKeyValue("goalAssistNumMatches", 6);
    // The count outlives the match, so a mode without easing must clear it, or the value of an
    // earlier match would still apply.
    if (rules.easesANewCareer)
        EarlyCareerEasing::FranchiseMatchesCompleted() = completed;
    else
        EarlyCareerEasing::FranchiseMatchesCompleted().reset();
    EconomyController::UpdateDynamicEconomyDerivedMatchDataValues();

    // The start is noted before the report, since the report reads the number of matches started.
    // The report also needs the teams, rules and match id, so it comes last.
    UserStatsAccessor::MatchStarted();
    ReportMatchStart(generator);
    return true;
}

// Settles the name first, then maps it to a scene. A user at home in a mode that allows his own
// stadium gets it even if an override is given; a user away gets the override, or the home team's
// stadium if the override is missing or empty. An empty name from any of these ends at the
// generator's default scene.
void MatchLoader::ChooseStadium(bool mayUseUserStadium,
                                const std::optional<std::string>& stadiumOverride) {
    MatchGenerator& generator = *_matchGenerator;
    const bool isUsersOwn = generator.HomeTeamSetup.IsHuman && mayUseUserStadium;
    const bool overridden = stadiumOverride && !stadiumOverride->empty();
    const std::string name = isUsersOwn   ? EconomyController::GetUserStadiumItemName()
                             : overridden ? *stadiumOverride
                                          : generator.HomeTeamSetup.Team->StadiumSceneName;
    generator.StadiumSceneName = name.empty()
                                     ? generator.DefaultStadiumSceneName
                                     : MatchGenerator::GetRemappedSceneName(name, isUsersOwn);
    if (!isUsersOwn) return;
    generator.JumbotronModelIndex = EconomyController::GetUserJumbotronModelIndex();
    if (UserAudioPrefab) generator.AudioTemplate = &UserAudioPrefab->Object();
}

void MatchLoader::SetUserRules(Shell::UserSettings::RulesSettings rules) {
    const EconomyController* economy = EconomyController::Instance();
    // The user's choices count only where the key value is present and not 0; otherwise the
    // generator keeps its rulebook and the three-period profile.
    if (!economy || KeyValues::GetKeyValue(economy->RulesAvailable, 0) == 0) return;
    // The generator gets its own copy before any rule is changed, because writing to the rulebook
    // it came with would alter it for whatever else holds it.
    const auto book = _matchGenerator->Rules = Engine::Clone(*_matchGenerator->Rules);
    book->regulationPeriodCount = rules.ThreePeriods ? 3 : 1;
    book->icingRule = rules.IcingOn;
    book->offsideRule = rules.OffSidesOn;
    book->checkingFromBehindRule = book->chargingRule = book->trippingRule = rules.PenaltiesOn;
    _matchGenerator->TimeProfile =
        TimeProfiles.at(rules.ThreePeriods ? kTimeProfileIndex3Periods : kTimeProfileIndex1Period);
}

// Takes its teams from the loader's own fields, so there is no fixture to lack and the result is
// true in every case. It leaves the started-match count and the match-start report alone.
bool MatchLoader::SetUpTutorialMatch() {
    MatchGenerator& generator = *_matchGenerator;
    SetUpSide(generator.HomeTeamSetup, TutorialHomeTeam, true, 0);
    SetUpSide(generator.AwayTeamSetup, TutorialAwayTeam, false, 0);
    if (TutorialMatchPrefab) generator.OtherObserverTemplates.push_back(TutorialMatchPrefab);
    generator.OverrideIntroPlayable = TutorialIntro;
    generator.StadiumSceneName = TutorialStadiumName;
    generator.JumbotronModelIndex = TutorialHomeTeam->CentreConsole;
    generator.HumanGoalieAssist = true;
    EarlyCareerEasing::FranchiseMatchesCompleted().reset();
    Metrics::LogUsageGoal(Metrics::UsageGoal::TutorialStartMatch);
    return true;
}

// Fades the sound, swaps the scene, then releases memory in stages: the generator goes once the
// front end has been loaded, unused assets a frame later, and graphics resources last.
Engine::Routine MatchLoader::ReloadFrontEnd() {
    namespace Listener = Engine::AudioListener;
    Loading->Show(true);
    do {
        co_await Engine::NextFrame();
        // From full volume the fade takes about 60 frames. Clamping at 0 makes the loop end
        // exactly there, whatever is left over from rounding.
        Listener::SetVolume(std::max(Listener::Volume() - kVolumeStep, 0.0f));
    } while (Listener::Volume() > 0);

    // Taken before the load, so that everything the menus draw counts as newer than this frame.
    const int menusFrom = Engine::Time::FrameCount();
    Engine::Scenes::Load(Shell::kFrontEndScene);
    TellMixer(&HockeyBase::MixerController::SetInMenu);
    co_await Engine::NextFrame();
    DestroyMatchGenerator();
    _isBusy = false;
    // By the next frame the match's objects have let go of their assets.
    co_await Engine::NextFrame();
    Engine::Resources::FreeUnused();
    Listener::SetVolume(1);
    // Templates that the match used keep their pictures and shaders; once the menus have drawn,
    // the device lets go of what they did not draw with.
    for (int frame = 0; frame < kFramesUntilMenusAreDrawn; ++frame) co_await Engine::NextFrame();
    Engine::Graphics::ForgetUndrawnSince(menusFrom);
    Engine::ReturnFreedMemory();
}

}  // namespace Championship
