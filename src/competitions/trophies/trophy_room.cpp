/*
 * Fills the trophy room from the user's recorded titles and lets a popup change the match rules of
 * the active mode. TrophyRoom only reads: on every enabling it counts afresh from
 * UserStatsAccessor and the club's tier. RulesPopup works in two steps that share _mode and
 * _rules: OnEnable finds the mode and loads its rules into the toggles, and OnCloseButton compares
 * the toggles with those rules and stores a change under the same mode. Two debug options record a
 * title, which the room can show the next time it is filled.
 */
#include "competitions/trophies/trophy_room.h"

#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "online/metrics.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::DebugOption;
using Shell::DebugOptions;
using Shell::UserSettings;
using Shell::UserSettingsAccessor;

using Online::Metrics;

namespace Championship {

using Club::FranchiseTeamManager;
using Shell::UserStats;
using Shell::UserStatsAccessor;

ENGINE_TYPE(TrophyRoom::TierPanel)
    .StoredAs("TrophyRoom+TierPanel")
    .Field("WinCount", &TrophyRoom::TierPanel::WinCount)
    .Field("PromotionCount", &TrophyRoom::TierPanel::PromotionCount)
    .Field("PlayedObject", &TrophyRoom::TierPanel::PlayedObject)
    .Field("CurrentObject", &TrophyRoom::TierPanel::CurrentObject)
    .Field("NotWonImage", &TrophyRoom::TierPanel::NotWonImage)
    .Field("WonImage", &TrophyRoom::TierPanel::WonImage)
    .Field("NotPromotedImage", &TrophyRoom::TierPanel::NotPromotedImage)
    .Field("PromotedImage", &TrophyRoom::TierPanel::PromotedImage);

ENGINE_TYPE(TrophyRoom, Engine::Component)
    .Field("TrophyPanels", &TrophyRoom::TrophyPanels)
    .Field("MenuNavigation", &TrophyRoom::MenuNavigation)
    .Method("BackButtonPressed", &TrophyRoom::BackButtonPressed);

namespace {

/// For the testers: a title of the club's tier, as the end of a season gives one, so that its
/// popup and its place in the trophy room can be seen without playing the season.
DebugOption TitleOption(const char* name, int sort, int position) {
    // The club and the league are looked up when the button is pressed, not when the option is
    // registered, because the registration is a static object built before either need exist.
    return {.category = "Competitions", .name = name, .sort = sort, .press = [position] {
                FranchiseTeamManager* club = FranchiseTeamManager::Instance();
                const TournamentRunner* runner = TournamentRunner::Instance();
                const auto league = runner ? runner->GetLeague() : nullptr;
                if (!club || !league) return;
                UserStatsAccessor::LogTrophyWon(position, league->SaveData->SeasonsPlayed,
                                                league->GetLevel(),
                                                FranchiseTeamManager::UserTier());
            }};
}

const DebugOptions::Registration kTitleOptions({
    TitleOption("Win Championship", 0, 0),
    TitleOption("Win Promotion", 1, 1),
});

}  // namespace

// The names are given by position, so they must stay in the order of the enumerators.
ENGINE_ENUM(RulesPopup::ChampionshipType)
    .Values({"Unknown", "Franchise", "Online", "PlayOff", "WinterGames"});

ENGINE_TYPE(RulesPopup, Engine::Component)
    .Field("ModeText", &RulesPopup::ModeText)
    .Field("PeriodsToggle", &RulesPopup::PeriodsToggle, Engine::kRequired)
    .Field("PenaltiesToggle", &RulesPopup::PenaltiesToggle, Engine::kRequired)
    .Field("OffsidesToggle", &RulesPopup::OffsidesToggle, Engine::kRequired)
    .Field("IcingToggle", &RulesPopup::IcingToggle, Engine::kRequired)
    .Field("MenuNavigation", &RulesPopup::MenuNavigation)
    .Method("OnCloseButton", &RulesPopup::OnCloseButton);

namespace {

// The panels' references are not marked as required in the type table, so each may be null and is
// then passed over.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(Engine::UI::Text* text, const std::string& value) {
    if (text) text->SetValue(value);
}

}  // namespace

void TrophyRoom::Populate() {
    const std::vector<int> trophies = UserStatsAccessor::Instance().Trophies();
    // With no panels or no record of trophies the panels keep what they last showed.
    if (TrophyPanels.empty() || trophies.empty()) return;
    std::vector<int> promotions(TrophyPanels.size());
    for (const UserStatsAccessor::Title& title : UserStatsAccessor::Instance().Titles()) {
        // A promotion in a tier that has no panel is left out, which also keeps the index inside
        // the vector.
        if (title->Type == UserStats::TrophyType::Promotion && title->Tier >= 0 &&
            title->Tier < std::ssize(promotions))
            ++promotions[title->Tier];
    }
    const int tier = FranchiseTeamManager::UserTier();
    for (int t = 0; t < std::ssize(TrophyPanels); ++t) {
        const TierPanel& panel = TrophyPanels[t];
        // There may be more panels than recorded tiers: such a panel gets an empty win count and
        // the image for not won, while its promotions are still counted.
        const bool known = t < std::ssize(trophies);
        const int wins = known ? trophies[t] : 0;
        SetText(panel.WinCount, known ? std::to_string(wins) : "");
        SetActive(panel.WonImage, known && wins > 0);
        SetActive(panel.NotWonImage, !known || wins < 1);
        SetText(panel.PromotionCount, std::to_string(promotions[t]));
        SetActive(panel.PromotedImage, promotions[t] > 0);
        SetActive(panel.NotPromotedImage, promotions[t] <= 0);
        // With the club in tier 2, panels 0, 1 and 2 count as played and only panel 2 as current.
        SetActive(panel.PlayedObject, tier >= t);
        SetActive(panel.CurrentObject, tier == t);
    }
}

void TrophyRoom::BackButtonPressed() {
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

void RulesPopup::OnEnable() {
    using Type = ChampionshipType;
    const UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    const ChampionshipBase* active = ChampionshipManager::Active();
    const TournamentRunner* runner = TournamentRunner::Instance();
    const char* term = nullptr;
    _mode = Type::Unknown;
    // The online mode is recognised by being the runner's own online competition, the others by
    // their class. That test stands before those for the play-offs and the winter games, so an
    // online competition is taken as online whatever its class, unless it is a franchise league.
    if (dynamic_cast<const FranchiseLeague*>(active)) {
        _mode = Type::Franchise;
        _rules = settings.FranchiseRules();
        term = "Rules/FranchiseModeOnly";
    } else if (active && runner && active == runner->GetOnline().get()) {
        _mode = Type::Online;
        _rules = settings.OnlineRules();
        term = "Rules/OnlineModeOnly";
    } else if (dynamic_cast<const PlayOffMode*>(active)) {
        _mode = Type::PlayOff;
        _rules = settings.PlayOffRules();
        term = "Rules/PlayOffModeOnly";
    } else if (dynamic_cast<const WinterGamesMode*>(active)) {
        _mode = Type::WinterGames;
        _rules = settings.WinterGamesRules();
        term = "Rules/WinterGamesModeOnly";
    } else {
        // Without a recognised mode the toggles show every rule on, and closing has no mode to
        // store them under.
        _rules = {true, true, true, true};
    }
    SetText(ModeText, term ? Engine::Localization::Translate(term) : "???");
    // Set without notice, so that filling in the toggles does not count as the user's own change.
    // They are used unchecked because the type table requires them.
    PeriodsToggle->SetIsOnWithoutNotice(_rules.ThreePeriods);
    PenaltiesToggle->SetIsOnWithoutNotice(_rules.PenaltiesOn);
    OffsidesToggle->SetIsOnWithoutNotice(_rules.OffSidesOn);
    IcingToggle->SetIsOnWithoutNotice(_rules.IcingOn);
}

void RulesPopup::OnCloseButton() {
    // The values go in by position: periods, penalties, offsides, icing.
    const UserSettings::RulesSettings chosen{PeriodsToggle->IsOn(), PenaltiesToggle->IsOn(),
                                             OffsidesToggle->IsOn(), IcingToggle->IsOn()};
    // _rules still holds what OnEnable loaded, so closing without a change neither saves nor
    // reports anything.
    if (chosen != _rules) {
        _rules = chosen;
        UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
        switch (_mode) {
            case ChampionshipType::Franchise: settings.SetFranchiseRules(chosen); break;
            case ChampionshipType::Online: settings.SetOnlineRules(chosen); break;
            case ChampionshipType::PlayOff: settings.SetPlayOffRules(chosen); break;
            case ChampionshipType::WinterGames: settings.SetWinterGamesRules(chosen); break;
            case ChampionshipType::Unknown: break;
        }
        settings.Save();
        Metrics::RuleChange(chosen, false);
    }
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

}  // namespace Championship
