#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/service.h"
#include "match/match_generator.h"
#include "shell/settings/user_settings.h"

namespace HockeyBase {
class MatchAudio;
}

namespace Shell {
class Loading;
}

namespace Championship {

/// Takes the user from the menus into a match, deals with its result, and brings him back.
class MatchLoader : public Engine::Service<MatchLoader> {
public:
    using Difficulty = std::shared_ptr<HockeyBase::TeamDifficultySettings>;

    static constexpr int kTimeProfileIndex3Periods = 0, kTimeProfileIndex1Period = 1;

    std::string MatchGeneratorPrefabName;
    std::vector<Difficulty> UserDifficultySettings, AIDifficultySettings;  ///< by tier
    std::vector<std::shared_ptr<HockeyBase::TimeProfile>> TimeProfiles;
    Engine::Ref<Engine::SceneObject> MainCanvas;
    Engine::Ref<Shell::Loading> Loading;
    Engine::Ref<HockeyBase::MatchAudio> UserAudioPrefab;  ///< for the user's own stadium

    Engine::Ref<HockeyBase::MatchObserver> TutorialMatchPrefab, TutorialRecapPrefab;
    std::shared_ptr<Engine::PlayableAsset> TutorialIntro;
    std::shared_ptr<HockeyBase::TeamData> TutorialHomeTeam, TutorialAwayTeam;
    std::string TutorialStadiumName = "stadium_06";

    /// The active competition's next match. Without one it starts nothing.
    void PlayMatch();
    void PlayTutorialMatch();
    /// The first entry for a tier that the list lacks.
    Difficulty GetDifficulty(bool isHuman, int tier) const;

private:
    void OnCreateService() override;
    void OnSuperseded(MatchLoader& kept) override { kept.MainCanvas = MainCanvas; }

    Engine::Routine Play(bool (MatchLoader::*setUp)());
    void CreateMatchGenerator();
    void DestroyMatchGenerator();
    /// False if there is no match to set up.
    bool SetUpMatch();
    bool SetUpTutorialMatch();
    void SetUpSide(HockeyBase::MatchGenerator::TeamSetup& side,
                   std::shared_ptr<HockeyBase::TeamData> team, bool isHuman, int tier) const;
    /// The user's own arena when he is at home and the mode allows it; else the override, if any,
    /// or the home team's.
    void ChooseStadium(bool mayUseUserStadium, const std::optional<std::string>& stadiumOverride);
    void SetUserRules(Shell::UserSettings::RulesSettings rules);
    Engine::Routine ReloadFrontEnd();

    Engine::Ref<HockeyBase::MatchGenerator> _matchGenerator;
    /// From the request for a match until the menus are back.
    bool _isBusy = false;
};

}  // namespace Championship
