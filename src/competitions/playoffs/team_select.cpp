/*
 * Lets the user choose team, group, series length and difficulty before a play-off or winter games
 * tournament. The choice is held as four list positions, which the bars step through, round from
 * either end. OnEnable takes the team list from the active mode's definition and the starting
 * positions from the user's settings; each step then changes a position and refreshes the texts,
 * and the preview too if the team changed. Team and group are tied together: the group follows the
 * type of the selected team, and a new group selects its first team. AdvanceButton stores the
 * choice, tells the runner the team, and opens the mode through the hub.
 */
#include "competitions/playoffs/team_select.h"

#include <algorithm>

#include "club/team_list.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_championship_data.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "presentation/characters/kits/kit_art.h"
#include "presentation/characters/menus/title_stage.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettingsAccessor;

namespace Championship {

ENGINE_TYPE(TeamSelect::GroupLookup)
    .StoredAs("TeamSelect+GroupLookup")
    .Field("Value", &TeamSelect::GroupLookup::Value)
    .Field("I2Key", &TeamSelect::GroupLookup::I2Key, Engine::kTerm);
ENGINE_TYPE(TeamSelect::ValueLookup)
    .StoredAs("TeamSelect+ValueLookup")
    .Field("Value", &TeamSelect::ValueLookup::Value)
    .Field("I2Key", &TeamSelect::ValueLookup::I2Key, Engine::kTerm);

ENGINE_TYPE(TeamSelect, Engine::Component)
    .Field("FranchiseHub", &TeamSelect::FranchiseHub)
    .Field("MenuNavigation", &TeamSelect::MenuNavigation)
    .Field("MenuTitle", &TeamSelect::MenuTitle)
    .Field("TeamBar", &TeamSelect::TeamBar, Engine::kRequired)
    .Field("GroupBar", &TeamSelect::GroupBar, Engine::kRequired)
    .Field("BestOfBar", &TeamSelect::BestOfBar, Engine::kRequired)
    .Field("DifficultyBar", &TeamSelect::DifficultyBar, Engine::kRequired)
    .Field("Shirt", &TeamSelect::Shirt)
    .Field("TeamOverallStat", &TeamSelect::TeamOverallStat)
    .Field("TeamOverallRadial", &TeamSelect::TeamOverallRadial)
    .Field("Stage", &TeamSelect::Stage)
    .Field("HomePlayerIndex", &TeamSelect::HomePlayerIndex)
    .Field("AwayPlayerIndex", &TeamSelect::AwayPlayerIndex)
    .Field("PreviewSpread", &TeamSelect::PreviewSpread)
    .Field("ShadowMaterial", &TeamSelect::ShadowMaterial)
    .Field("PlayOffModeObjects", &TeamSelect::PlayOffModeObjects)
    .Field("WinterGamesModeObjects", &TeamSelect::WinterGamesModeObjects)
    .Field("Groups", &TeamSelect::Groups)
    .Field("BestOfs", &TeamSelect::BestOfs)
    .Field("Difficulties", &TeamSelect::Difficulties)
    .Method("PreviousTeam", &TeamSelect::PreviousTeam)
    .Method("NextTeam", &TeamSelect::NextTeam)
    .Method("PreviousGroup", &TeamSelect::PreviousGroup)
    .Method("NextGroup", &TeamSelect::NextGroup)
    .Method("PreviousBestOf", &TeamSelect::PreviousBestOf)
    .Method("NextBestOf", &TeamSelect::NextBestOf)
    .Method("PreviousDifficulty", &TeamSelect::PreviousDifficulty)
    .Method("NextDifficulty", &TeamSelect::NextDifficulty)
    .Method("AdvanceButton", &TeamSelect::AdvanceButton)
    .Method("BackButtonPressed", &TeamSelect::BackButtonPressed);

namespace {

/// Steps a position through a list of `count`, round from either end.
int Wrap(int index, int count, bool down) {
    // An empty list gives 0 and avoids a division by zero. Going down adds count - 1 instead of
    // taking 1 away, so the sum never turns negative: with four entries, down from 0 is (0 + 3) %
    // 4 = 3, and up from 3 is 4 % 4 = 0.
    if (count <= 0) return 0;
    return (index + (down ? count - 1 : 1)) % count;
}

// A term that translates to nothing is shown as it is, so the gap can be seen on the bar. The
// second text is used only if there is no term at all.
std::string TextOf(const std::string& term, const std::string& otherwise) {
    if (!term.empty()) {
        std::string text = Engine::Localization::Translate(term);
        return text.empty() ? term : text;
    }
    return otherwise;
}

void SetActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (Engine::SceneObject* object : objects) {
        if (object) object->SetActive(active);
    }
}

// Looks the name up in the enum's type table; a value that is not listed there gives an empty
// string. It labels a group that has no term.
std::string NameOf(HockeyBase::TeamData::TeamType type) {
    for (const Engine::Enumerator& value :
         Engine::TypeOf<HockeyBase::TeamData::TeamType>().enumerators) {
        if (value.value == static_cast<std::int64_t>(type)) return value.name;
    }
    return {};
}

}  // namespace

// A missing list counts as empty, so loops bounded by this count never touch a null list.
int TeamSelect::TeamCount() const {
    return _teamList ? static_cast<int>(_teamList->Teams.size()) : 0;
}

// Null for an empty list. Only the upper end is tested, because the code that sets the position
// keeps it at 0 or above.
const Club::HockeyTeamData* TeamSelect::SelectedTeam() const {
    return _teamIndex < TeamCount() ? _teamList->Teams[_teamIndex].get() : nullptr;
}

void TeamSelect::SetTeamList(const ChampionshipData& championshipData) {
    const auto* definition = dynamic_cast<const HockeyChampionshipData*>(&championshipData);
    // The list belongs to the championship's definition. Data of another class leaves no list, and
    // with it no selected team.
    _teamList = definition ? definition->EligibleTeams : nullptr;
    Engine::Log::Info("SetTeamList: {} teams", TeamCount());
    // Pulls the old position into the new list: position 9 with six teams becomes 5. The inner max
    // gives 0 for an empty list, where the count less one would be -1.
    _teamIndex = std::min(_teamIndex, std::max(TeamCount() - 1, 0));
}

// Needs the list from SetTeamList. A team that is no longer eligible falls back to the first,
// while a type or series length not found leaves its position unchanged. An empty difficulty list
// is handled apart, because its upper bound would be -1 and std::clamp is undefined with bounds
// the wrong way round.
void TeamSelect::SetInitialValues(int teamId, int difficulty, int bestOf) {
    _teamIndex = 0;
    for (int index = 0; index < TeamCount(); ++index) {
        if (_teamList->Teams[index]->TeamId == teamId) _teamIndex = index;
    }
    if (const Club::HockeyTeamData* team = SelectedTeam()) {
        // The group bar starts on the type of the restored team, so that ChangeIndex steps within
        // that type.
        const auto group = std::ranges::find(Groups, team->Type, &GroupLookup::Value);
        if (group != Groups.end()) _groupIndex = static_cast<int>(group - Groups.begin());
    }
    const auto legs = std::ranges::find(BestOfs, bestOf, &ValueLookup::Value);
    if (legs != BestOfs.end()) _bestOfIndex = static_cast<int>(legs - BestOfs.begin());
    // The stored value is a position in the list; one from an older list must not overrun it.
    _difficultyIndex = Difficulties.empty()
                           ? 0
                           : std::clamp(difficulty, 0, static_cast<int>(Difficulties.size()) - 1);
}

// Sets up the stage first, then the list, the stored choice, and last the display. With no mode
// active, the list and positions of the last visit are kept.
void TeamSelect::OnEnable() {
    if (Stage) {
        Stage->StandApart(PreviewSpread);
        Stage->CastShadows(ShadowMaterial);
    }
    const auto* mode = ChampionshipManager::Active<PickedTeamMode>();
    const bool playoffs = dynamic_cast<const PlayOffMode*>(mode) != nullptr;
    const bool winter = dynamic_cast<const WinterGamesMode*>(mode) != nullptr;
    if (mode && mode->GetSettings()) {
        // Has to come before SetInitialValues, which searches this list for the stored team.
        SetTeamList(*mode->GetSettings());
        const UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
        if (playoffs)
            SetInitialValues(settings.PlayOffTeamId(), settings.PlayOffDifficulty(),
                             settings.PlayOffLegsPerTie());
        // Ties in the winter games are single games, so the series length is given as 1 and not
        // read from the settings.
        if (winter)
            SetInitialValues(settings.WinterGamesTeamId(), settings.WinterGamesDifficulty(), 1);
    }
    if (MenuTitle && mode) MenuTitle->SetValue(mode->GetDisplayName());
    SetActive(PlayOffModeObjects, playoffs);
    SetActive(WinterGamesModeObjects, winter);
    // The order matters: this call may move the group position to fit the team, and the bar texts
    // then read it.
    UpdateTeamInformation();
    UpdateBarTexts();
}

// Counterpart to the stage setup in OnEnable: the shadow material is cleared and the players go
// back to their marks, so neither setting outlasts this screen.
void TeamSelect::OnDisable() {
    if (!Stage) return;
    Stage->CastShadows(nullptr);
    Stage->ReturnToMarks();
}

// Refreshes everything that depends on the team except the bar texts, which callers update
// afterwards. Without a team the old preview stays.
void TeamSelect::UpdateTeamInformation() {
    const Club::HockeyTeamData* team = SelectedTeam();
    if (!team) return;
    // Keeps the group in step with the team. If no group has the team's type the position stays as
    // it was, and ChangeIndex then steps through all teams.
    const auto group = std::ranges::find(Groups, team->Type, &GroupLookup::Value);
    if (group != Groups.end()) _groupIndex = static_cast<int>(group - Groups.begin());
    if (Stage) Stage->ShowPlayers(*team, HomePlayerIndex, AwayPlayerIndex);
    if (Shirt) {
        Shirt->Sprite = GetKit2DSprite(*team, true);
        Shirt->Material = GetKit2DMaterial(*team, true);
    }
    // The number drops its fraction while the ring keeps it: an overall of 84.7 reads 84 and fills
    // the ring to 0.847.
    const int overall = static_cast<int>(team->TeamAttributes.Overall);
    if (TeamOverallRadial) TeamOverallRadial->FillAmount = team->TeamAttributes.Overall / 100.0f;
    if (TeamOverallStat) TeamOverallStat->SetValue(std::to_string(overall));
}

void TeamSelect::SetBarText(Engine::SceneObject* bar, const std::string& text) {
    if (!bar) return;
    // Writes to the first text found at or below the bar, and a bar without one is passed over.
    if (auto* label = bar->GetComponentInChildren<Engine::UI::Text>()) label->SetValue(text);
}

// Team and group bars keep their old text when there is nothing to show, whereas the two value
// bars are emptied. An entry without a term shows its number, so a value of 5 reads "5".
void TeamSelect::UpdateBarTexts() {
    if (const Club::HockeyTeamData* team = SelectedTeam()) SetBarText(TeamBar, team->GetName());
    if (_groupIndex < std::ssize(Groups)) {
        const GroupLookup& group = Groups[_groupIndex];
        SetBarText(GroupBar, TextOf(group.I2Key, NameOf(group.Value)));
    }
    const auto barText = [](const std::vector<ValueLookup>& list, int index) {
        return index < std::ssize(list)
                   ? TextOf(list[index].I2Key, std::to_string(list[index].Value))
                   : std::string();
    };
    SetBarText(BestOfBar, barText(BestOfs, _bestOfIndex));
    SetBarText(DifficultyBar, barText(Difficulties, _difficultyIndex));
}

// Moves to the next team of the same type, passing over the others. With types A, B, A, B and the
// first team selected, a step up passes position 1 and stops at 2.
void TeamSelect::ChangeIndex(bool down) {
    const Club::HockeyTeamData* before = SelectedTeam();
    if (!before) return;
    // False when the group bar shows a type other than the team's, as after a change to a group
    // without teams. The step then takes the direct neighbour, whatever its type.
    const bool inGroup =
        _groupIndex < std::ssize(Groups) && before->Type == Groups[_groupIndex].Value;
    // After as many steps as there are teams the position is back at its start, so a team alone in
    // its type stays selected and the loop still ends.
    for (int step = 0; step < TeamCount(); ++step) {
        _teamIndex = Wrap(_teamIndex, TeamCount(), down);
        if (!inGroup || SelectedTeam()->Type == before->Type) break;
    }
    UpdateTeamInformation();
    UpdateBarTexts();
}

// Selects the first team in the list that has the new group's type. If there is none, the old team
// and its preview remain and only the group bar changes.
void TeamSelect::ChangeGroupIndex(bool down) {
    _groupIndex = Wrap(_groupIndex, static_cast<int>(Groups.size()), down);
    // The group test belongs in the condition: with no groups Wrap gives 0, which is not a valid
    // position in an empty list.
    for (int index = 0; _groupIndex < std::ssize(Groups) && index < TeamCount(); ++index) {
        if (_teamList->Teams[index]->Type != Groups[_groupIndex].Value) continue;
        _teamIndex = index;
        UpdateTeamInformation();
        break;
    }
    // Outside the loop, so the bar shows the new group even when no team was found for it.
    UpdateBarTexts();
}

// Series length has no part in the preview, so only the texts are refreshed.
void TeamSelect::ChangeBestOfIndex(bool down) {
    _bestOfIndex = Wrap(_bestOfIndex, static_cast<int>(BestOfs.size()), down);
    UpdateBarTexts();
}

void TeamSelect::ChangeDifficultyIndex(bool down) {
    _difficultyIndex = Wrap(_difficultyIndex, static_cast<int>(Difficulties.size()), down);
    UpdateBarTexts();
}

// Climbs from the touched object through its parents until it meets a bar, so a swipe on a label
// inside a bar counts for that bar. A touch outside them all does nothing. An unset bar never
// matches, because object is not null inside the loop.
void TeamSelect::Step(Engine::SceneObject* touched, bool down) {
    for (Engine::SceneObject* object = touched; object; object = object->Parent()) {
        if (object == TeamBar.Get()) return ChangeIndex(down);
        if (object == GroupBar.Get()) return ChangeGroupIndex(down);
        if (object == BestOfBar.Get()) return ChangeBestOfIndex(down);
        if (object == DifficultyBar.Get()) return ChangeDifficultyIndex(down);
    }
}

// Left steps backwards through the list and right steps forwards.
void TeamSelect::SwipeObjectLeft(Engine::SceneObject* button) {
    Step(button, true);
}

void TeamSelect::SwipeObjectRight(Engine::SceneObject* button) {
    Step(button, false);
}

void TeamSelect::AdvanceButton() {
    const Club::HockeyTeamData* team = SelectedTeam();
    auto* mode = ChampionshipManager::Active<PickedTeamMode>();
    // With nothing to choose, or no tournament to choose it for, the button acts as back and
    // stores nothing.
    if (!team || !mode) return BackButtonPressed();
    const int difficulty =
        _difficultyIndex < std::ssize(Difficulties) ? Difficulties[_difficultyIndex].Value : 0;
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (auto* playoffs = dynamic_cast<PlayOffMode*>(mode)) {
        // An empty list of series lengths falls back to the mode's own default of three.
        const int legs = _bestOfIndex < std::ssize(BestOfs) ? BestOfs[_bestOfIndex].Value
                                                            : PlayOffMode::kDefaultLegsPerTie;
        // The choice goes to two places: the user's settings, from which OnEnable restores it next
        // time, and the mode's save data, which the tournament itself reads.
        settings.SetPlayOffTeamId(team->TeamId);
        settings.SetPlayOffLegsPerTie(legs);
        settings.SetPlayOffDifficulty(difficulty);
        settings.Save();
        playoffs->SaveData()->Difficulty = difficulty;
        playoffs->SaveData()->LegsPerTie = legs;
    } else if (auto* games = dynamic_cast<WinterGamesMode*>(mode)) {
        settings.SetWinterGamesTeamId(team->TeamId);
        settings.SetWinterGamesDifficulty(difficulty);
        settings.Save();
        games->SaveData()->Difficulty = difficulty;
    }
    // Comes after the save data has been written, so difficulty and series length are already in
    // place when the runner receives the team.
    if (TournamentRunner* runner = TournamentRunner::Instance())
        runner->SetTeamSelected(team->TeamId, -1);
    // The mode opens from the hub, and going back from it leads to the hub, not here.
    const bool playoffs = dynamic_cast<PlayOffMode*>(mode) != nullptr;
    // The choice is already stored by now; without a hub or navigation only the opening of the
    // mode is left out.
    if (!FranchiseHub || !MenuNavigation) return BackButtonPressed();
    if (playoffs)
        FranchiseHub->OnPlayOffButtonPressed();
    else
        FranchiseHub->OnWinterGamesButtonPressed();
    MenuNavigation->PopLastMenuFromStack();
}

void TeamSelect::BackButtonPressed() {
    Engine::Log::Info("Back");
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

}  // namespace Championship
