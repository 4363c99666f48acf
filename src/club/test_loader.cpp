/*
 * Runs a test scene that sets up a match from dropdowns and toggles. On creation it takes hold of
 * a match generator, replaces its listeners and fills the dropdowns. PlayMatch then copies the
 * choices into the generator and starts it. The loading canvas outlives the scene and is destroyed
 * once the match has been generated; when the match is destroyed, the test scene is loaded again.
 */
#include "club/test_loader.h"

#include "club/team_list.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/toggle.h"
#include "match/match_generator.h"
#include "match/rules/rulebook.h"
#include "match/teams/team_data.h"
#include "match/teams/team_difficulty_settings.h"

using HockeyBase::MatchGenerator;
using HockeyBase::TeamData;

namespace Club {

ENGINE_TYPE(TestLoader, Engine::Component)
    .Field("MatchGeneratorTemplate", &TestLoader::MatchGeneratorTemplate)
    .Field("StadiumScenes", &TestLoader::StadiumScenes)
    .Field("Teams", &TestLoader::Teams)
    .Field("TeamDifficultySettings", &TestLoader::TeamDifficultySettings)
    .Field("TimeProfiles", &TestLoader::TimeProfiles)
    .Field("StadiumScene", &TestLoader::StadiumScene)
    .Field("TimeProfile", &TestLoader::TimeProfile)
    .Field("HomeTeam", &TestLoader::HomeTeam)
    .Field("HomeTeamDifficulty", &TestLoader::HomeTeamDifficulty)
    .Field("AwayTeam", &TestLoader::AwayTeam)
    .Field("AwayTeamDifficulty", &TestLoader::AwayTeamDifficulty)
    .Field("HomeTeamHuman", &TestLoader::HomeTeamHuman)
    .Field("AwayTeamHuman", &TestLoader::AwayTeamHuman)
    .Field("MainCanvas", &TestLoader::MainCanvas)
    .Field("LoadingCanvas", &TestLoader::LoadingCanvas)
    .Method("PlayMatch", &TestLoader::PlayMatch);

namespace {

// Options keep the order of the items, so a dropdown's value doubles as an index into the list it
// was filled from. std::invoke lets name be a function object or a member pointer, and applies the
// latter through a shared pointer as well.
template <class Items, class Name>
void Fill(Engine::UI::Dropdown& dropdown, const Items& items, Name name) {
    dropdown.Options.clear();
    for (const auto& item : items) dropdown.Options.push_back(std::invoke(name, item));
    dropdown.SetValue(0);
}

}  // namespace

void TestLoader::OnCreate() {
    TakeOverGenerator();
    FillDropdowns();
    // The canvas has to stay up while the stadium replaces this scene, so it must not go with it.
    LoadingCanvas->SurviveSceneLoads();
    LoadingCanvas->SetActive(false);
}

void TestLoader::TakeOverGenerator() {
    _matchGenerator = Engine::Scenes::FindComponent<MatchGenerator>();
    // A generator that is already there is used again, and the template is instantiated only when
    // none is found.
    if (!_matchGenerator) _matchGenerator = &Engine::Instantiate(MatchGeneratorTemplate);
    // A generator found here may still carry listeners from an earlier round, and without clearing
    // them they would pile up with each return to this scene.
    _matchGenerator->OnMatchGenerated.Clear();
    _matchGenerator->OnMatchEnded.Clear();
    _matchGenerator->OnMatchDestroyed.Clear();
    // This loader goes with its scene when the stadium opens, so the generator owns the listeners.
    _matchGenerator->OnMatchGenerated.Add(_matchGenerator.Get(), [canvas = LoadingCanvas] {
        // The canvas is captured by value, so the listener never touches this loader, which is
        // gone by then.
        Engine::DestroyImmediate(canvas.Get());
    });
    _matchGenerator->OnMatchDestroyed.Add(_matchGenerator.Get(),
                                          [] { Engine::Scenes::Load("GeneratorTest"); });
}

void TestLoader::FillDropdowns() {
    Fill(*StadiumScene, StadiumScenes, std::identity());
    Fill(*TimeProfile, TimeProfiles, &Engine::Asset::AssetName);
    for (const auto& list : {HomeTeam, AwayTeam}) Fill(*list, Teams->Teams, &TeamData::TeamName);
    for (const auto& list : {HomeTeamDifficulty, AwayTeamDifficulty}) {
        Fill(*list, TeamDifficultySettings, &Engine::Asset::AssetName);
    }
}

void TestLoader::PlayMatch() {
    MainCanvas->SetActive(false);
    LoadingCanvas->SetActive(true);
    // Fills one side from dropdown positions. The at calls throw if a position is out of range, as
    // 0 is for an empty list, so each list needs at least one entry.
    const auto setUp = [this](MatchGenerator::TeamSetup& side, int team, int difficulty,
                              bool isHuman) {
        side.Team = Teams->Teams.at(team);
        // An adaptive difficulty remembers whose it is, so the sides must not share one.
        side.TeamDifficulty = Engine::Clone(*TeamDifficultySettings.at(difficulty));
        side.IsHuman = isHuman;
        // The generator may have served an earlier match, so the score is set back explicitly.
        side.Score = 0;
    };
    setUp(_matchGenerator->HomeTeamSetup, HomeTeam->Value(), HomeTeamDifficulty->Value(),
          HomeTeamHuman->IsOn());
    setUp(_matchGenerator->AwayTeamSetup, AwayTeam->Value(), AwayTeamDifficulty->Value(),
          AwayTeamHuman->IsOn());
    _matchGenerator->StadiumSceneName = StadiumScenes.at(StadiumScene->Value());
    _matchGenerator->TimeProfile = TimeProfiles.at(TimeProfile->Value());
    // Comes last because the generator must hold both sides, the stadium and the time profile
    // before it starts.
    _matchGenerator->GenerateMatch(false, false);
}

}  // namespace Club
